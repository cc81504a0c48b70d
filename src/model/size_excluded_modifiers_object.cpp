#include "model/size_excluded_modifiers_object.h"

namespace vanu {

const RecordType& SizeExcludedModifiersObject::recordType()
{
    using Record = SizeExcludedModifiersObject;
    static const RecordType type{
        .entity = {.name = "SizeExcludedModifiersObject",
                   .id = 44,
                   .uid = 5905150082585339442,
                   .lastPropertyId = 8,
                   .lastPropertyUid = 3041759065993433444},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(3, productId, "product_id"),
                VANU_FIELD(4, sizeId, "size_id"),
                VANU_FIELD(5, modfierId, "modfier_id"),
                VANU_FIELD(6, isDelete, "is_delete"),
                VANU_FIELD(7, createdAt, "created_at"),
                VANU_FIELD(8, updatedAt, "updated_at"),
            },
        .indexes = {"sizeId"},
    };
    return type;
}

} // namespace vanu
