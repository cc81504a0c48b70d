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

Json CouponRules::toJson() const
{
    return {{"type", type},
            {"APPLICABLE_FOR", applicableFor},
            {"MAX_ORDER_VALUE", maxOrderValue},
            {"MIN_ORDER_VALUE", minOrderValue}};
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

Json CouponResult::toJson() const
{
    return {{"type", type}, {"DISCOUNT", discount}, {"MAX_DISCOUNT_VALUE", maxDiscountValue}};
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

Json CouponData::toJson() const
{
    return {{"id", id},
            {"name", name},
            {"description", description},
            {"code", code},
            {"rules", rules.toJson()},
            {"result", result.toJson()},
            {"is_exposed", isExposed},
            {"is_delete", isDelete},
            {"user_id", userId},
            {"created_at", createdAt},
            {"updated_at", updatedAt},
            {"items", nullptr},
            {"is_kiosk", isKiosk}};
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
