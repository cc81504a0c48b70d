// Money: payments and refunds on tickets, cash movements, and the openings of the drawer.
#pragma once

#include "model/copy_rule.h"
#include "model/drawer_object.h"
#include "model/ledger.h"
#include "model/payment_record_object.h"
#include "model/payment_type_object.h"
#include "model/period.h"
#include "model/pricing.h"

namespace vanu {

class DatabaseController;

/// What a report adds up of the payment records of one kind, name and terminal, in the order
/// that the kinds were first met.
struct PaymentSums {
    QString name;
    qint64 terminalId = 0;
    bool refund = false;
    bool voucherSale = false;
    bool cashMovement = false;
    int count = 0;
    double amount = 0;
    double cashOut = 0;
    /// The magnitude of the negative amounts, minus zero included, and the sum of the others.
    double takenOut = 0;
    double putIn = 0;
};

struct TicketPayment {
    QString ticketId;
    /// The journal's attempt that this payment ends; it becomes "recorded" with the record.
    std::optional<QString> attemptId;
    /// The ticket's status after this payment.
    QString ticketStatus;
    double subtotal = 0;
    /// Ignored: the paid total is written from the ticket's records, this payment's included.
    double paid = 0;
    Adjustments adjustments;
    /// This payment alone. Only an amount above 0 gets a record.
    double amount = 0;
    QString name;
    std::optional<double> cashOut;
    /// 0 when the customer's account paid.
    int credit = 1;
    std::optional<QString> customerId;
    /// The record's id where it is made from what the payment is for, so that two terminals'
    /// records of it are one; otherwise a new one.
    std::optional<QString> recordId;
};

/// A card payment that a restart interrupted. The members mean the same as above.
struct RecoveredPayment {
    QString ticketId;
    std::optional<QString> attemptId;
    QString ticketStatus;
    double paid = 0;
    double amount = 0;
    std::optional<double> cashOut;
    /// The payment's name: a card, or the online service that took it.
    QString name = paymentNames::card;
};

struct TicketRefund {
    QString ticketId;
    /// Whole units. When it is empty, `lines` are refunded in full, or without any, all lines.
    LineSelection selected;
    std::vector<OrderModel> lines;
    double amount = 0;
    QString paymentName;
    std::optional<QString> attemptId;
};

/// A change made here would take a ticket's total below the money it has taken.
class MoneyTaken : public Error {
public:
    MoneyTaken(qint64 takenCents, qint64 totalCents);
    /// What a refund would have to give back first.
    qint64 takenCents;
    qint64 totalCents;
};

/// Paying from a customer's account for more than the records leave on it.
class CreditShort : public Error {
public:
    CreditShort(qint64 creditCents, qint64 wantedCents);
    qint64 creditCents;
};

/// Each write is one transaction. To store paid counts or a balance along with a payment, wrap the
/// calls in `DatabaseController::transaction`.
class PaymentAccess {
public:
    explicit PaymentAccess(DatabaseController& db) : m_db(db) {}

    /// The record is written even when the ticket is not stored: the money was taken.
    void updateTicketPayment(const TicketPayment& payment);
    void updateFailedTicketPayment(const RecoveredPayment& payment);
    /// Puts the ticket on the customer's account and pays from their credit, as the records have
    /// it now, as much as it covers, in one transaction. Gives the credit used. Throws Error when
    /// either is not stored, or when the ticket was voided, refunded or merged (`staysClosed`),
    /// leaving it so. The caller holds the customer across the shop.
    double payLater(const QString& ticketId, const QString& customerId);
    /// Marks every open ticket paid whose payment records cover its total.
    void settleTickets();
    /// Gives the ticket's store id, or nothing, having written nothing, when it is not stored.
    /// Throws Error, having written nothing, when the ticket's records do not cover the amount.
    std::optional<qint64> refundTickets(const TicketRefund& refund);

    /// Cash that the card terminal took from a card with no purchase: a record without a ticket.
    void recordCashOut(double cashOut, const std::optional<QString>& attemptId);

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

    // The ticket's ledger. Its records, of every terminal, refunds negative, are the truth; the
    // stored `paid` follows them.

    /// How much the ticket has taken: the sum of its records, in cents.
    [[nodiscard]] qint64 takenCents(const QString& ticketId) const;
    /// Whether money was taken for the ticket by a terminal that had not heard of a kiosk's
    /// withdrawal of it: that places a withdrawn kiosk order again (`moneyLedger::placingCents`).
    [[nodiscard]] bool takenForOrder(const QString& ticketId) const;
    /// What the ticket's lines come to, in cents, without the units returned and the lines voided,
    /// with its percentages; the stored subtotal while none of its lines are here. A voided,
    /// merged or refunded ticket owes nothing.
    [[nodiscard]] qint64 owedTotalCents(const TicketsObject& ticket) const;
    /// What the ticket still owes: `owedTotalCents` less the money taken, or, while no record of
    /// it has come, less the paid total it was stored with. Below 0 when overpaid; 0 when it is
    /// not stored. The one answer for every road that pays or refunds it.
    [[nodiscard]] qint64 dueCents(const QString& ticketId) const;
    [[nodiscard]] qint64 dueCents(const TicketsObject& ticket) const;
    /// By how much the money taken exceeds what the lines come to; 0 when it does not.
    [[nodiscard]] qint64 overpaidCents(const TicketsObject& ticket) const;
    /// By how much the ticket's refunds exceed the money it took, as when two tills refund it
    /// while they cannot reach each other; 0 when they do not, or while no payment of it is known
    /// here.
    [[nodiscard]] qint64 overRefundedCents(const QString& ticketId) const;
    /// What the records of this payment name, refunds included, hold on the ticket: what that
    /// way of paying can still give back. With a back end, the records that another back end
    /// took here are left out.
    [[nodiscard]] qint64 takenByCents(const QString& ticketId, const QString& name,
                                      const QString& backEnd = {}) const;
    /// The whole of the ticket's ledger, its lines and records read once.
    [[nodiscard]] moneyLedger::TicketMoney money(const TicketsObject& ticket) const;
    /// Writes `paid` from the records. For the transaction that wrote a record.
    void writePaidFromRecords(const QString& ticketId);
    /// For records or lines that arrived from a peer or the back office, or lines changed here
    /// on a ticket that has taken money: the ticket becomes what its
    /// records make of it (`copyRule::ticket`, with the stored ticket as the copy), and the change
    /// is stamped and relayed like any edit. An open or account ticket that they cover is paid, a
    /// kiosk order that its kiosk withdrew while money was taken for it is placed again, and the
    /// records of a ticket merged into another go with it.
    void receiveRecordsOf(const QString& ticketId);
    /// A record of the ticket moved to another ticket or account: the ticket took only what the
    /// records still on it took, whatever paid total its copies came with.
    void recordLeft(const QString& ticketId);
    /// The training money on a real ticket has been wiped: the ticket is what its real records
    /// make of it, paid or owing, as if training had never paid or refunded it, and the change is
    /// stamped and relayed like any edit.
    void trainingMoneyLeft(const QString& ticketId);
    /// Files the ticket's records under another, as a merge does, and sends them again.
    void moveRecords(const QString& fromTicketId, const QString& toTicketId);
    /// The one guard before a change of a ticket's total: throws MoneyTaken when `after` would
    /// come to less than `before` and less than the money taken.
    void checkTotalChange(const TicketsObject& before, const TicketsObject& after) const;
    /// A peer's or the back office's copy, weighed against the ticket stored here and its lines
    /// and records here (`copyRule::ticket`).
    [[nodiscard]] copyRule::TicketCopy weighCopy(const TicketsObject& received,
                                                 const std::optional<TicketsObject>& stored,
                                                 copyRule::OnTie onTie) const;
    /// A peer's or the back office's copy of a line, weighed against the one stored here
    /// (`copyRule::line`).
    [[nodiscard]] OrderObject weighLine(const OrderObject& received,
                                        const std::optional<OrderObject>& stored,
                                        copyRule::OnTie onTie) const;
    [[nodiscard]] std::vector<PaymentRecordObject> getPaymentRecords(const Period& period) const;
    [[nodiscard]] std::vector<PaymentRecordObject> filterPaymentsByDate(const Period& period) const
    {
        return getPaymentRecords(period);
    }
    /// The cash movements.
    [[nodiscard]] std::vector<PaymentRecordObject> withdrawCashRecord(const Period& period) const;
    /// Summed in the store, in the order of the first record of each.
    [[nodiscard]] std::vector<PaymentSums> sumsOf(const Period& period) const;
    [[nodiscard]] std::vector<DrawerObject> getDrawerRecord(const Period& period) const;
    /// Those offered at the terminal.
    [[nodiscard]] std::vector<PaymentTypeObject> getAllPaymentType() const;

private:
    /// Gives the id of the ticket's record, if one was written.
    std::optional<QString> insertRecordsOf(const TicketPayment& payment);
    /// Where a merged ticket's lines and money went: the ticket that the merge kept, or where
    /// that one went in turn. None while no line that the merge moved has come, or where tickets
    /// were merged into each other, each on its own till.
    [[nodiscard]] std::optional<QString> mergedInto(const QString& ticketId) const;
    void markRefundedLines(const TicketRefund& refund);

    DatabaseController& m_db;
};

} // namespace vanu
