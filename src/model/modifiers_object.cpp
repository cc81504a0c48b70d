/*
 * Describes a modifier as one entity with its fields, their outside names, their fallbacks and the
 * index on its group.
 */
#include "model/modifiers_object.h"

namespace vanu {

const RecordType& ModifiersObject::recordType()
{
    using Record = ModifiersObject;
    // `kioskCount` stays out of storage and sending by being left out of this list. `position` is
    // text here, so its fallback is "0" and not a number as in the category. No field has number
    // 15: the numbers are written out, so a gap does not shift `imageId` from 16. `revision` has
    // neither a number nor an outside name.
    static const RecordType type{
        .entity = {.name = "ModifiersObject",
                   .id = 12,
                   .uid = 5293372657277096594,
                   .lastPropertyId = 16,
                   .lastPropertyUid = 4663871915165641664},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(3, modifiersCategoryId, "modifiers_category_id"),
                VANU_FIELD(4, modifiersName, "modifiers_name"),
                VANU_FIELD(5, price, "price"),
                VANU_FIELD(6, cost, "cost").orElse(0.0),
                VANU_FIELD(7, plus, "plus"),
                VANU_FIELD(8, isDelete, "is_delete"),
                VANU_FIELD(9, createdAt, "created_at"),
                VANU_FIELD(10, updatedAt, "updated_at"),
                VANU_FIELD(11, position, "position").orElse("0"),
                VANU_FIELD(12, hideOnline, "hide_online"),
                VANU_FIELD(13, is_sync, "is_sync").orElse(1).syncFlag(),
                VANU_FIELD(14, preselect, "preselect"),
                VANU_FIELD(16, imageId, "image_id"),
                VANU_FIELD(unnumbered, revision).revision(),
            },
        .indexes = {"modifiersCategoryId"},
    };
    return type;
}

} // namespace vanu
