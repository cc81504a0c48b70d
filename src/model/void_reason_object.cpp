/*
 * Gives the stored form of the record: the ids of its entity and, for each member, a property
 * number and a JSON key. The table is a local static, so the first call builds it and later calls
 * return the same object.
 */
#include "model/void_reason_object.h"

namespace vanu {

const RecordType& VoidReasonObject::recordType()
{
    using Record = VoidReasonObject;
    static const RecordType type{
        .entity = {.name = "VoidReasonObject",
                   .id = 8,
                   .uid = 4212732688385465915,
                   .lastPropertyId = 6,
                   .lastPropertyUid = 5378916520881690049},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(3, name, "name"),
                VANU_FIELD(4, isDelete, "is_delete"),
                VANU_FIELD(5, createdAt, "created_at"),
                VANU_FIELD(6, updatedAt, "updated_at"),
            },
    };
    return type;
}

} // namespace vanu
