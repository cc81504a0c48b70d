// A card or online payment that is under way or was interrupted: one open attempt of the journal,
// mirrored into the "PAYMENT_STATUS" preferences while it is the newest card attempt.
#pragma once

#include "model/money_attempt_object.h"
#include "services/payment/charge.h"

namespace vanu {

class DatabaseController;

struct PaymentInFlight {
    QString attemptId;
    /// One of `moneyRoads`.
    QString road = moneyRoads::purchase;
    CardAttempt attempt;
    QString ticketId;
    double paying = 0;
    /// The ticket's paid total with this payment, when it started.
    double paid = 0;
    /// 0 when this payment settles the ticket, and negative while money is still owed.
    double balance = 0;
    /// How many card payments the ticket had, of every terminal, when it started. One of them may
    /// answer for this one where the back end files them all under one reference.
    int earlierCardPayments = 0;
    /// The journal's state.
    QString state;

    [[nodiscard]] static PaymentInFlight of(const MoneyAttemptObject& attempt);

    /// Whether "PAYMENT_STATUS" says "INCOMPLETE".
    [[nodiscard]] static bool exists();
    /// Writes the preferences of the newest card attempt, marked "INCOMPLETE", or throws.
    void store() const;
    /// "COMPLETE", when the preferences are this attempt's. Never throws.
    void markComplete() const;
};

} // namespace vanu
