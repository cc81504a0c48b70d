#include "model/promotion_rules_object.h"

namespace vanu {

const RecordType& PromotionRulesObject::recordType()
{
    using Record = PromotionRulesObject;
    static const RecordType type{
        .entity = {.name = "PromotionRulesObject",
                   .id = 31,
                   .uid = 1011431573237341738,
                   .lastPropertyId = 11,
                   .lastPropertyUid = 3766956402000811621},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, productId, "product_id"),
                VANU_FIELD(10, productIds, "product_ids"),
                VANU_FIELD(3, promoId, "promo_id"),
                VANU_FIELD(4, quantity, "quantity"),
                VANU_FIELD(notStored, createdAt, "created_at"),
                VANU_FIELD(notStored, updatedAt, "updated_at"),
                VANU_FIELD(5, userId, "user_id"),
                VANU_FIELD(6, startdate, "startdate").readAs(conversion::epochOfDateText),
                VANU_FIELD(7, enddate, "enddate").readAs(conversion::epochOfDateText),
                VANU_FIELD(8, isInactive, "is_inactive"),
                VANU_FIELD(9, isDelete, "is_delete"),
                VANU_FIELD(11, singleItemValidated),
            },
        .indexes = {"promoId"},
    };
    return type;
}

} // namespace vanu
