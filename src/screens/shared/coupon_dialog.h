// The kiosk customer's coupon chooser: a listed coupon, or one found by its code.
#pragma once

#include "services/customers/coupon_choice.h"
#include "ui/dialog.h"

namespace vanu {

namespace ui {
class Label;
class TextField;
template <typename T>
class ListOf;
} // namespace ui

/// Gives the chosen coupon, or nothing. It checks no order value and computes no discount.
class CouponDialog : public ui::DialogOf<CouponData> {
public:
    explicit CouponDialog(std::vector<CouponData> offered);

private:
    void showCoupons();
    void apply();

    CouponChoice m_choice;
    void typed(const QString& text);

    ui::TextField* m_code;
    ui::ListOf<CouponData>* m_cards;
    /// Says that a typed code is none of the coupons'.
    ui::Label* m_notice;
};

} // namespace vanu
