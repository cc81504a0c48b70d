#include "model/staff_object.h"

namespace vanu {

const RecordType& StaffObject::recordType()
{
    using Record = StaffObject;
    static const RecordType type{
        .entity = {.name = "StaffObject",
                   .id = 40,
                   .uid = 6357246227060361153,
                   .lastPropertyId = 9,
                   .lastPropertyUid = 5751365101264848476},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(3, name, "name"),
                VANU_FIELD(notStored, pin, "pin"),
                VANU_FIELD(4, pinHash),
                VANU_FIELD(5, role, "role"),
                VANU_FIELD(6, isDelete, "is_delete"),
                VANU_FIELD(8, createdAt, "created_at"),
                VANU_FIELD(9, updatedAt, "updated_at"),
            },
    };
    return type;
}

} // namespace vanu
