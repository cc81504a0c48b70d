// The kiosk cart: the customer's lines and combos, changes to them, one coupon, and checkout.
#pragma once

#include "services/kiosk/kiosk_coupons.h"
#include "services/kiosk/kiosk_order.h"
#include "ui/page.h"

namespace vanu {

namespace ui {
class Button;
class Label;
} // namespace ui

class KioskCart : public ui::Page {
public:
    /// Works on the menu's own order.
    explicit KioskCart(std::shared_ptr<KioskOrder> order);

protected:
    void opened() override;
    void closed() override;

private:
    void showLines();
    QWidget* lineTile(int index, bool controls);
    QWidget* comboTile(const CartEntry& entry);
    /// The coupon goes, and is offered again a second after the last change.
    void couponBounce();
    Task<> getCoupons();
    Task<> selectCoupon(bool applied);
    Task<> changeLine(int index);
    Task<> changeCombo(CartEntry entry);
    Task<> pay();

    std::shared_ptr<KioskOrder> m_order;
    KioskCoupons m_coupons;
    bool m_suggestionsOffered = false;
    std::optional<int> m_bufferMinutes;
    QWidget* m_list;
    ui::Button* m_couponCode;
    ui::Label* m_before;
    ui::Label* m_after;
    ui::Button* m_pay;
};

} // namespace vanu
