/*
 * Describes the link between a menu category and a modifier category, and gives callers the same
 * description on each call.
 */
#include "model/product_modifier_object.h"

namespace vanu {

const RecordType& ProductModifierObject::recordType()
{
    using Record = ProductModifierObject;
    // Since productId holds a category's catId, the index on it finds links by menu category.
    // Looking up a product's own id there would match unrelated rows or none.
    static const RecordType type{
        .entity = {.name = "ProductModifierObject",
                   .id = 24,
                   .uid = 4943881850894676612,
                   .lastPropertyId = 8,
                   .lastPropertyUid = 7053850709402904867},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(3, productId, "product_id"),
                VANU_FIELD(4, modifierscategoriesId, "modifierscategories_id"),
                VANU_FIELD(5, forcedCount, "forced_count"),
                VANU_FIELD(6, createdAt, "created_at"),
                VANU_FIELD(7, updatedAt, "updated_at"),
                VANU_FIELD(8, isDelete, "is_delete"),
            },
        .indexes = {"productId"},
    };
    return type;
}

} // namespace vanu
