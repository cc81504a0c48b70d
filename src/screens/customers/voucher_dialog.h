// Asking for a voucher's code: typed, scanned from its barcode, or picked from a customer's.
#pragma once

#include "screens/shared/routes.h"
#include "ui/dialog.h"

namespace vanu {

namespace ui {
class TextField;
}

/// Gives the code as entered; an empty text when nothing was.
class VoucherDialog : public ui::DialogOf<QString> {
public:
    VoucherDialog();

protected:
    void opened() override;

private:
    [[nodiscard]] Task<> searchByCustomer();

    ui::TextField* m_entry;
};

/// A scanned UPC-A number is the code and its check digit. A shorter entry stays as it is.
[[nodiscard]] QString voucherCodeOf(const QString& entry);

/// Pays part or all of a ticket with a voucher, and leaves the payment screen once it is paid.
class RedeemVoucher : public ui::Dialog {
public:
    explicit RedeemVoucher(const RedeemVoucherRoute& route);

protected:
    void opened() override;

private:
    [[nodiscard]] Task<> getVoucherCode();

    QString m_ticketId;
};

} // namespace vanu
