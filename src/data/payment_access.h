// Money: payments and refunds on tickets, cash movements, and the openings of the drawer.
#pragma once

#include "model/drawer_object.h"
#include "model/payment_record_object.h"
#include "model/payment_type_object.h"
#include "model/period.h"
#include "model/pricing.h"

namespace vanu {

class DatabaseController;

struct TicketPayment {
    QString ticketId;
    /// The ticket's status after this payment.
    QString ticketStatus;
    double subtotal = 0;
    /// All that has been paid on the ticket, this payment included.
    double paid = 0;
    Adjustments adjustments;
    /// This payment alone. Only an amount above 0 gets a record.
    double amount = 0;
    QString name;
    std::optional<double> cashOut;
    /// 0 when the customer's account paid.
    int credit = 1;
    std::optional<QString> customerId;
};

/// A card payment that a restart interrupted. The members mean the same as above.
struct RecoveredPayment {
    QString ticketId;
    QString ticketStatus;
    double paid = 0;
    double amount = 0;
    std::optional<double> cashOut;
};

struct TicketRefund {
    QString ticketId;
    /// Whole units. When it is empty, `lines` are refunded in full, or without any, all lines.
    LineSelection selected;
    std::vector<OrderModel> lines;
    double amount = 0;
    QString paymentName;
};

/// Each write is one transaction. To store paid counts or a balance along with a payment, wrap the
/// calls in `DatabaseController::transaction`.
class PaymentAccess {
public:
    explicit PaymentAccess(DatabaseController& db) : m_db(db) {}

    /// The record is written even when the ticket is not stored: the money was taken.
    void updateTicketPayment(const TicketPayment& payment);
    void updateFailedTicketPayment(const RecoveredPayment& payment);
    /// Puts the ticket on the customer's account and pays from their credit, as stored now, as
    /// much as it covers. Gives the credit used. Throws Error when either is not stored.
    double payLater(const QString& ticketId, const QString& customerId);
    /// Marks every open ticket paid whose payment records cover its total.
    void settleTickets();
    /// Gives the ticket's store id, or nothing, having written nothing, when it is not stored.
    std::optional<qint64> refundTickets(const TicketRefund& refund);

    /// Positive for cash put in, negative for cash taken out.
    void withdrawCash(double amount, const QString& reason);
    /// Records an opening; the print service does the opening.
    void openDrawer();

    /// A record of this terminal, dated now, for the caller to complete.
    [[nodiscard]] static PaymentRecordObject newRecord(const QString& name, double amount);
    /// In place of the record with its `recordId`, if there is one.
    void insertPaymentRecord(PaymentRecordObject record);

    [[nodiscard]] std::vector<PaymentRecordObject>
    getPaymentRecordByTicket(const QString& ticketId) const;
    /// The sum of the ticket's records.
    [[nodiscard]] double recordedAmount(const QString& ticketId) const;
    [[nodiscard]] std::vector<PaymentRecordObject> getPaymentRecords(const Period& period) const;
    [[nodiscard]] std::vector<PaymentRecordObject> filterPaymentsByDate(const Period& period) const
    {
        return getPaymentRecords(period);
    }
    /// The cash movements.
    [[nodiscard]] std::vector<PaymentRecordObject> withdrawCashRecord(const Period& period) const;
    [[nodiscard]] std::vector<DrawerObject> getDrawerRecord(const Period& period) const;
    /// Those offered at the terminal.
    [[nodiscard]] std::vector<PaymentTypeObject> getAllPaymentType() const;

private:
    void insertRecordsOf(const TicketPayment& payment);
    void markRefundedLines(const TicketRefund& refund);

    DatabaseController& m_db;
};

} // namespace vanu
