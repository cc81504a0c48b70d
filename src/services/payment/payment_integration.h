// The client of the Windcave HIT service, which drives a card terminal on the shop's behalf.
#pragma once

#include "base/task_owner.h"
#include "protocol/card_terminal/hit_messages.h"
#include "protocol/http/http_client.h"
#include "services/payment/payment_context.h"
#include "services/payment/payment_log.h"

namespace vanu {

class CardPrompt;
class PaymentPrompts;

struct HitPurchase {
    double amount = 0;
    std::optional<double> cashOut;
    QString reference;
    bool customerFacing = false;
};

/// How a purchase or a refund ended.
struct PaymentReturn {
    enum class Delivery {
        /// No money can have moved.
        NotSent,
        /// The service may never have seen the request, so that the reply may be that of an
        /// earlier transaction under the same reference.
        Unconfirmed,
        Confirmed,
    };

    Delivery delivery = Delivery::NotSent;
    /// The completed reply. Without it, the outcome of a request that went out is unknown.
    std::optional<HitReply> reply;
};

/// Each operation shows the terminal's prompts while it runs and prints the terminal's receipt.
/// The final message is the caller's, who first has to record the outcome.
class PaymentIntegration : private TaskOwner {
public:
    static constexpr Milliseconds pollLimit = 5min;

    PaymentIntegration(const PaymentContext& context, PaymentLog log);

    [[nodiscard]] Task<PaymentReturn> paymentIntegration(HitPurchase purchase);
    /// Under a reference of its own, by which the journal can ask after it.
    [[nodiscard]] Task<PaymentReturn> windcaveRefund(double amount, QString reference);
    /// The completed reply of an earlier purchase; nothing when the service does not tell in time.
    /// Its waiting dialog goes to `prompts`, or else to the terminal's own.
    [[nodiscard]] Task<std::optional<HitReply>>
    lastTransaction(QString reference, Milliseconds limit, PaymentPrompts* prompts = nullptr);

    /// What the card cost on top of the amount, as far as the shop takes that into account.
    [[nodiscard]] static double cardSurchargeOf(const HitReply& reply);

private:
    struct Exchange {
        HitTransaction transaction;
        bool logged = true;
        Milliseconds limit = pollLimit;
    };

    [[nodiscard]] Task<PaymentReturn> transact(Exchange exchange, HitRequest request,
                                               CardPrompt& prompt);
    [[nodiscard]] Task<std::optional<HitReply>> pollPayment(Exchange exchange, CardPrompt& prompt);
    void buttonResponse(const Exchange& exchange, const HitButton& button);
    [[nodiscard]] Task<HttpResponse> post(Exchange exchange, HitRequest request);
    void printReceipt(const HitReply& reply);

    PaymentContext m_context;
    PaymentLog m_log;
};

} // namespace vanu
