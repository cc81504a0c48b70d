/*
 * Takes a payment by asking the back office for a gateway order, showing the checkout page for
 * that order and polling the back office for its status. The page's close callback and the
 * repeating checks share one completer, and the wait on it ends as "Open" when the time runs out.
 * The gateway's order id links the steps: it goes to `known`, into the page address, into every
 * check and into the result, so that `isPaid` can ask about the same order later.
 */
#include "services/payment/razorpay_controller.h"

#include "base/json.h"
#include "base/money.h"
#include "config/config.h"
#include "config/deployment.h"
#include "services/backoffice/sync_controller.h"
#include "services/payment/payment_prompts.h"
#include "services/payment/payment_texts.h"

namespace vanu {
namespace {

constexpr Milliseconds checkInterval = 1s;
constexpr Milliseconds paymentLimit = 60s;

// Packs the options as JSON, then Base64, into a single query parameter. `cents` must be the
// amount that the order was created with.
QString checkoutAddress(double cents, const QString& gatewayOrderId)
{
    const Deployment& deployment = Deployment::current();
    const Json options{
        {"key", Config::razorKey()},
        {"amount", cents},
        {"currency", "INR"},
        {"name", "123"},
        {"description", "POS payment"},
        {"image", deployment.razorLogo},
        {"order_id", gatewayOrderId},
        {"theme", {{"color", "#3399cc"}}},
        {"redirect", true},
        {"prefill",
         {{"name", "name"},
          {"email", deployment.razorEmail},
          {"contact", deployment.razorContact}}},
        {"handleback", true},
        {"escape", false},
    };
    // The page expects its Base64 unescaped.
    return Config::endPoint().remove("api/")
           + "razorpay2?page_data=" + jsonBytes(options).toBase64();
}

} // namespace

Task<OnlineEnding> RazorpayController::initiatePayment(double amount, QString orderId,
                                                       std::function<void(const QString&)> known)
{
    // 12.50 becomes 1250, and this one value goes into both the order and the page.
    const auto cents = static_cast<double>(toCents(amount));
    Waiting waiting = m_context.prompts.showLoadingDialog();
    const std::optional<Json> order = co_await m_context.backOffice.razorpayInit(
        {{"amount", cents},
         {"order_id", orderId},
         {"stripe_acc_id", Deployment::current().razorAccount}});
    waiting.reset();

    // No reply is read as empty JSON, so it ends in the same alert as a reply without a usable
    // order id. `known` has not been called by then.
    const auto gatewayOrderId = valueAs<QString>(member(order.value_or(Json()), "order_id"));
    if (!gatewayOrderId) {
        co_await m_context.prompts.showAlert(paymentText::somethingWentWrong,
                                             paymentText::errorTitle);
        co_return OnlineEnding{};
    }

    // An empty function would throw when called, hence the test.
    if (known)
        known(*gatewayOrderId);
    const Completer<State> ending;
    const auto page = m_context.paymentPrompts.showGatewayPage(
        checkoutAddress(cents, *gatewayOrderId),
        // The customer's phone may be paying the order all the same.
        [ending] { ending.complete(State::Open); });
    Timer checks;
    // The callback refers to locals of this coroutine. `checks` is declared after them, so it is
    // destroyed first. `checkOrder` takes its arguments by value and keeps its own copies.
    checks.startRepeating(checkInterval,
                          [&] { launch([&] { return checkOrder(*gatewayOrderId, ending); }); });
    co_return OnlineEnding{.state = co_await ending.waitAtMost(paymentLimit, State::Open),
                           .reference = *gatewayOrderId};
}

Task<std::optional<bool>> RazorpayController::isPaid(QString gatewayOrderId)
{
    const std::optional<Json> order = co_await m_context.backOffice.checkPayment(gatewayOrderId);
    const Json& status = order ? member(*order, "status") : Json();
    // No answer must stay distinct from "not paid": a status of "attempted" gives false, a missing
    // one gives nothing.
    if (!status.is_string())
        co_return std::nullopt;
    co_return status == "paid";
}

Task<> RazorpayController::checkOrder(QString gatewayOrderId, Completer<State> ending)
{
    // No answer becomes empty JSON, which matches neither status below, so the wait goes on until
    // a later check, the closing of the page or the limit ends it.
    const Json order =
        (co_await m_context.backOffice.checkPayment(gatewayOrderId)).value_or(Json());
    const Json& status = member(order, "status");
    // "attempted" only says that a payment of the order has begun: the next may still be paid.
    if (status == "paid" || status == "attempted")
        ending.complete(status == "paid" ? State::Paid : State::Open);
}

} // namespace vanu
