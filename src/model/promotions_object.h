// A price rule for cart lines. Its rule lines say which products it needs.
#pragma once

#include "model/record.h"

namespace vanu {

/// The kinds of promotion.
namespace promoTypes {
inline constexpr char fixedDiscount[] = "FIXED_DISCOUNT";
inline constexpr char percentageDiscount[] = "PERCENTAGE_DISCOUNT";
inline constexpr char comboOff[] = "COMBO_OFF";
inline constexpr char groupedDiscount[] = "GROUPED_DISCOUNT";
inline constexpr char groupSelectFixedPrice[] = "GROUP_SELECT_FIXED_PRICE";
inline constexpr char comboFree[] = "COMBO_FREE";
inline constexpr char buyNGetMFree[] = "BUY_N_GET_M_FREE";
} // namespace promoTypes

struct PromotionsObject {
    qint64 id = 0;
    qint64 userId = 0;
    QString promoName;
    std::optional<QString> description;
    /// Epoch milliseconds, like the end.
    qint64 startdate = 0;
    qint64 enddate = 0;
    int isInactive = 0;
    int isDelete = 0;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    QString promoType;
    /// A number, except that a fixed-price selection has the JSON {"count", "price"} and the two
    /// kinds with free products a JSON list of {"quantity", "productid"}.
    QString ruleClause;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
