/*
 * Describes a combo's group of choices for storage and for its outside keys, indexed by the combo
 * it belongs to.
 */
#include "model/combo_group_object.h"

namespace vanu {

const RecordType& ComboGroupObject::recordType()
{
    using Record = ComboGroupObject;
    // Here the numbers run from 1 to 10 in list order, and the last equals lastPropertyId. The
    // index names the member comboId as it is spelled in the struct, so renaming the member means
    // changing that text too.
    static const RecordType type{
        .entity = {.name = "ComboGroupObject",
                   .id = 32,
                   .uid = 548964099572353530,
                   .lastPropertyId = 10,
                   .lastPropertyUid = 2246625690592586815},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, comboId, "combo_id"),
                VANU_FIELD(3, min, "min"),
                VANU_FIELD(4, max, "max"),
                VANU_FIELD(5, isDelete, "is_delete"),
                VANU_FIELD(6, allowSame, "allow_same"),
                VANU_FIELD(7, createdAt, "created_at"),
                VANU_FIELD(8, updatedAt, "updated_at"),
                VANU_FIELD(9, groupName, "group_name"),
                VANU_FIELD(10, userId, "user_id"),
            },
        .indexes = {"comboId"},
    };
    return type;
}

} // namespace vanu
