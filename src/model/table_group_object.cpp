#include "model/table_group_object.h"

namespace vanu {

const RecordType& TableGroupObject::recordType()
{
    using Record = TableGroupObject;
    static const RecordType type{
        .entity = {.name = "TableGroupObject",
                   .id = 7,
                   .uid = 2796939540962132571,
                   .lastPropertyId = 6,
                   .lastPropertyUid = 5827344114169146416},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(3, floorname, "floorname"),
                VANU_FIELD(4, isDelete, "is_delete"),
                VANU_FIELD(5, createdAt, "created_at"),
                VANU_FIELD(6, updatedAt, "updated_at"),
            },
    };
    return type;
}

} // namespace vanu
