#include "services/customers/coupon_choice.h"

#include <algorithm>

namespace vanu {

CouponChoice::CouponChoice(std::vector<CouponData> offered) : m_offered(std::move(offered))
{
    setCode({});
}

void CouponChoice::setCode(const QString& typed)
{
    const QString code = typed.trimmed().toLower();
    std::vector<CouponData> coupons;
    std::ranges::copy_if(m_offered, std::back_inserter(coupons), [&](const CouponData& coupon) {
        return code.isEmpty() ? coupon.isExposed == 1 : coupon.code.toLower() == code;
    });
    show(std::move(coupons));
}

void CouponChoice::show(std::vector<CouponData> coupons)
{
    m_shown = std::move(coupons);
    if (m_shown.size() == 1)
        m_selected = m_shown.front();
}

} // namespace vanu
