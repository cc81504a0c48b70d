/*
 * Holds a cart's coupon state; a change of the cart drops the selection and puts off the next
 * offer through one timer.
 */
#include "services/kiosk/kiosk_coupons.h"

#include "services/kiosk/kiosk_order.h"

namespace vanu {

void KioskCoupons::filter(double total)
{
    m_eligible = eligibleCoupons(m_all, total);
}

void KioskCoupons::select(CouponData coupon)
{
    m_selected = std::move(coupon);
    m_applied = true;
}

void KioskCoupons::bounce(std::function<void()> offer)
{
    m_selected.reset();
    m_timer.startOnce(1s, std::move(offer));
}

} // namespace vanu
