// Finds out, at start-up, what became of a card payment that a restart interrupted.
#pragma once

#include "base/task.h"
#include "services/payment/payment_context.h"
#include "services/payment/payment_in_flight.h"

namespace vanu {

class PaymentIntegration;
class TicketPayer;

/// The payment stays "INCOMPLETE", to be asked about at the next start, until its outcome is known.
class PaymentRecovery {
public:
    PaymentRecovery(const PaymentContext& context, PaymentIntegration& windcave,
                    TicketPayer& payer);

    /// Asks staff first, and drops the payment on "Cancel". Always ends, and does not throw.
    [[nodiscard]] Task<> run();

private:
    [[nodiscard]] Task<> oldPaymentStatus();
    [[nodiscard]] Task<> askTcpTerminal(PaymentInFlight payment);
    [[nodiscard]] Task<> askWindcave(PaymentInFlight payment);
    [[nodiscard]] Task<> askSmartConnect(PaymentInFlight payment);
    [[nodiscard]] Task<> finishIfAccepted(PaymentInFlight payment, QString question,
                                          double cardSurcharge = 0);
    [[nodiscard]] Task<> tell(QString message, QString title);

    PaymentContext m_context;
    PaymentIntegration& m_windcave;
    TicketPayer& m_payer;
};

} // namespace vanu
