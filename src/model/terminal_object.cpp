/*
 * Ties each of the six members to its JSON key in one table, built on the first call and returned
 * by reference from then on; each entry is marked `notStored`, so the entity has a name but no id
 * or uid.
 */
#include "model/terminal_object.h"

namespace vanu {

const RecordType& TerminalObject::recordType()
{
    using Record = TerminalObject;
    static const RecordType type{
        .entity = {.name = "TerminalObject"},
        .fields =
            {
                VANU_FIELD(notStored, id, "id"),
                VANU_FIELD(notStored, userId, "user_id"),
                VANU_FIELD(notStored, name, "name"),
                VANU_FIELD(notStored, fcmId, "fcm_id"),
                VANU_FIELD(notStored, createdAt, "created_at"),
                VANU_FIELD(notStored, updatedAt, "updated_at"),
            },
    };
    return type;
}

} // namespace vanu
