/*
 * Posts a request to the card service, then polls for the status until a complete reply arrives or
 * the time limit runs out. Purchases and refunds share that path, while a question about an
 * earlier transaction goes straight to polling. Each reply read on the way may print a receipt
 * and, until the last one, updates the waiting prompt, whose buttons send requests of their own.
 * The result pairs the reply with how the first post went, so that a caller can tell a request
 * that never went out from one with an unknown outcome.
 */
#include "services/payment/payment_integration.h"

#include "base/completer.h"
#include "base/error_report.h"
#include "config/deployment.h"
#include "services/payment/payment_prefs.h"
#include "services/payment/payment_prompts.h"
#include "services/payment/payment_texts.h"
#include "services/printing/print_controller.h"

#include <algorithm>
#include <array>

namespace vanu {
namespace {

// Bounds the idle time of one request; the limit in the exchange bounds the polling as a whole.
constexpr Milliseconds postLimit = 30s;
constexpr Milliseconds pollPause = 500ms;
/// The service turned the request away unread. After any other failure, money may have moved.
constexpr std::array refusalStatuses{401, 403, 404, 501};

// The caller chooses what stands in for a preference that is not set: purchases and status
// questions pass "0", refunds "1".
HitTransaction transactionFor(const QString& reference, const QString& unset)
{
    return {.user = Pref::get(prefs::hitUser, unset),
            .key = Pref::get(prefs::cardServiceKey, unset),
            .station = Pref::get(prefs::hitStation, unset),
            .deviceId = Pref::get(prefs::hitDeviceId, unset),
            .reference = reference};
}

PaymentReturn::Delivery deliveryOf(const HttpResponse& response)
{
    using enum PaymentReturn::Delivery;
    if (response.isSuccess())
        return Confirmed;
    // Whatever is not clearly unsent counts as Unconfirmed. A 404 gives NotSent, as does a request
    // that cannot have left; a 500 gives Unconfirmed, as does a connection that failed after the
    // request may have gone out.
    const bool refused = response.arrived()
                             ? std::ranges::count(refusalStatuses, response.status) > 0
                             : !response.mayHaveBeenSent;
    return refused ? NotSent : Unconfirmed;
}

/// A service that rejects a request may quote it.
QString withoutKey(QString text, const QString& key)
{
    // Masking a key as short as the default would only disfigure the amounts.
    return key.size() > 1 ? text.replace(key, "****") : text;
}

} // namespace

PaymentIntegration::PaymentIntegration(const PaymentContext& context, PaymentLog log)
    : m_context(context), m_log(std::move(log))
{}

Task<PaymentReturn> PaymentIntegration::paymentIntegration(HitPurchase purchase)
{
    // Kept in this frame until the exchange ends, because transact and pollPayment only borrow the
    // prompt by reference.
    const auto prompt = m_context.paymentPrompts.showCardWaiting(
        purchase.customerFacing ? paymentText::followTheMachine : paymentText::initiating,
        purchase.customerFacing);
    const HitTransaction transaction = transactionFor(purchase.reference, "0");
    co_return co_await transact(
        {transaction}, HitRequest::purchase(transaction, purchase.amount, purchase.cashOut),
        *prompt);
}

Task<PaymentReturn> PaymentIntegration::windcaveRefund(double amount, QString reference)
{
    const auto prompt = m_context.paymentPrompts.showCardWaiting(
        "Please wait while we initiate payment refund", false);
    const HitTransaction transaction = transactionFor(reference, "1");
    // With logged off, neither the refund's requests nor its replies reach the payment log, the
    // status polls included.
    co_return co_await transact({.transaction = transaction, .logged = false},
                                HitRequest::refund(transaction, amount), *prompt);
}

Task<std::optional<HitReply>>
PaymentIntegration::lastTransaction(QString reference, Milliseconds limit, PaymentPrompts* prompts)
{
    // Nothing is posted ahead of the polling, so this only reads what the service holds under the
    // reference and starts no new transaction.
    const auto prompt = (prompts ? *prompts : m_context.paymentPrompts)
                            .showCardWaiting("Requesting last transaction", false);
    co_return co_await pollPayment({.transaction = transactionFor(reference, "0"), .limit = limit},
                                   *prompt);
}

double PaymentIntegration::cardSurchargeOf(const HitReply& reply)
{
    // With the preference off the result is 0, even if the reply reports a surcharge.
    return Pref::get(prefs::surchargeEnable) ? reply.cardSurcharge : 0;
}

// NOLINTBEGIN(*-coroutine-parameters): the awaiting caller owns the prompt.
Task<PaymentReturn> PaymentIntegration::transact(Exchange exchange, HitRequest request,
                                                 CardPrompt& prompt)
{
    PaymentReturn result{.delivery = deliveryOf(co_await post(exchange, request))};
    // An Unconfirmed request is polled as well, since the service may have received it. After
    // NotSent there is nothing to ask about, and the reply stays empty.
    if (result.delivery != PaymentReturn::Delivery::NotSent)
        result.reply = co_await pollPayment(exchange, prompt);
    co_return result;
}

Task<std::optional<HitReply>> PaymentIntegration::pollPayment(Exchange exchange, CardPrompt& prompt)
{
    Timer limit;
    // Serves only as a deadline, hence the empty callback. It is tested between rounds, so a
    // request under way when it expires is still awaited, and a complete reply from it still
    // counts.
    limit.startOnce(exchange.limit, [] {});
    while (limit.isActive()) {
        const HttpResponse response =
            co_await post(exchange, HitRequest::status(exchange.transaction));
        // A body that does not parse, such as that of a failed request, is passed over and the
        // polling goes on.
        if (std::optional<HitReply> reply = HitReply::parse(response.body)) {
            // A slip that cannot be printed must not cost the outcome.
            runReportingErrors([&] { printReceipt(*reply); });
            if (reply->complete)
                co_return reply;
            // The callback keeps its own copy of the exchange, so a press does not rely on the
            // local variables of this coroutine.
            prompt.mirrorTerminal(*reply, [this, exchange](const HitButton& button) {
                buttonResponse(exchange, button);
            });
        }
        // Also waits after a failed request, so that errors returned at once do not turn the loop
        // into a stream of requests.
        co_await delay(pollPause);
    }
    // The time ran out without a complete reply, which is not a refusal: the money may still have
    // moved.
    co_return std::nullopt;
}
// NOLINTEND(*-coroutine-parameters)

void PaymentIntegration::buttonResponse(const Exchange& exchange, const HitButton& button)
{
    // The effect of the press shows in a later status reply.
    launch([=, this] { return post(exchange, HitRequest::button(exchange.transaction, button)); });
}

// Takes its arguments by value, because it needs the exchange again after the await and
// buttonResponse starts it without waiting for the end.
Task<HttpResponse> PaymentIntegration::post(Exchange exchange, HitRequest request)
{
    const Deployment deployment = Deployment::current();
    // Written before sending, so that the log holds the request even if no answer follows.
    if (exchange.logged)
        m_log.write(request.documentForLog(deployment.hitNamespace));
    HttpResponse response = co_await HttpClient::send({
        .method = "POST",
        .url = deployment.hitService + "pxmi3/pos.aspx",
        .headers = {{"content-type", "text/xmlc"},
                    {"authorization", deployment.hitAuthorization.toUtf8()},
                    {"SOAPAction",
                     deployment.hitNamespace.toUtf8() + "IwsConsultaSQL/RealizarConsultaSQL"}},
        .body = request.document(deployment.hitNamespace).toUtf8(),
        .idleTimeout = postLimit,
    });
    if (exchange.logged) {
        // Without a response there is no text to log, so the transport problem is written in its
        // place.
        m_log.write(response.arrived() ? withoutKey(response.text(), exchange.transaction.key)
                                       : response.problem());
    }
    co_return response;
}

void PaymentIntegration::printReceipt(const HitReply& reply)
{
    // Runs for each reply that parses during polling, so replies without a receipt must be skipped
    // to avoid blank slips.
    if (!reply.receipt.isEmpty())
        m_context.printer.printWincavePosReceipt(formatPrint(reply.receipt));
}

} // namespace vanu
