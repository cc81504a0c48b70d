/*
 * Describes a product's tag as five numbered fields with an index on the product, built once and
 * shared.
 */
#include "model/product_tag_object.h"

namespace vanu {

const RecordType& ProductTagObject::recordType()
{
    using Record = ProductTagObject;
    // The record's own id is number 2 here, after productId, so programId() marks it and not its
    // position.
    static const RecordType type{
        .entity = {.name = "ProductTagObject",
                   .id = 39,
                   .uid = 3021252550467548103,
                   .lastPropertyId = 5,
                   .lastPropertyUid = 4105473153285853725},
        .fields =
            {
                VANU_FIELD(1, productId, "product_id"),
                VANU_FIELD(2, id, "id").programId(),
                VANU_FIELD(3, tag, "tag"),
                VANU_FIELD(4, userId, "user_id"),
                VANU_FIELD(5, isDelete, "is_delete").orElse(0),
            },
        .indexes = {"productId"},
    };
    return type;
}

} // namespace vanu
