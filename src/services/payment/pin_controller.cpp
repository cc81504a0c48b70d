#include "services/payment/pin_controller.h"

#include "base/json.h"
#include "base/money.h"
#include "base/number_text.h"
#include "base/random.h"
#include "config/deployment.h"
#include "services/backoffice/network_util.h"
#include "services/links/event_controller.h"
#include "services/payment/payment_prefs.h"
#include "services/payment/payment_prompts.h"
#include "services/payment/payment_texts.h"

namespace vanu {
namespace {

constexpr Milliseconds checkInterval = 3s;
constexpr int mostChecks = 50;

} // namespace

QString PinController::Code::imageAddress() const
{
    const Json content{{"address", merchant},
                       {"amount", decimalText(roundToCents(amount))},
                       {"secret", secret},
                       {"type", "pos"},
                       {"currency", "NZD"}};
    // The customer display takes the address as it is, not percent-encoded.
    return Deployment::current().qrChartService
           + "chart?cht=qr&chs=350x350&chl=" + jsonText(content);
}

Task<OnlineEnding> PinController::initiatePayment(double amount,
                                                  std::function<void(const QString&)> known)
{
    const Code code{.merchant = Pref::get(prefs::walletMerchant),
                    .secret = UiUtil::getRandomString(),
                    .amount = amount};
    if (code.merchant.isEmpty()) {
        co_await m_context.prompts.showAlert("Please Add Pay It Now Merchat Key to Proceed",
                                             paymentText::errorTitle);
        co_return OnlineEnding{};
    }

    if (known)
        known(code.secret);
    m_context.events.fireCustomerDisplayRaw({{"PAY_IT_NOW_QR", code.imageAddress()}});
    const Ending ending = co_await offer(code);
    m_context.events.fireCustomerDisplayRaw({{"PAY_IT_NOW_QR_CLOSE", true}});
    using enum OnlineEnding::State;
    // A code that was closed or timed out may still be paid on the customer's phone.
    co_return OnlineEnding{.state = ending == Ending::Paid ? Paid : Open, .reference = code.secret};
}

Task<std::optional<bool>> PinController::isPaid(QString secret)
{
    const UrlQuery fields{{"address", Pref::get(prefs::walletMerchant)}, {"secret", secret}};
    const std::optional<Json> reply = co_await NetworkUtil::postFormData(fields);
    if (!reply || !reply->is_object())
        co_return std::nullopt;
    co_return !member(*reply, "data").is_null();
}

Task<PinController::Ending> PinController::offer(Code code)
{
    const Completer<Ending> ending;
    const auto dialog = m_context.paymentPrompts.showWalletCode(
        code.imageAddress(), [ending] { ending.complete(Ending::Closed); });
    int checks = 0;
    Timer ticks;
    ticks.startRepeating(checkInterval, [&] {
        if (++checks > mostChecks)
            ending.complete(Ending::TimedOut);
        else
            launch([&] { return checkWallet(code, ending); });
    });
    co_return co_await ending.wait();
}

Task<> PinController::checkWallet(Code code, Completer<Ending> ending)
{
    // A check that fails decides nothing: the customer may be paying at this moment.
    const UrlQuery fields{{"address", code.merchant}, {"secret", code.secret}};
    const Json reply = (co_await NetworkUtil::postFormData(fields)).value_or(Json());
    const Json& message = member(reply, "message");
    if (!member(reply, "data").is_null())
        ending.complete(Ending::Paid);
    else if (!ending.isCompleted() && !message.is_null() && message != "Waiting")
        m_context.prompts.snackbar("Alert", textOf(message));
}

} // namespace vanu
