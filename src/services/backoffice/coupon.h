// The kiosk's coupons as the back office returns them. Reading is strict and throws JsonError.
#pragma once

#include "base/json.h"

#include <vector>

namespace vanu {

/// When a coupon applies. The bounds are in whole currency units.
struct CouponRules {
    QString type;
    QString applicableFor;
    int maxOrderValue = 0;
    int minOrderValue = 0;

    [[nodiscard]] static CouponRules fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
};

/// What a coupon gives. The discount is a percentage.
struct CouponResult {
    QString type;
    int discount = 0;
    int maxDiscountValue = 0;

    [[nodiscard]] static CouponResult fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
};

struct CouponData {
    qint64 id = 0;
    QString name;
    QString description;
    QString code;
    CouponRules rules;
    CouponResult result;
    int isExposed = 0;
    int isDelete = 0;
    qint64 userId = 0;
    QString createdAt;
    QString updatedAt;
    int isKiosk = 0;

    [[nodiscard]] static CouponData fromJson(const Json& json);
    /// With "items" null, as the back office has it for a kiosk.
    [[nodiscard]] Json toJson() const;
};

struct CouponRoot {
    std::vector<CouponData> data;
    bool status = false;

    [[nodiscard]] static CouponRoot fromJson(const Json& json);
};

} // namespace vanu
