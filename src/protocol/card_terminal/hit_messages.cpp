#include "protocol/card_terminal/hit_messages.h"

#include "base/money.h"
#include "base/number_text.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace vanu {
namespace {

constexpr char soapNamespace[] = "http://schemas.xmlsoap.org/soap/envelope/";

QString hitAmountText(double amount)
{
    return decimalText(roundToCents(amount));
}

/// The texts under the current element by name, those inside `Result` as "Result.AP" and so on.
void readFields(QXmlStreamReader& xml, const QString& prefix, QHash<QString, QString>& fields)
{
    while (xml.readNextStartElement()) {
        const QString name = prefix + xml.name().toString();
        if (name == "Result")
            readFields(xml, "Result.", fields);
        else
            fields[name] = xml.readElementText(QXmlStreamReader::SkipChildElements);
    }
}

} // namespace

HitRequest::HitRequest(const HitTransaction& transaction, Elements elements)
    : m_user(transaction.user), m_key(transaction.key), m_elements(std::move(elements))
{}

HitRequest HitRequest::transfer(const HitTransaction& transaction, const char* type, double amount,
                                std::optional<double> cashOut)
{
    Elements elements{
        {"Amount", hitAmountText(amount)},
        {"Cur", "NZD"},
        {"TxnType", type},
        {"Station", transaction.station},
        {"TxnRef", transaction.reference},
        {"DeviceId", transaction.deviceId},
        {"PosName", "MyPosName"},
        {"PosVersion", "MyPosVersion"},
        {"VendorId", "MyVendorId"},
        {"MRef", "MyReference"},
    };
    if (cashOut)
        elements.emplace(elements.begin() + 1, "AmountCash", hitAmountText(*cashOut));
    return {transaction, std::move(elements)};
}

HitRequest HitRequest::purchase(const HitTransaction& transaction, double amount,
                                std::optional<double> cashOut)
{
    return transfer(transaction, "Purchase", amount, cashOut);
}

HitRequest HitRequest::refund(const HitTransaction& transaction, double amount)
{
    return transfer(transaction, "Refund", amount, std::nullopt);
}

HitRequest HitRequest::status(const HitTransaction& transaction)
{
    return {transaction,
            {{"Station", transaction.station},
             {"TxnRef", transaction.reference},
             {"DeviceId", transaction.deviceId},
             {"TxnType", "Status"}}};
}

HitRequest HitRequest::button(const HitTransaction& transaction, const HitButton& button)
{
    return {transaction,
            {{"Station", transaction.station},
             {"TxnRef", transaction.reference},
             {"DeviceId", transaction.deviceId},
             {"UiType", "Bn"},
             {"Name", button.name},
             {"Val", button.label},
             {"TxnType", "UI"}}};
}

QString HitRequest::document(const QString& namespaceUri) const
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("soapenv:Envelope");
    xml.writeAttribute("xmlns:soapenv", soapNamespace);
    xml.writeAttribute("xmlns:tot", namespaceUri);
    xml.writeEmptyElement("soapenv:Header");
    xml.writeStartElement("soapenv:Body");
    xml.writeStartElement("Scr");
    xml.writeAttribute("action", "doScrHIT");
    xml.writeAttribute("user", m_user);
    xml.writeAttribute("key", m_key);
    for (const auto& [name, value] : m_elements)
        xml.writeTextElement(name, value);
    xml.writeEndDocument();
    return text;
}

QString HitRequest::documentForLog(const QString& namespaceUri) const
{
    HitRequest masked = *this;
    masked.m_key = "****";
    return masked.document(namespaceUri);
}

std::optional<HitReply> HitReply::parse(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != u"Scr")
        return std::nullopt;
    QHash<QString, QString> fields;
    readFields(reader, {}, fields);
    if (reader.hasError())
        return std::nullopt;

    HitReply reply{
        .complete = fields.value("Complete") == "1",
        .txnStatusId = fields.value("TxnStatusId"),
        .statusId = fields.value("StatusId"),
        .approval = fields.value("Result.AP"),
        .resultText = fields.value("Result.RT"),
        .cardSurcharge = roundToCents(parseDouble(fields.value("Result.AmtS")).value_or(0) / 100),
        .displayLine1 = fields.value("DL1"),
        .displayLine2 = fields.value("DL2"),
        .receipt = fields.value("Rcpt"),
    };
    for (const char* name : {"B1", "B2"}) {
        if (const QString label = fields.value(name); !label.trimmed().isEmpty())
            reply.buttons.push_back({name, label});
    }
    return reply;
}

bool HitReply::isApproved() const
{
    return complete && txnStatusId == "8" && approval == "1" && statusId == "6";
}

bool HitReply::isApprovedInWords() const
{
    return isApproved() && resultText == "APPROVED";
}

QString HitReply::displayText() const
{
    return displayLine1.leftJustified(1) + ' ' + displayLine2.leftJustified(1);
}

QString formatPrint(const QString& receipt)
{
    constexpr qsizetype width = 27;
    QString lines;
    for (qsizetype start = 0; start < receipt.size(); start += width)
        lines += receipt.mid(start, width) + '\n';
    return lines;
}

} // namespace vanu
