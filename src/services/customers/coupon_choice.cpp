/*
 * Narrows the offered coupons to those on show and keeps the selection. Each code filters the full
 * offer again, not the list shown before. A filter that leaves one coupon selects it, so the
 * selection can outlast its list, and it is held against the code once more before it is applied.
 */
#include "services/customers/coupon_choice.h"

#include <algorithm>

namespace vanu {

CouponChoice::CouponChoice(std::vector<CouponData> offered) : m_offered(std::move(offered))
{
    // Shows the exposed coupons from the start, which already selects one that stands alone.
    setCode({});
}

void CouponChoice::setCode(const QString& typed)
{
    m_code = typed.trimmed().toLower();
    std::vector<CouponData> coupons;
    std::ranges::copy_if(m_offered, std::back_inserter(coupons), [&](const CouponData& coupon) {
        return m_code.isEmpty() ? coupon.isExposed == 1 : coupon.code.toLower() == m_code;
    });
    show(std::move(coupons));
}

std::optional<CouponData> CouponChoice::applied() const
{
    // A coupon chosen before is not what a customer means who has typed another code since.
    if (!m_code.isEmpty() && (!m_selected || m_selected->code.toLower() != m_code))
        return std::nullopt;
    return m_selected;
}

bool CouponChoice::isUnknownCode() const
{
    return !m_code.isEmpty() && m_shown.empty();
}

void CouponChoice::show(std::vector<CouponData> coupons)
{
    m_shown = std::move(coupons);
    if (m_shown.size() == 1)
        m_selected = m_shown.front();
}

} // namespace vanu
