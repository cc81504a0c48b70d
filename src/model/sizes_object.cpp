#include "model/sizes_object.h"

namespace vanu {

const RecordType& SizesObject::recordType()
{
    using Record = SizesObject;
    static const RecordType type{
        .entity = {.name = "SizesObject",
                   .id = 13,
                   .uid = 2846714638708335238,
                   .lastPropertyId = 9,
                   .lastPropertyUid = 5126127832591502966},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, productId, "product_id"),
                VANU_FIELD(3, sizeName, "size_name"),
                VANU_FIELD(4, sizeAmount, "size_amount"),
                VANU_FIELD(5, createdAt, "created_at"),
                VANU_FIELD(6, updatedAt, "updated_at"),
                VANU_FIELD(7, userId, "user_id"),
                VANU_FIELD(8, multiplier, "multiplier"),
                VANU_FIELD(9, is_delete, "is_delete"),
            },
        .indexes = {"productId"},
    };
    return type;
}

} // namespace vanu
