/*
 * Maps a product offered in a combo group to its stored fields and outside keys, with an index on
 * the group.
 */
#include "model/combo_group_product_object.h"

namespace vanu {

const RecordType& ComboGroupProductObject::recordType()
{
    using Record = ComboGroupProductObject;
    // Both timestamps have a key but no number, as they are not stored. The numbers go from 6 to
    // 8, with none at 7. The member extraPricee is spelled unlike its key extra_price, so neither
    // can be derived from the other.
    static const RecordType type{
        .entity = {.name = "ComboGroupProductObject",
                   .id = 33,
                   .uid = 1445259023300980781,
                   .lastPropertyId = 8,
                   .lastPropertyUid = 5896197384855544585},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, productId, "product_id"),
                VANU_FIELD(3, groupId, "group_id"),
                VANU_FIELD(4, isDelete, "is_delete"),
                VANU_FIELD(5, isDefault, "is_default"),
                VANU_FIELD(notStored, createdAt, "created_at"),
                VANU_FIELD(notStored, updatedAt, "updated_at"),
                VANU_FIELD(6, userId, "user_id"),
                VANU_FIELD(8, extraPricee, "extra_price"),
            },
        .indexes = {"groupId"},
    };
    return type;
}

} // namespace vanu
