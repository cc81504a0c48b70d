// Paying off a customer's pay-later tickets in one payment, newest first, with the rest as credit:
// a road of the payment journal, since its money belongs to several tickets.
#pragma once

#include "services/customers/customer_account.h"
#include "services/payment/charge.h"
#include "services/payment/money_road.h"

namespace vanu {

class PaymentController;

struct PayAllResult {
    ChargeResult charge;
    PayAllSpread spread;
    /// The money was taken and recorded. Taken and not recorded, the row stays "taken" and the
    /// payment recovery records it at the next start.
    bool recorded = false;
};

class AccountPayment : public MoneyRoad {
public:
    AccountPayment(DatabaseController& db, PaymentController& payments);

    /// Takes the money under a row of the journal that names the customer and the tickets, then
    /// records it as `record` does. The tickets and the customer are stored beforehand. Throws
    /// AttemptStillOpen, having asked nothing, while the device has an open attempt.
    [[nodiscard]] Task<PayAllResult> payAll(QString customerId, std::vector<TicketsObject> tickets,
                                            double amount, QString paymentName,
                                            ChargeOptions options);

    [[nodiscard]] QString purposeOf(const MoneyAttemptObject& attempt) const override;
    /// From the tickets as they are stored now: what another payment has paid meanwhile becomes
    /// credit.
    void record(const MoneyAttemptObject& attempt) override;

private:
    /// A payment on each ticket in list order and the rest as credit, in one transaction, which
    /// marks the attempt recorded. A card surcharge is recorded on the first ticket paid, whose
    /// total comes to it, and never becomes credit. Throws.
    PayAllSpread recordOn(const QString& customerId, const std::vector<TicketsObject>& tickets,
                          double amount, const QString& paymentName,
                          const std::optional<QString>& attemptId, qint64 surchargeCents);

    DatabaseController& m_db;
    PaymentController& m_payments;
};

} // namespace vanu
