/*
 * Describes the link between a product and a modifier category as seven numbered fields, with an
 * index on the product.
 */
#include "model/pro_modi_cat_object.h"

namespace vanu {

const RecordType& ProModiCatObject::recordType()
{
    using Record = ProModiCatObject;
    // The index is given by member name, productId, not by the outside name product_id. Both dates
    // are QDateTime here, where ProductModifierObject has QString.
    static const RecordType type{
        .entity = {.name = "ProModiCatObject",
                   .id = 25,
                   .uid = 1631687741711801885,
                   .lastPropertyId = 7,
                   .lastPropertyUid = 7692041866682957513},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(3, productId, "product_id"),
                VANU_FIELD(4, modfiercatId, "modfiercat_id"),
                VANU_FIELD(5, isDelete, "is_delete"),
                VANU_FIELD(6, createdAt, "created_at"),
                VANU_FIELD(7, updatedAt, "updated_at"),
            },
        .indexes = {"productId"},
    };
    return type;
}

} // namespace vanu
