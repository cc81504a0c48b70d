/*
 * Describes the link between a product and a single modifier, with its fields, their outside names
 * and an index on the product, as one object built on first use.
 */
#include "model/product_modifier_direct_mapping_object.h"

namespace vanu {

const RecordType& ProductModifierDirectMappingObject::recordType()
{
    using Record = ProductModifierDirectMappingObject;
    // modCatId has the highest number, 8, matching lastPropertyId. The outside names keep the
    // spelling "modfier", and correcting it on one side only would break the match.
    static const RecordType type{
        .entity = {.name = "ProductModifierDirectMappingObject",
                   .id = 43,
                   .uid = 171892697264361710,
                   .lastPropertyId = 8,
                   .lastPropertyUid = 7538776887618987673},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(3, productId, "product_id"),
                VANU_FIELD(4, modfierId, "modfier_id"),
                VANU_FIELD(5, isDelete, "is_delete"),
                VANU_FIELD(6, createdAt, "created_at"),
                VANU_FIELD(7, updatedAt, "updated_at"),
                VANU_FIELD(8, modCatId, "mod_cat_id"),
            },
        .indexes = {"productId"},
    };
    return type;
}

} // namespace vanu
