#include "services/backoffice/coupon.h"

#include "services/backoffice/envelope.h"

namespace vanu {

CouponRules CouponRules::fromJson(const Json& json)
{
    const JsonReader reader(json, "CouponRules");
    return {
        .type = reader.required<QString>("type"),
        .applicableFor = reader.required<QString>("APPLICABLE_FOR"),
        .maxOrderValue = reader.required<int>("MAX_ORDER_VALUE"),
        .minOrderValue = reader.required<int>("MIN_ORDER_VALUE"),
    };
}

CouponResult CouponResult::fromJson(const Json& json)
{
    const JsonReader reader(json, "CouponResult");
    return {
        .type = reader.required<QString>("type"),
        .discount = reader.required<int>("DISCOUNT"),
        .maxDiscountValue = reader.required<int>("MAX_DISCOUNT_VALUE"),
    };
}

CouponData CouponData::fromJson(const Json& json)
{
    const JsonReader reader(json, "CouponData");
    return {
        .id = reader.required<qint64>("id"),
        .name = reader.required<QString>("name"),
        .description = reader.required<QString>("description"),
        .code = reader.required<QString>("code"),
        .rules = CouponRules::fromJson(reader.object("rules")),
        .result = CouponResult::fromJson(reader.object("result")),
        .isExposed = reader.required<int>("is_exposed"),
        .isDelete = reader.required<int>("is_delete"),
        .userId = reader.required<qint64>("user_id"),
        .createdAt = reader.required<QString>("created_at"),
        .updatedAt = reader.required<QString>("updated_at"),
        .isKiosk = reader.required<int>("is_kiosk"),
    };
}

CouponRoot CouponRoot::fromJson(const Json& json)
{
    const JsonReader reader(json, "CouponRoot");
    return {
        .data = readEach<CouponData>(reader.list("data")),
        .status = reader.required<bool>("status"),
    };
}

} // namespace vanu
