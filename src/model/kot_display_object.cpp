/*
 * Maps a kitchen-display station to its columns and JSON keys, each member passing through without
 * conversion.
 */
#include "model/kot_display_object.h"

namespace vanu {

const RecordType& KotDisplayObject::recordType()
{
    using Record = KotDisplayObject;
    // The keys mix camel case and snake case, as in `terminalId` beside `user_id`, so a key cannot
    // be derived from its member's name. `isSync` has no `syncFlag()` here and is an ordinary
    // number that JSON must hold. `id` and `kioskBufferTime` are the optional members, absent when
    // their key is missing or null.
    static const RecordType type{
        .entity = {.name = "KotDisplayObject",
                   .id = 29,
                   .uid = 6637154879105635878,
                   .lastPropertyId = 16,
                   .lastPropertyUid = 2910633228496987279},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, kotId, "kot_id"),
                VANU_FIELD(3, terminalId, "terminalId"),
                VANU_FIELD(4, userId, "user_id"),
                VANU_FIELD(5, displayName, "displayName"),
                VANU_FIELD(6, associatedCategory, "associatedCategory"),
                VANU_FIELD(7, uniqueId, "uniqueId"),
                VANU_FIELD(8, enable, "enable"),
                VANU_FIELD(9, beep, "beep"),
                VANU_FIELD(10, isDelete, "isDelete"),
                VANU_FIELD(11, isSync, "is_sync"),
                VANU_FIELD(12, price, "price"),
                VANU_FIELD(13, createdAt, "created_at"),
                VANU_FIELD(14, updatedAt, "updated_at"),
                VANU_FIELD(16, pagerNo, "pager_no"),
                VANU_FIELD(15, kioskBufferTime, "kiosk_buffer_time"),
            },
    };
    return type;
}

} // namespace vanu
