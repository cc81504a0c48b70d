#include "model/quick_note_root.h"

namespace vanu {

const RecordType& QuickNoteRoot::recordType()
{
    using Record = QuickNoteRoot;
    static const RecordType type{
        .entity = {.name = "QuickNoteRoot",
                   .id = 36,
                   .uid = 2082728474696897901,
                   .lastPropertyId = 6,
                   .lastPropertyUid = 8883937230597648667},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(3, note, "note"),
                VANU_FIELD(4, createdAt, "created_at"),
                VANU_FIELD(5, updatedAt, "updated_at"),
                VANU_FIELD(6, isDelete, "is_delete"),
            },
    };
    return type;
}

} // namespace vanu
