/*
 * Describes the direct link between a combo and a product, with its limits and extra price, as a
 * stored record.
 */
#include "model/combo_product_mapping_object.h"

namespace vanu {

const RecordType& ComboProductMappingObject::recordType()
{
    using Record = ComboProductMappingObject;
    // Numbers 1 to 11 follow the list order without a gap, up to lastPropertyId. The extra price
    // is an optional whole number here, while ComboGroupProductObject has a double under the same
    // key, so the two members are not interchangeable.
    static const RecordType type{
        .entity = {.name = "ComboProductMappingObject",
                   .id = 28,
                   .uid = 5768086816203123880,
                   .lastPropertyId = 11,
                   .lastPropertyUid = 5011821941834280521},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(3, comboId, "combo_id"),
                VANU_FIELD(4, productId, "product_id"),
                VANU_FIELD(5, min, "min"),
                VANU_FIELD(6, max, "max"),
                VANU_FIELD(7, isDelete, "is_delete"),
                VANU_FIELD(8, createdAt, "created_at"),
                VANU_FIELD(9, updatedAt, "updated_at"),
                VANU_FIELD(10, allowSame, "allow_same"),
                VANU_FIELD(11, extraPrice, "extra_price"),
            },
    };
    // The table is built on the first call and lives until the program ends, so the reference
    // stays valid.
    return type;
}

} // namespace vanu
