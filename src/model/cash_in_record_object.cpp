/*
 * Describes the fields of a cash movement record in one table, which is built on the first call of
 * `recordType` and shared by later ones.
 */
#include "model/cash_in_record_object.h"

namespace vanu {

const RecordType& CashInRecordObject::recordType()
{
    using Record = CashInRecordObject;
    // The numbers run from 1 to 16, and the last is repeated as `lastPropertyId`, so a field added
    // at the end changes both. Unlike in `AttendanceObject`, `isSync` is not marked with
    // `syncFlag` and there is no revision field.
    static const RecordType type{
        .entity = {.name = "CashInRecordObject",
                   .id = 42,
                   .uid = 7592880479151333695,
                   .lastPropertyId = 16,
                   .lastPropertyUid = 8331372448054766989},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, recordId, "record_id"),
                VANU_FIELD(3, name, "name"),
                VANU_FIELD(4, amount, "amount"),
                VANU_FIELD(5, ticketId, "ticket_id"),
                VANU_FIELD(6, terminalId, "terminal_id"),
                VANU_FIELD(7, userId, "user_id"),
                VANU_FIELD(8, date, "date"),
                VANU_FIELD(9, createdAt, "created_at"),
                VANU_FIELD(10, updatedAt, "updated_at"),
                VANU_FIELD(11, customerId, "customer_id"),
                VANU_FIELD(12, credit, "credit"),
                VANU_FIELD(13, refund, "refund"),
                VANU_FIELD(14, isSync, "is_sync"),
                VANU_FIELD(15, staffId, "staff_id"),
                VANU_FIELD(16, reason, "reason"),
            },
    };
    return type;
}

} // namespace vanu
