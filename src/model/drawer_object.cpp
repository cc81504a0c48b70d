/*
 * Gives the field table of a drawer opening, built once on the first call and shared by reference
 * from then on.
 */
#include "model/drawer_object.h"

namespace vanu {

const RecordType& DrawerObject::recordType()
{
    using Record = DrawerObject;
    // `date` has no key, so it is stored but stays out of JSON. `revision` has neither key nor
    // number, which is why `lastPropertyId` stays at 10, the id of `staffId`.
    static const RecordType type{
        .entity = {.name = "DrawerObject",
                   .id = 20,
                   .uid = 5665566531234114263,
                   .lastPropertyId = 10,
                   .lastPropertyUid = 5744455355156940953},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, drawerId, "drawer_id"),
                VANU_FIELD(3, terminalId, "terminal_id"),
                VANU_FIELD(4, time, "time"),
                VANU_FIELD(5, userId, "user_id"),
                VANU_FIELD(6, createdAt, "created_at"),
                VANU_FIELD(7, updatedAt, "updated_at"),
                VANU_FIELD(10, staffId, "staff_id"),
                VANU_FIELD(8, isSync, "is_sync").syncFlag(),
                VANU_FIELD(9, date),
                VANU_FIELD(unnumbered, revision).revision(),
            },
        .indexes = {"time"},
    };
    return type;
}

} // namespace vanu
