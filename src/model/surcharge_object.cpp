#include "model/surcharge_object.h"

namespace vanu {

const RecordType& SurchargeObject::recordType()
{
    using Record = SurchargeObject;
    static const RecordType type{
        .entity = {.name = "SurchargeObject", .id = -3534135873017719410},
        .fields =
            {
                VANU_FIELD(unnumbered, idn).storeId(),
                VANU_FIELD(2, id, "id").uniqueReplacing({.id = -3268401673993471357}),
                VANU_FIELD(5, label, "label"),
                VANU_FIELD(8, value, "value"),
                VANU_FIELD(7, userId, "user_id"),
                VANU_FIELD(4, isDelete, "is_delete"),
                VANU_FIELD(1, createdAt, "created_at"),
                VANU_FIELD(6, updatedAt, "updated_at"),
                VANU_FIELD(3, isAutomatic, "is_automatic"),
                VANU_FIELD(0, activeDays, "active_days"),
            },
    };
    return type;
}

} // namespace vanu
