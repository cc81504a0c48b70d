#include "model/products_combo_object.h"

namespace vanu {

const RecordType& ProductsComboObject::recordType()
{
    using Record = ProductsComboObject;
    static const RecordType type{
        .entity = {.name = "ProductsComboObject",
                   .id = 49,
                   .uid = 4132173853993302764,
                   .lastPropertyId = 7,
                   .lastPropertyUid = 1004609311339015026},
        .fields =
            {
                VANU_FIELD(1, id, "id").storeId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(3, comboId, "combo_id"),
                VANU_FIELD(4, productId, "product_id"),
                VANU_FIELD(5, isDelete, "is_delete"),
                VANU_FIELD(6, createdAt, "created_at"),
                VANU_FIELD(7, updatedAt, "updated_at"),
            },
        .indexes = {"productId"},
    };
    return type;
}

} // namespace vanu
