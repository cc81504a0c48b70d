/*
 * Describes a modifier category as a numbered entity whose fields tie each member to a number and,
 * for most, an outside name.
 */
#include "model/modifier_category_object.h"

namespace vanu {

const RecordType& ModifierCategoryObject::recordType()
{
    using Record = ModifierCategoryObject;
    // Both `id` and `modicatId` come from the outside name `modicat_id`; `id` is marked as not
    // written, so `modicatId` alone accounts for that name on the way out. `drawerOpen` has a
    // number but no outside name. The index is spelled as the member, in a string that the
    // compiler does not check when the member is renamed.
    static const RecordType type{
        .entity = {.name = "ModifierCategoryObject",
                   .id = 22,
                   .uid = 5989099129719252555,
                   .lastPropertyId = 14,
                   .lastPropertyUid = 1468821649455040105},
        .fields =
            {
                VANU_FIELD(1, id, "modicat_id").programId().notWritten(),
                VANU_FIELD(2, modicatId, "modicat_id"),
                VANU_FIELD(3, userId, "user_id"),
                VANU_FIELD(4, modifierscategoriesName, "modifierscategories_name"),
                VANU_FIELD(5, isDelete, "is_delete"),
                VANU_FIELD(6, createdAt, "created_at"),
                VANU_FIELD(7, updatedAt, "updated_at"),
                VANU_FIELD(8, position, "position").orElse(0),
                VANU_FIELD(9, minModifier, "min_modifier"),
                VANU_FIELD(10, maxModifier, "max_modifier"),
                VANU_FIELD(11, allowSame, "allow_same"),
                VANU_FIELD(12, isMandatory, "is_mandatory"),
                VANU_FIELD(13, hideOnline, "hide_online"),
                VANU_FIELD(14, drawerOpen),
            },
        .indexes = {"modicatId"},
    };
    return type;
}

} // namespace vanu
