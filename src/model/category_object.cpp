/*
 * Ties the members of a category to their stored numbers and their outside keys in one table,
 * which callers get by reference.
 */
#include "model/category_object.h"

namespace vanu {

// The local name Record is there for VANU_FIELD, which is handed bare member names.
const RecordType& CategoryObject::recordType()
{
    using Record = CategoryObject;
    // The list does not run in number order: is_online has 14 but follows inactive with 16, so a
    // field keeps its number when its line is moved. No field has 9, and the highest number, 19,
    // equals lastPropertyId. The index goes by the member name catId, not by the key cat_id.
    static const RecordType type{
        .entity = {.name = "CategoryObject",
                   .id = 4,
                   .uid = 8133863592563792158,
                   .lastPropertyId = 19,
                   .lastPropertyUid = 3424106530464153431},
        .fields =
            {
                VANU_FIELD(1, id, "id").storeId().notRead(),
                VANU_FIELD(2, catId, "cat_id"),
                VANU_FIELD(3, userId, "user_id"),
                VANU_FIELD(4, catName, "cat_name"),
                VANU_FIELD(5, catDescription, "cat_description"),
                VANU_FIELD(6, color, "color"),
                VANU_FIELD(7, isDelete, "is_delete"),
                VANU_FIELD(8, createdAt, "created_at"),
                VANU_FIELD(9, updatedAt, "updated_at"),
                VANU_FIELD(notStored, icons, "icons"),
                VANU_FIELD(10, position, "position"),
                VANU_FIELD(11, image, "image"),
                VANU_FIELD(12, associatedCategory, "associatedCategory"),
                VANU_FIELD(13, hideFromMenu, "hide_from_menu"),
                VANU_FIELD(15, is_pos, "is_pos"),
                VANU_FIELD(19, is_sync, "is_sync").syncFlag(),
                VANU_FIELD(16, inactive, "inactive").orElse(0),
                VANU_FIELD(14, is_online),
                VANU_FIELD(17, inactive_reason),
                VANU_FIELD(18, show_only),
                VANU_FIELD(unnumbered, revision).revision(),
            },
        .indexes = {"catId"},
    };
    return type;
}

} // namespace vanu
