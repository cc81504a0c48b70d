// Vouchers, which live at the back office: the list of one customer's, a sale, a look-up by code
// and a claim. Only the payment record of a sale is stored here.
#pragma once

#include "base/prompts.h"
#include "model/payment_record_object.h"
#include "model/tickets_object.h"
#include "services/backoffice/voucher.h"
#include "services/payment/charge.h"
#include "services/payment/money_road.h"

#include <QObject>

namespace vanu {

class DatabaseController;
class PaymentController;
class PrintController;
class SyncController;

/// Eleven digits: the user and terminal ids, cut to their first seven, then digits drawn from
/// `random`, a number in [0, 1).
[[nodiscard]] QString newVoucherCode(qint64 userId, qint64 terminalId, double random);

/// The question put before a voucher pays `due`.
[[nodiscard]] QString voucherQuestion(double value, double due);

/// A voucher sale whose money was taken. The code and the record id go with every request to
/// make its voucher, so that a repeated request cannot make a second one.
struct VoucherSale {
    /// Of the money taken, a card surcharge included.
    PaymentRecordObject record;
    QString code;
    /// What the voucher is worth: the record's amount less the card surcharge.
    double value = 0;
    /// The journal's row, which keeps the voucher owed until it is made.
    std::optional<QString> attemptId;
};

/// The money for a voucher, and the sale once it is stored.
struct SaleCharge {
    ChargeResult result;
    /// Nothing unless the money was taken and its record stored.
    std::optional<VoucherSale> sale;
};

struct VoucherClaim {
    bool claimed = false;
    /// What the back office issued for the rest of the value.
    std::optional<Voucher> remainder;
    /// The journal's row, for the record.
    std::optional<QString> attemptId;
};

/// What a claimed voucher paid on its ticket.
struct VoucherPayment {
    double amount = 0;
    bool settles = false;
    TicketsObject ticket;
};

/// Records on its ticket as "VOUCHER" what the back office took of a claimed voucher, all of it
/// however much the ticket owes now, in one transaction, which also marks the claim's attempt
/// recorded. A ticket that it covers is paid; one that a peer withdrew keeps its status. Nothing
/// for nothing claimed. Throws StoreError.
[[nodiscard]] std::optional<VoucherPayment>
recordVoucherPayment(DatabaseController& db, const QString& ticketId, double claimed,
                     const std::optional<QString>& attemptId = {});

/// Every operation shows its own overlay while it waits, and the message of any failure. The sale
/// and the claim are roads of the payment journal, which this finishes after a restart.
class VoucherController : public QObject, public MoneyRoad {
    Q_OBJECT

public:
    VoucherController(DatabaseController& db, SyncController& backOffice, Prompts& prompts);
    /// Joins the payment flow, whose recovery this serves, and the printer of the vouchers that it
    /// makes after a restart.
    void joinPayments(PaymentController& payments, PrintController& printer);

    /// The customer's vouchers as last loaded, in the back office's order.
    [[nodiscard]] const std::vector<Voucher>& vouchers() const { return m_vouchers; }
    /// "" for vouchers of no customer. A failed load empties the list. Gives whether it loaded.
    Task<bool> getVouchers(QString customerId);

    /// Stores the sale's payment record, which belongs to no ticket. Throws StoreError.
    [[nodiscard]] VoucherSale recordSale(std::optional<QString> customerId, double amount,
                                         QString paymentName);
    /// Takes the money under a row of the journal that holds the code and the record's id, and
    /// stores the record in the transaction that marks the row recorded. Throws AttemptStillOpen,
    /// having asked nothing, while the device has an open attempt.
    [[nodiscard]] Task<SaleCharge> takeSale(std::optional<QString> customerId, double amount,
                                            QString paymentName, ChargeOptions options);
    /// Repeats with the same code and "paymentId"; once made, the journal owes it no more.
    [[nodiscard]] Task<VoucherCreation> createVoucher(VoucherSale sale);

    /// The voucher, when one with that code exists and is unclaimed; otherwise it has said why.
    [[nodiscard]] Task<std::optional<Voucher>> checkVoucher(QString code);
    /// For `amount`, in cents. A refusal, whether as an error status or as "status" false, is no
    /// claim. With a ticket, the claim is a row of the journal, "taken" once the back office has
    /// said yes, or "unknown" when it did not answer; `recordVoucherPayment` records it.
    [[nodiscard]] Task<VoucherClaim> claimVoucher(QString code, double amount, Voucher voucher,
                                                  std::optional<QString> customerId,
                                                  std::optional<QString> ticketId = {});

    [[nodiscard]] QString purposeOf(const MoneyAttemptObject& attempt) const override;
    void record(const MoneyAttemptObject& attempt) override;
    [[nodiscard]] Task<std::optional<bool>> wasTaken(MoneyAttemptObject attempt) override;
    [[nodiscard]] Task<> followUp(MoneyAttemptObject attempt, bool asksFirst) override;

signals:
    void vouchersChanged();

private:
    [[nodiscard]] QString newCode() const;
    [[nodiscard]] VoucherSale newSale(std::optional<QString> customerId, double amount,
                                      const QString& paymentName) const;
    void storeSale(const VoucherSale& sale);
    /// Until the voucher is made or staff give up; gives whether it was made.
    [[nodiscard]] Task<bool> makeOwedVoucher(VoucherSale sale);
    /// Makes it without a question, and prints it; gives whether it was made.
    [[nodiscard]] Task<bool> makeVoucherNow(VoucherSale sale);

    PaymentController* m_payments = nullptr;
    PrintController* m_printer = nullptr;

    DatabaseController& m_db;
    SyncController& m_backOffice;
    Prompts& m_prompts;
    std::vector<Voucher> m_vouchers;
    int m_lastLoad = 0;
};

} // namespace vanu
