/*
 * Describes a payment record as an entity with its fields, its unique key and the indexes by
 * ticket, date and customer.
 */
#include "model/payment_record_object.h"

namespace vanu {

// Returns one shared description, built on the first call and unchanged afterwards, so callers may
// hold the reference instead of copying it.
const RecordType& PaymentRecordObject::recordType()
{
    using Record = PaymentRecordObject;
    // `recordId` is the unique key; `id` is a separate number with a fallback of 0, so it cannot
    // tell records apart when it is absent. `ownerUnsent` is numbered but has no outside name, and
    // `revision` has neither. Some entries stand out of number order, such as `customerId` with 14
    // before `credit` with 11, so take a number from the entry and not from its place.
    // `trainingMode` keeps its camel-case outside name among names with underscores, and the
    // spelling has to match exactly.
    static const RecordType type{
        .entity = {.name = "PaymentRecordObject",
                   .id = 17,
                   .uid = 4838645108494328304,
                   .lastPropertyId = 18,
                   .lastPropertyUid = 1342243693965899910},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId().orElse(0),
                VANU_FIELD(2, recordId, "record_id").unique({4, 4485284724749864761}),
                VANU_FIELD(3, name, "name"),
                VANU_FIELD(4, amount, "amount"),
                VANU_FIELD(5, ticketId, "ticket_id"),
                VANU_FIELD(6, terminalId, "terminal_id"),
                VANU_FIELD(7, userId, "user_id"),
                VANU_FIELD(8, date, "date"),
                VANU_FIELD(9, createdAt, "created_at"),
                VANU_FIELD(10, updatedAt, "updated_at"),
                VANU_FIELD(14, customerId, "customer_id"),
                VANU_FIELD(11, credit, "credit"),
                VANU_FIELD(12, refund, "refund"),
                VANU_FIELD(13, isSync, "is_sync").orElse(1).syncFlag(),
                VANU_FIELD(16, staffId, "staff_id"),
                VANU_FIELD(15, reason, "reason"),
                VANU_FIELD(17, trainingMode, "trainingMode").orElse(false),
                VANU_FIELD(18, cashOut, "cash_out").orElse(0),
                VANU_FIELD(19, ownerUnsent),
                VANU_FIELD(20, settledWhenGivenBack, "settled_when_given_back"),
                VANU_FIELD(21, owedWhenGivenBack, "owed_when_given_back"),
                VANU_FIELD(22, movedAt, "moved_at"),
                VANU_FIELD(23, makerSeq, "maker_seq"),
                VANU_FIELD(24, takenWhenWithdrawn, "taken_when_withdrawn"),
                VANU_FIELD(unnumbered, revision).revision(),
            },
        .indexes = {"ticketId", "date", "customerId"},
    };
    return type;
}

} // namespace vanu
