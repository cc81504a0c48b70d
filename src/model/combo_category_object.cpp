/*
 * Keeps the stored layout of a combo's category limits described, field by field.
 */
#include "model/combo_category_object.h"

namespace vanu {

const RecordType& ComboCategoryObject::recordType()
{
    using Record = ComboCategoryObject;
    // The numbers jump from 2 to 12: comboId, catId, min and max have 12 to 15, and allowSame has
    // 16, which is also lastPropertyId. No field has 3 to 6, 10 or 11, so a number cannot be
    // worked out from a line's place.
    static const RecordType type{
        .entity = {.name = "ComboCategoryObject",
                   .id = 27,
                   .uid = 8952112221325499501,
                   .lastPropertyId = 16,
                   .lastPropertyUid = 4453623367179340352},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(12, comboId, "combo_id"),
                VANU_FIELD(13, catId, "cat_id"),
                VANU_FIELD(14, min, "min"),
                VANU_FIELD(15, max, "max"),
                VANU_FIELD(7, isDelete, "is_delete"),
                VANU_FIELD(8, createdAt, "created_at"),
                VANU_FIELD(9, updatedAt, "updated_at"),
                VANU_FIELD(16, allowSame, "allow_same"),
            },
    };
    return type;
}

} // namespace vanu
