// Finds out what became of a card payment that was left "INCOMPLETE".
#pragma once

#include "base/clock.h"
#include "base/task.h"
#include "services/payment/payment_context.h"
#include "services/payment/payment_in_flight.h"

namespace vanu {

class PaymentIntegration;
class TicketPayer;

/// Both operations ask staff first, always end, and do not throw.
class PaymentRecovery {
public:
    enum class Finding {
        /// Staff chose "Cancel".
        NotQueried,
        StillOpen,
        NotCharged,
        Recorded,
    };

    PaymentRecovery(const PaymentContext& context, PaymentIntegration& windcave,
                    TicketPayer& payer);

    /// At start-up. "Cancel" drops the payment.
    [[nodiscard]] Task<> run();
    /// While a customer waits to pay. "Cancel" leaves the note as it is.
    [[nodiscard]] Task<Finding> runBeforePayment();

    [[nodiscard]] bool isRunning() const { return m_running > 0; }

private:
    enum class Occasion { StartUp, NewPayment };

    [[nodiscard]] Task<Finding> offerQuery(Occasion occasion);
    [[nodiscard]] Task<Finding> oldPaymentStatus(PaymentInFlight payment, Occasion occasion);
    [[nodiscard]] Task<Finding> askTcpTerminal(PaymentInFlight payment, Occasion occasion);
    [[nodiscard]] Task<Finding> askWindcave(PaymentInFlight payment, Occasion occasion);
    [[nodiscard]] Task<Finding> askSmartConnect(PaymentInFlight payment, Occasion occasion);
    [[nodiscard]] Task<Finding> finishIfAccepted(PaymentInFlight payment, QString question,
                                                 double cardSurcharge = 0);
    [[nodiscard]] Task<> tell(QString message, QString title);

    PaymentContext m_context;
    PaymentIntegration& m_windcave;
    TicketPayer& m_payer;
    int m_running = 0;
};

} // namespace vanu
