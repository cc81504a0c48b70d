/*
 * Describes a product's price under a price tag as five numbered fields and one index, shared by
 * all callers.
 */
#include "model/product_price_tag_object.h"

namespace vanu {

const RecordType& ProductPriceTagObject::recordType()
{
    using Record = ProductPriceTagObject;
    // The index is a single entry naming two members, price tag first, not two separate indexes.
    // The highest number listed is 5, below lastPropertyId.
    static const RecordType type{
        .entity = {.name = "ProductPriceTagObject",
                   .id = 21,
                   .uid = 7065157235975611287,
                   .lastPropertyId = 7,
                   .lastPropertyUid = 4112923431651334637},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(3, productId, "product_id"),
                VANU_FIELD(4, pricetagsId, "pricetags_id"),
                VANU_FIELD(5, price, "price"),
            },
        .indexes = {"pricetagsId, productId"},
    };
    return type;
}

} // namespace vanu
