// Vouchers, which live at the back office: the list of one customer's, a sale, a look-up by code
// and a claim. Only the payment record of a sale is stored here.
#pragma once

#include "base/prompts.h"
#include "model/payment_record_object.h"
#include "model/tickets_object.h"
#include "services/backoffice/voucher.h"

#include <QObject>

namespace vanu {

class DatabaseController;
class SyncController;

/// Eleven digits: the user and terminal ids, cut to their first seven, then digits drawn from
/// `random`, a number in [0, 1).
[[nodiscard]] QString newVoucherCode(qint64 userId, qint64 terminalId, double random);

/// The question put before a voucher pays `due`.
[[nodiscard]] QString voucherQuestion(double value, double due);

/// A voucher sale whose money was taken. The code and the record id go with every request to
/// make its voucher, so that a repeated request cannot make a second one.
struct VoucherSale {
    PaymentRecordObject record;
    QString code;
};

struct VoucherClaim {
    bool claimed = false;
    /// What the back office issued for the rest of the value.
    std::optional<Voucher> remainder;
};

/// What a claimed voucher paid on its ticket.
struct VoucherPayment {
    double amount = 0;
    bool settles = false;
    TicketsObject ticket;
};

/// Records a claimed voucher on its ticket as "VOUCHER", capped at what the stored ticket owes
/// now, in one transaction. Nothing when the ticket is gone or owes nothing. Throws StoreError.
[[nodiscard]] std::optional<VoucherPayment>
recordVoucherPayment(DatabaseController& db, const QString& ticketId, double voucherPays);

/// Every operation shows its own overlay while it waits, and the message of any failure.
class VoucherController : public QObject {
    Q_OBJECT

public:
    VoucherController(DatabaseController& db, SyncController& backOffice, Prompts& prompts);

    /// The customer's vouchers as last loaded, in the back office's order.
    [[nodiscard]] const std::vector<Voucher>& vouchers() const { return m_vouchers; }
    /// "" for vouchers of no customer. A failed load empties the list. Gives whether it loaded.
    Task<bool> getVouchers(QString customerId);

    /// Stores the sale's payment record, which belongs to no ticket. Throws StoreError.
    [[nodiscard]] VoucherSale recordSale(std::optional<QString> customerId, double amount,
                                         QString paymentName);
    [[nodiscard]] Task<VoucherCreation> createVoucher(VoucherSale sale);

    /// The voucher, when one with that code exists and is unclaimed; otherwise it has said why.
    [[nodiscard]] Task<std::optional<Voucher>> checkVoucher(QString code);
    /// For `amount`, in cents. A refusal, whether as an error status or as "status" false, is no
    /// claim.
    [[nodiscard]] Task<VoucherClaim> claimVoucher(QString code, double amount, Voucher voucher,
                                                  std::optional<QString> customerId);

signals:
    void vouchersChanged();

private:
    [[nodiscard]] QString newCode() const;

    DatabaseController& m_db;
    SyncController& m_backOffice;
    Prompts& m_prompts;
    std::vector<Voucher> m_vouchers;
    int m_lastLoad = 0;
};

} // namespace vanu
