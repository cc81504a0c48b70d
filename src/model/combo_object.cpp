/*
 * Sets out how a combo offer is stored and which outside key belongs to each of its members.
 */
#include "model/combo_object.h"

namespace vanu {

const RecordType& ComboObject::recordType()
{
    using Record = ComboObject;
    // The program's own id is comboId here, under the key combo_id, as the struct has no plain id.
    // The price has number 12 although it stands between 5 and 7, and no field has 6. Both dates
    // of the offer are plain text in the struct, unparsed at this point.
    static const RecordType type{
        .entity = {.name = "ComboObject",
                   .id = 26,
                   .uid = 8984619517290991277,
                   .lastPropertyId = 14,
                   .lastPropertyUid = 95378373609396385},
        .fields =
            {
                VANU_FIELD(1, comboId, "combo_id").programId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(3, comboName, "combo_name"),
                VANU_FIELD(4, startdate, "startdate"),
                VANU_FIELD(5, enddate, "enddate"),
                VANU_FIELD(12, comboPrice, "combo_price"),
                VANU_FIELD(7, isDelete, "is_delete"),
                VANU_FIELD(8, createdAt, "created_at"),
                VANU_FIELD(9, updatedAt, "updated_at"),
                VANU_FIELD(10, image, "image"),
                VANU_FIELD(11, description, "description"),
                VANU_FIELD(13, combo_cat_id, "combo_cat_id"),
                VANU_FIELD(14, isActive, "is_active"),
            },
    };
    return type;
}

} // namespace vanu
