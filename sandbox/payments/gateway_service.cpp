#include "sandbox/payments/gateway_service.h"

#include "base/random.h"

#include <cmath>

namespace vanu::sandbox {
namespace {

constexpr char service[] = "Razorpay";

} // namespace

GatewayService::GatewayService(PortBook& ports, RequestLog& log, Acquirer& acquirer,
                               HttpService& backOffice)
    : HttpService("gateway", ports, log), m_acquirer(acquirer)
{
    route("GET", "v1/orders/*",
          [this](const Request& request) { return stateOfOrder(request.path.section('/', -1)); });
    backOffice.route("POST", "razorpay_pos",
                     [this](const Request& request) { return createOrder(request); });
    backOffice.route("GET", "/public/razorpay2", [](const Request&) {
        return Reply{.contentType = "text/plain",
                     .body = "Practice checkout: the customer pays in a moment."};
    });
}

bool GatewayService::admits(const Request& request) const
{
    return request.headers.value("authorization")
           == "Basic " + (QByteArray(key) + ':' + secret).toBase64();
}

Reply GatewayService::createOrder(const Request& request)
{
    const Json body = request.json();
    const JsonReader order(body, "Order");
    const auto cents = order.required<double>("amount");
    if (cents <= 0 || cents != std::round(cents) || order["stripe_acc_id"] != account)
        return Reply::refusal(400, "Bad Request");
    const Transaction& started =
        m_acquirer.begin({.service = service,
                          .reference = "order_" + UiUtil::getRandomString(),
                          .cents = std::llround(cents)});
    return Reply::json({{"order_id", started.reference}});
}

Reply GatewayService::stateOfOrder(const QString& orderId)
{
    Transaction* order = m_acquirer.latest(service, orderId);
    if (!order)
        return Reply::refusal(400, "The id provided does not exist");
    if (takeLinkDrop(*order))
        return Reply::hangUp();
    if (order->script.outcome == PaymentScript::Garble)
        return {.body = R"({"status":"pa)"};
    const char* ending = order->isCharged() ? "paid" : "attempted";
    return Reply::json({{"id", orderId}, {"status", order->decided ? ending : "created"}});
}

} // namespace vanu::sandbox
