/*
 * Maps the record of a back-office file to its columns and snake-case JSON keys, with no
 * conversions.
 */
#include "model/files_object.h"

namespace vanu {

const RecordType& FilesObject::recordType()
{
    using Record = FilesObject;
    // Every member but `id` is optional, so JSON may leave their keys out, while `id` must be
    // there. An `id` of 0 makes the store give one.
    static const RecordType type{
        .entity = {.name = "FilesObject",
                   .id = 48,
                   .uid = 1843492930339852505,
                   .lastPropertyId = 9,
                   .lastPropertyUid = 3651398670122740385},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(3, type, "type"),
                VANU_FIELD(4, url, "url"),
                VANU_FIELD(5, label, "label"),
                VANU_FIELD(6, extension, "extension"),
                VANU_FIELD(7, isDelete, "is_delete"),
                VANU_FIELD(8, createdAt, "created_at"),
                VANU_FIELD(9, updatedAt, "updated_at"),
            },
    };
    return type;
}

} // namespace vanu
