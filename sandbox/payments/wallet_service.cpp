#include "sandbox/payments/wallet_service.h"

#include "base/money.h"

#include <QHashFunctions>

#include <algorithm>

namespace vanu::sandbox {
namespace {

constexpr char service[] = "Pay It Now";
constexpr int modules = 35;
constexpr int pixelsPerModule = 10;

bool isDark(int x, int y, const QString& content)
{
    constexpr int near = 5;
    constexpr int far = modules - 1 - near;
    if (std::min(x, y) < near - 3 || std::max(x, y) > far + 3)
        return false;
    for (const auto& [centreX, centreY] : {std::pair{near, near}, {far, near}, {near, far}}) {
        const int ring = std::max(std::abs(x - centreX), std::abs(y - centreY));
        if (ring <= 4)
            return ring != 2 && ring != 4;
    }
    return qHash(content + QString::number(y * modules + x)) % 2 == 0;
}

/// A plain PBM image.
QByteArray pictureOf(const QString& content)
{
    const QByteArray side = QByteArray::number(modules * pixelsPerModule);
    QByteArray picture = "P1\n" + side + ' ' + side + '\n';
    for (int y = 0; y < modules; ++y) {
        QByteArray row;
        for (int x = 0; x < modules; ++x)
            row += QByteArray(isDark(x, y, content) ? "1 " : "0 ").repeated(pixelsPerModule);
        picture += (row + '\n').repeated(pixelsPerModule);
    }
    return picture;
}

} // namespace

WalletService::WalletService(PortBook& ports, RequestLog& log, Acquirer& acquirer)
    : HttpService("wallet", ports, log), m_acquirer(acquirer)
{
    route("GET", "chart",
          [this](const Request& request) { return drawCode(request.value("chl")); });
    route("POST", "api/checkPaymentComplete",
          [this](const Request& request) { return checkPayment(request); });
}

Reply WalletService::drawCode(const QString& content)
{
    const Json parsed = parseJson(content).value_or(Json());
    const JsonReader code(parsed, "QR code");
    const QString reference =
        code.required<QString>("address") + '/' + code.required<QString>("secret");
    // The customer display draws the same code.
    if (!m_acquirer.latest(service, reference)) {
        m_acquirer.begin({.service = service,
                          .reference = reference,
                          .cents = toCents(code.required<QString>("amount").toDouble())});
    }
    return {.contentType = "image/x-portable-bitmap", .body = pictureOf(content)};
}

Reply WalletService::checkPayment(const Request& request)
{
    Transaction* payment = m_acquirer.latest(service, request.formValue("address") + '/'
                                                          + request.formValue("secret"));
    if (!payment || !payment->decided)
        return Reply::json({{"data", nullptr}, {"message", "Waiting"}});
    if (takeLinkDrop(*payment))
        return Reply::hangUp();
    if (payment->script.outcome == PaymentScript::Garble)
        return {.body = R"({"data":{"amo)"};
    if (!payment->isCharged())
        return Reply::json({{"data", nullptr}, {"message", "Insufficient funds"}});
    return Reply::json({{"data", {{"amount", fromCents(payment->cents)}}}, {"message", "Paid"}});
}

} // namespace vanu::sandbox
