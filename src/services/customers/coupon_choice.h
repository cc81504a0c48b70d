// Which of the offered coupons a kiosk customer sees, and which one "Apply" gives.
#pragma once

#include "services/backoffice/coupon.h"

#include <optional>

namespace vanu {

/// The openly listed coupons, until a code is typed; then those with that code, listed or not.
class CouponChoice {
public:
    explicit CouponChoice(std::vector<CouponData> offered);

    /// Compared without case, and without blanks around the typed text.
    void setCode(const QString& typed);
    /// Tapping a card.
    void choose(const CouponData& coupon) { m_selected = coupon; }

    [[nodiscard]] const std::vector<CouponData>& shown() const { return m_shown; }
    /// The last coupon that was the only one shown, or the one tapped. Typing does not clear it.
    [[nodiscard]] const std::optional<CouponData>& selected() const { return m_selected; }
    /// What "Apply" gives: the selection, unless a code is typed that it does not have.
    [[nodiscard]] std::optional<CouponData> applied() const;
    /// A code is typed that none of the offered coupons has.
    [[nodiscard]] bool isUnknownCode() const;

private:
    void show(std::vector<CouponData> coupons);

    std::vector<CouponData> m_offered;
    /// As compared: lower case, without blanks around it.
    QString m_code;
    std::vector<CouponData> m_shown;
    std::optional<CouponData> m_selected;
};

} // namespace vanu
