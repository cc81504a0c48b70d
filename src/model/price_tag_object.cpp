/*
 * Ties the members of PriceTagObject to their property numbers and outside names in one
 * description that callers share.
 */
#include "model/price_tag_object.h"

namespace vanu {

const RecordType& PriceTagObject::recordType()
{
    using Record = PriceTagObject;
    // Number 8, given as lastPropertyId, is the highest one in the list. tagPrice is a whole
    // number here, unlike the double price of ProductPriceTagObject.
    static const RecordType type{
        .entity = {.name = "PriceTagObject",
                   .id = 15,
                   .uid = 2538864734245789130,
                   .lastPropertyId = 8,
                   .lastPropertyUid = 121643426019063545},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(3, tagName, "tag_name"),
                VANU_FIELD(4, tagPrice, "tag_price"),
                VANU_FIELD(5, productId, "product_id"),
                VANU_FIELD(6, isDelete, "is_delete"),
                VANU_FIELD(7, createdAt, "created_at"),
                VANU_FIELD(8, updatedAt, "updated_at"),
            },
    };
    return type;
}

} // namespace vanu
