// A customer's vouchers as cards, each with a copy and a print button.
#pragma once

#include "services/backoffice/voucher.h"
#include "ui/list_view.h"

namespace vanu {

class VoucherController;

/// Shows the controller's list, and follows it.
class VoucherCards : public ui::ListOf<Voucher> {
public:
    explicit VoucherCards(VoucherController& vouchers);

    /// A tap on a card, away from its buttons.
    void onPick(ui::Handler<Voucher> handler) { m_pick = std::move(handler); }

    /// In the coordinates of `viewport()`.
    [[nodiscard]] QRect copyArea(int index) const;
    [[nodiscard]] QRect printArea(int index) const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint m_released;
    ui::Handler<Voucher> m_pick;
};

/// "Used" or "unused", the date as the back office wrote it, and the stored customer's name.
[[nodiscard]] QStringList voucherLines(const Voucher& voucher);

} // namespace vanu
