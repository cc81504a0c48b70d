// The coupon of a kiosk cart: the coupons on offer, the one taken, and the reset after a change.
#pragma once

#include "base/clock.h"
#include "services/backoffice/coupon.h"

namespace vanu {

class KioskCoupons {
public:
    void setCoupons(std::vector<CouponData> coupons) { m_all = std::move(coupons); }
    /// Those that the total before any coupon allows.
    void filter(double total);
    [[nodiscard]] const std::vector<CouponData>& eligible() const { return m_eligible; }

    [[nodiscard]] const std::optional<CouponData>& selected() const { return m_selected; }
    /// The selected coupon's percentage, 0 without one.
    [[nodiscard]] int percent() const { return m_selected ? m_selected->result.discount : 0; }
    void select(CouponData coupon);
    /// Set once a coupon was taken; "Coupon Code ? " clears it.
    [[nodiscard]] bool isApplied() const { return m_applied; }
    void clearApplied() { m_applied = false; }

    /// After any change of the cart: the coupon goes now, and `offer` runs a second after the last
    /// change of a burst.
    void bounce(std::function<void()> offer);
    /// Checkout has started, or the cart has closed.
    void stop() { m_timer.stop(); }

private:
    std::vector<CouponData> m_all;
    std::vector<CouponData> m_eligible;
    std::optional<CouponData> m_selected;
    bool m_applied = false;
    Timer m_timer;
};

} // namespace vanu
