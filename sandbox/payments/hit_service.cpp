#include "sandbox/payments/hit_service.h"

#include "base/money.h"

#include <QHash>
#include <QXmlStreamReader>

namespace vanu::sandbox {
namespace {

constexpr char service[] = "Windcave";

QHash<QString, QString> elementsOf(const QByteArray& document)
{
    QHash<QString, QString> elements;
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Scr")
            continue;
        while (xml.readNextStartElement()) {
            const QString name = xml.name().toString();
            elements[name] = xml.readElementText();
        }
    }
    if (xml.hasError())
        throw Error(xml.errorString());
    return elements;
}

Reply scr(const QString& children)
{
    return {.contentType = "text/xml", .body = "<Scr>" + children.toUtf8() + "</Scr>"};
}

QString resultTextOf(const Transaction& transaction)
{
    if (transaction.isCharged())
        return "APPROVED";
    if (transaction.script.outcome == PaymentScript::Busy)
        return "TERMINAL BUSY";
    return transaction.script.outcome == PaymentScript::Cancel ? "CANCELLED" : "DECLINED";
}

Reply stateOf(const Transaction* transaction)
{
    if (!transaction) {
        return scr("<Complete>1</Complete><Result><AP>0</AP><RT>User Error</RT></Result>"
                   "<DL1>NO SUCH TRANSACTION</DL1>");
    }
    if (transaction->script.outcome == PaymentScript::Garble)
        return {.contentType = "text/xml", .body = "<Scr><Complete>1</Complete><Resu"};

    const QString amount = moneyText(fromCents(std::abs(transaction->cents)));
    if (!transaction->decided) {
        return scr(QString("<Complete>0</Complete><TxnStatusId>2</TxnStatusId>"
                           "<StatusId>3</StatusId><DL1>PRESENT CARD</DL1><DL2>%1</DL2>"
                           "<B1 en=\"0\"/><B2 en=\"1\">CANCEL</B2>")
                       .arg(amount));
    }
    constexpr int receiptWidth = 27;
    const QString result = resultTextOf(*transaction);
    const QString receipt = QString(transaction->cents < 0 ? "REFUND" : "PURCHASE")
                                .leftJustified(receiptWidth - amount.size())
                            + amount + result;
    return scr(QString("<Complete>1</Complete><TxnStatusId>8</TxnStatusId><StatusId>6</StatusId>"
                       "<Result><AP>%1</AP><RT>%2</RT><AmtS>%3</AmtS></Result>"
                       "<DL1>%2</DL1><Rcpt>%4</Rcpt>")
                   .arg(transaction->isCharged() ? "1" : "0", result,
                        QString::number(transaction->script.surchargeCents), receipt));
}

} // namespace

HitService::HitService(PortBook& ports, RequestLog& log, Acquirer& acquirer)
    : HttpService("windcave", ports, log), m_acquirer(acquirer)
{
    route("POST", "pxmi3/pos.aspx", [this](const Request& request) { return answer(request); });
}

bool HitService::admits(const Request& request) const
{
    return request.headers.value("authorization") == authorization
           && request.headers.value("soapaction").startsWith(namespaceUri);
}

Reply HitService::answer(const Request& request)
{
    const QHash<QString, QString> elements = elementsOf(request.body);
    const QString type = elements["TxnType"];
    if (type == "Purchase" || type == "Refund") {
        const qint64 cents = toCents(elements["Amount"].toDouble());
        Transaction& started =
            m_acquirer.begin({.service = service,
                              .reference = elements["TxnRef"],
                              .cents = type == "Refund" ? -cents : cents,
                              .cashOutCents = toCents(elements["AmountCash"].toDouble())});
        return takeLinkDrop(started) ? Reply::hangUp() : stateOf(&started);
    }
    Transaction* transaction = m_acquirer.latest(service, elements["TxnRef"]);
    if (transaction && type == "UI" && elements["Name"] == "B2" && elements["Val"] == "CANCEL")
        m_acquirer.cancel(*transaction);
    return stateOf(transaction);
}

} // namespace vanu::sandbox
