/*
 * Builds the single description of PaymentTypeObject on first call and hands out the same one
 * afterwards, pairing each member with its property number and outside name.
 */
#include "model/payment_type_object.h"

namespace vanu {

const RecordType& PaymentTypeObject::recordType()
{
    using Record = PaymentTypeObject;
    // isPos falls back to 1, which is also the struct's own default, so the two values have to
    // change together.
    static const RecordType type{
        .entity = {.name = "PaymentTypeObject",
                   .id = 14,
                   .uid = 223276237264318961,
                   .lastPropertyId = 8,
                   .lastPropertyUid = 1957027203108328185},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(3, name, "name"),
                VANU_FIELD(4, color, "color"),
                VANU_FIELD(5, isDelete, "is_delete"),
                VANU_FIELD(6, createdAt, "created_at"),
                VANU_FIELD(7, updatedAt, "updated_at"),
                VANU_FIELD(8, isPos, "is_pos").orElse(1),
            },
    };
    return type;
}

} // namespace vanu
