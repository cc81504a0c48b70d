/*
 * Describes an exclusion entry, which ties an excluded id to a master id under a type, to the
 * record layer; the description is built on the first call and shared by all later ones.
 */
#include "model/data_exlusion_object.h"

namespace vanu {

const RecordType& DataExlusionObject::recordType()
{
    using Record = DataExlusionObject;
    // The type field is the one indexed here, and the id has no fallback, unlike that of
    // CustomerObject.
    static const RecordType type{
        .entity = {.name = "DataExlusionObject",
                   .id = 45,
                   .uid = 860363886207266889,
                   .lastPropertyId = 8,
                   .lastPropertyUid = 1700412512772985007},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, masterId, "master_id"),
                VANU_FIELD(3, userId, "user_id"),
                VANU_FIELD(4, type, "type"),
                VANU_FIELD(5, excludedId, "excluded_id"),
                VANU_FIELD(6, isDelete, "is_delete"),
                VANU_FIELD(7, createdAt, "created_at"),
                VANU_FIELD(8, updatedAt, "updated_at"),
            },
        .indexes = {"type"},
    };
    return type;
}

} // namespace vanu
