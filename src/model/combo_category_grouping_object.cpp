/*
 * Lays out the stored form of a combo heading, with fallback values for three of its fields.
 */
#include "model/combo_category_grouping_object.h"

namespace vanu {

const RecordType& ComboCategoryGroupingObject::recordType()
{
    using Record = ComboCategoryGroupingObject;
    // The fallbacks 1, empty text and 1 repeat the initial values of is_active, image and position
    // in the struct, so a change to one belongs in both places. These three have the numbers 8, 7
    // and 9 but stand among lower ones.
    static const RecordType type{
        .entity = {.name = "ComboCategoryGroupingObject",
                   .id = 34,
                   .uid = 6609521633939815728,
                   .lastPropertyId = 9,
                   .lastPropertyUid = 9134733738171863324},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(3, catName, "cat_name"),
                VANU_FIELD(8, is_active, "is_active").orElse(1),
                VANU_FIELD(7, image, "image").orElse(""),
                VANU_FIELD(4, isDelete, "is_delete"),
                VANU_FIELD(9, position, "position").orElse(1),
                VANU_FIELD(5, createdAt, "created_at"),
                VANU_FIELD(6, updatedAt, "updated_at"),
            },
    };
    return type;
}

} // namespace vanu
