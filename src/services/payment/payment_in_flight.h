// The note of a running card payment, from which the recovery finishes one that was interrupted.
#pragma once

#include "services/payment/charge.h"

namespace vanu {

struct PaymentInFlight {
    CardAttempt attempt;
    QString ticketId;
    double paying = 0;
    /// The ticket's paid total with this payment.
    double paid = 0;
    /// 0 when this payment settles the ticket, and negative while money is still owed.
    double balance = 0;
    /// How many card payments this terminal had recorded on the ticket. One more, and this payment
    /// is among them.
    int earlierCardPayments = 0;

    /// Whether a payment is marked "INCOMPLETE".
    [[nodiscard]] static bool exists();
    [[nodiscard]] static bool existsFor(const QString& ticketId);
    /// Throws Error when an amount cannot be read.
    [[nodiscard]] static PaymentInFlight load();
    /// Writes the whole note, marked "INCOMPLETE", or throws.
    void store() const;
    /// Never throws: the recovery can tell a recorded payment from a lost one.
    static void markComplete();
};

} // namespace vanu
