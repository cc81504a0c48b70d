// The second step of a payment: caps it, has it taken, and records it on its ticket.
#pragma once

#include "base/task.h"
#include "model/money_attempt_object.h"
#include "model/pricing.h"
#include "services/payment/charge.h"
#include "services/payment/payment_context.h"

namespace vanu {

class PaymentTaker;
struct PaymentInFlight;

/// A ticket as it is stored, with what its lines come to.
struct Bill {
    /// Nothing when the ticket is not stored.
    [[nodiscard]] static std::optional<Bill> load(DatabaseController& database,
                                                  const QString& ticketId);

    /// Voided, refunded or merged, as a peer may have done: a payment would bring it back to life.
    [[nodiscard]] bool isWithdrawn() const;
    /// What it owed when it was loaded, from its records (`PaymentAccess::dueCents`). Below 0
    /// when the ticket is overpaid.
    [[nodiscard]] qint64 dueCents() const { return due; }
    /// The ticket's percentages, with a card's surcharge turned into points of what its total is
    /// worked out over, so that the total grows by the surcharge.
    [[nodiscard]] Adjustments adjustmentsWith(double cardSurcharge) const;

    TicketsObject ticket;
    double subtotal = 0;
    qint64 due = 0;
    /// The subtotal less the units returned (`keptSubtotalOf`).
    double keptSubtotal = 0;
};

/// What money taken makes of the ticket: paid once it covers what is due. Money that a device took
/// is recorded on a ticket that was voided or merged meanwhile, which keeps its status and shows
/// as overpaid; and money that comes never makes a settled ticket owe: one paid that the money
/// paid in covers, then given back more than its lines kept, stays paid and over-refunded, unless
/// it came to owe more than where it was given back. `balanceCents` is what the money comes to
/// beyond what the ticket owed.
[[nodiscard]] QString statusAfter(DatabaseController& database, const std::optional<Bill>& bill,
                                  qint64 balanceCents);

struct Tender {
    QString paymentName;
    /// What is above the amount due is not taken.
    double amount = 0;
    std::optional<double> cashOut;
    /// The units that this payment pays for.
    LineSelection paidUnits;
    /// Else the ticket's own.
    std::optional<QString> customerId;
};

struct RecordedPayment {
    /// Nothing was written unless this is taken.
    ChargeResult charge;
    /// Without a card surcharge.
    double amount = 0;
    /// What was tendered too much; negative for what is still owed.
    double balance = 0;

    [[nodiscard]] bool settles() const { return balance >= 0; }
};

class TicketPayer {
public:
    TicketPayer(const PaymentContext& context, PaymentTaker& taker);

    /// Leaves the announcement of the charge to the caller. Throws when the payment cannot be
    /// recorded; its attempt then stays open in the journal for the recovery. Throws
    /// AttemptStillOpen, having asked nothing, while the ticket or the device has an open one.
    [[nodiscard]] Task<RecordedPayment> pay(Bill bill, Tender tender, ChargeOptions options);

    /// The journal's open attempt that a new payment must wait for: one on the same ticket, or on
    /// the device that the payment would use.
    [[nodiscard]] std::optional<MoneyAttemptObject>
    openAttemptBefore(const QString& ticketId, const QString& paymentName,
                      const ChargeOptions& options) const;
    /// Records an interrupted payment that has turned out to be charged. Throws as `pay` does.
    void finish(const PaymentInFlight& payment, double cardSurcharge);

    /// The lines that the kitchen has not had, and the receipt if the shop prints it unasked.
    /// Never throws: a recorded payment must not look like a failed one.
    void printSettledTicket(const TicketsObject& ticket);

private:
    /// Gives the ticket's balance in cents.
    [[nodiscard]] qint64 record(const QString& ticketId, const Tender& tender, qint64 cents,
                                const ChargeResult& charge,
                                const std::optional<QString>& attemptId);

    PaymentContext m_context;
    PaymentTaker& m_taker;
};

} // namespace vanu
