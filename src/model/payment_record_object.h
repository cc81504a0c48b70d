// One payment, account entry, refund or cash movement, keyed by `recordId`.
#pragma once

#include "model/record.h"

namespace vanu {

/// The names that the terminal itself gives to payment records.
namespace paymentNames {
inline constexpr char cash[] = "Cash";
inline constexpr char card[] = "EFTPOS";
inline constexpr char customerAccount[] = "Customer";
inline constexpr char cashMovement[] = "CashInRecord";
inline constexpr char crypto[] = "CRYPTO";
inline constexpr char gateway[] = "Razorpay";
} // namespace paymentNames

/// How the id of a cash movement begins.
inline constexpr char cashMovementPrefix[] = "3234";
/// How the id of a voucher sale begins.
inline constexpr char voucherSalePrefix[] = "VA";

struct PaymentRecordObject {
    qint64 id = 0;
    QString recordId;
    /// The payment type that took the money, or one of `paymentNames`.
    QString name;
    /// Negative for a refund, cash taken out and an account debit.
    double amount = 0;
    std::optional<QString> ticketId;
    qint64 terminalId = 0;
    qint64 userId = 0;
    std::optional<qint64> date;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    /// 1 when money was taken.
    int credit = 0;
    int refund = 0;
    int isSync = 0;
    std::optional<QString> customerId;
    QString reason;
    std::optional<qint64> staffId;
    bool trainingMode = false;
    /// Cash handed to the customer with a card payment.
    std::optional<double> cashOut;
    /// Of a peer's record: the peer that made it had not sent it up when it last told this
    /// terminal of it, so the back office may lack it. It never leaves the terminal.
    bool ownerUnsent = false;
    /// Of money given back on a ticket: whether the terminal that gave it back had the ticket
    /// settled then, as its lines and records there had it. None from a terminal that does not
    /// say, as an older version.
    std::optional<bool> settledWhenGivenBack;
    /// Of money given back where the ticket was settled: what the ticket came to there after it,
    /// its returned lines taken off. None elsewhere, or from a terminal that does not say.
    std::optional<double> owedWhenGivenBack;
    /// When a merge, or money that came for a merged ticket, last filed it under another ticket,
    /// by the clock of the terminal that moved it: of two moves made apart, the later stands.
    /// None on a record never moved, or from a terminal that does not say.
    std::optional<qint64> movedAt;
    /// Of a credit record: its store id on the terminal that made it, where that terminal's
    /// records of the customer are in the order that it made them, whatever its clock did. A
    /// customer's credit says by it which records it counts (`CreditCounts`). None from a terminal
    /// that does not say.
    std::optional<qint64> makerSeq;
    /// Of money for a kiosk order: the terminal that recorded it had the order withdrawn then, as
    /// a charge that the card terminal reports once the order's window has closed. Such money
    /// does not place the order again; it shows as overpaid, for staff to give back. None
    /// elsewhere, or from a terminal that does not say.
    std::optional<bool> takenWhenWithdrawn;
    qint64 revision = 0;

    /// Cash put into or taken out of the drawer. Other ids can begin alike, so the name counts too.
    [[nodiscard]] bool isCashMovement() const
    {
        return name == paymentNames::cashMovement && recordId.startsWith(cashMovementPrefix);
    }

    /// A movement of a customer's account credit: a top-up, pay-all's surplus, or the debit of a
    /// payment from the account. Its amount is the change of the credit. Voucher sales and the
    /// payments on tickets are not.
    [[nodiscard]] bool isCreditMovement() const
    {
        return customerId && !customerId->isEmpty() && ticketId.value_or(QString()).isEmpty()
               && !recordId.startsWith(voucherSalePrefix) && !isCashMovement();
    }

    /// Whether the back office is known to have it: it went up from here, the peer that made it
    /// said that it had gone up, or it came down from the back office.
    [[nodiscard]] bool isKnownAtBackOffice() const { return isSync != 0 && !ownerUnsent; }

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
