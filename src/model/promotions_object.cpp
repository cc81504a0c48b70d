#include "model/promotions_object.h"

namespace vanu {

const RecordType& PromotionsObject::recordType()
{
    using Record = PromotionsObject;
    static const RecordType type{
        .entity = {.name = "PromotionsObject",
                   .id = 30,
                   .uid = 6158639068090944858,
                   .lastPropertyId = 12,
                   .lastPropertyUid = 843844683497823118},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(3, promoName, "promo_name"),
                VANU_FIELD(4, description, "description"),
                VANU_FIELD(5, startdate, "startdate").readAs(conversion::epochOfDateText),
                VANU_FIELD(6, enddate, "enddate").readAs(conversion::epochOfDateText),
                VANU_FIELD(7, isInactive, "is_inactive"),
                VANU_FIELD(8, isDelete, "is_delete"),
                VANU_FIELD(9, createdAt, "created_at"),
                VANU_FIELD(10, updatedAt, "updated_at"),
                VANU_FIELD(11, promoType, "promo_type"),
                VANU_FIELD(12, ruleClause, "rule_clause"),
            },
    };
    return type;
}

} // namespace vanu
