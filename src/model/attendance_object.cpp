/*
 * Describes how a working day is stored and exchanged, in one table of fields, and converts its
 * breaks between the text kept in the record and the JSON list sent out.
 */
#include "model/attendance_object.h"

namespace vanu {
namespace {

// The counterpart of `encodedText` in the `breaks` field. A null goes out as an empty list.
Json breakList(const Json& text)
{
    return text.is_null() ? Json::array() : conversion::decodedText(text);
}

} // namespace

const RecordType& AttendanceObject::recordType()
{
    using Record = AttendanceObject;
    // Built on the first call and shared from then on. Field numbers are stated, not taken from
    // the position: `total_break` is 13 between 4 and 5, so a line that moves keeps its number.
    // The highest, 17, is also `lastPropertyId`. `updateAt` and `updatedAt` are separate fields, a
    // number and a text.
    static const RecordType type{
        .entity = {.name = "AttendanceObject",
                   .id = 18,
                   .uid = 4619987219281293907,
                   .lastPropertyId = 17,
                   .lastPropertyUid = 3421691931005478584},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId().orElse(0),
                VANU_FIELD(2, attendanceId, "attendanceId"),
                VANU_FIELD(3, currentDate, "currentDate"),
                VANU_FIELD(4, checkInTime, "checkInTime"),
                VANU_FIELD(13, total_break, "total_break"),
                VANU_FIELD(5, checkOutTime, "checkOutTime"),
                VANU_FIELD(6, userId, "userId"),
                VANU_FIELD(7, staffId, "staffId"),
                VANU_FIELD(8, updateAt, "updateAt"),
                VANU_FIELD(10, createdAt, "created_at"),
                VANU_FIELD(11, updatedAt, "updated_at"),
                VANU_FIELD(16, terminal_id, "terminal_id"),
                VANU_FIELD(15, breaks, "breaks")
                    .readAs(conversion::encodedText)
                    .writtenAs(breakList),
                VANU_FIELD(9, isSync, "is_sync").orElse(1).syncFlag(),
                VANU_FIELD(17, notes, "notes"),
                VANU_FIELD(unnumbered, revision).revision(),
            },
        .indexes = {"attendanceId", "staffId, currentDate", "currentDate", "checkInTime"},
    };
    return type;
}

} // namespace vanu
