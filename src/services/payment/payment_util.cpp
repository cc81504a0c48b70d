#include "services/payment/payment_util.h"

#include "services/payment/payment_prefs.h"
#include "services/payment/payment_prompts.h"
#include "services/payment/payment_texts.h"

namespace vanu {
namespace {

Task<PaymentStatus> exchange(CardRequest request)
{
    CardConnection connection;
    if (!co_await connection.open(PaymentUtil::terminalAddress()))
        co_return PaymentStatus::HOST_UNAVAILABLE;
    co_return co_await connection.run(std::move(request));
}

} // namespace

CardTerminalAddress PaymentUtil::terminalAddress()
{
    return {.host = Pref::get(prefs::cardTerminalIp).trimmed(),
            .port = Pref::get(prefs::cardTerminalPort).trimmed()};
}

QString PaymentUtil::newTransactionId()
{
    return QString::number(Clock::uniqueMs()).right(7);
}

// NOLINTBEGIN(*-coroutine-parameters): the prompts outlive every task.
Task<PaymentStatus> PaymentUtil::triggerPayment(PaymentPrompts& prompts, CardRequest request,
                                                bool customerFacing)
{
    const auto waiting = prompts.showCardWaiting(
        customerFacing ? paymentText::followTheMachine : paymentText::initiating, customerFacing);
    co_return co_await exchange(std::move(request));
}

Task<PaymentStatus> PaymentUtil::checkPaymentRequestStatus(PaymentPrompts& prompts,
                                                           QString transactionId)
{
    const auto waiting = prompts.showCardWaiting("Processing payment", false);
    co_return co_await exchange({.command = CardCommand::Status, .transactionId = transactionId});
}
// NOLINTEND(*-coroutine-parameters)

} // namespace vanu
