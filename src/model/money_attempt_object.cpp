/*
 * Answers questions about one row of the payment journal and describes how the row is laid out.
 * Money is held in whole cents, and the methods turn it into decimal amounts only when asked.
 */
#include "model/money_attempt_object.h"

namespace vanu {

bool MoneyAttemptObject::isOpen() const
{
    // Open is whatever is not final, so a declined attempt counts as open, and so does an empty
    // state or one with an unfamiliar name.
    return state != attemptStates::refused && state != attemptStates::recorded;
}

double MoneyAttemptObject::amount() const
{
    // The cast comes before the division: 1250 cents give 12.5, where dividing whole numbers would
    // give 12.
    return static_cast<double>(cents) / 100;
}

std::optional<double> MoneyAttemptObject::cashOut() const
{
    // Zero means that no cash was asked for and gives no value instead of 0.0, as a negative
    // figure would; 2000 cents give 20.0.
    return cashOutCents > 0 ? std::optional(static_cast<double>(cashOutCents) / 100) : std::nullopt;
}

const RecordType& MoneyAttemptObject::recordType()
{
    using Record = MoneyAttemptObject;
    // `attemptId` is the unique key beside the numeric `id`. The indexes use the member spelling
    // `ticketId`, not the outside name `ticket_id`.
    static const RecordType type{
        .entity = {.name = "MoneyAttemptObject",
                   .id = 50,
                   .uid = 3804476110573629321,
                   .lastPropertyId = 17,
                   .lastPropertyUid = 6329930112468590541},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, attemptId, "attempt_id").unique({70, 8421733057617361033}),
                VANU_FIELD(3, road, "road"),
                VANU_FIELD(4, backEnd, "back_end"),
                VANU_FIELD(5, paymentName, "payment_name"),
                VANU_FIELD(6, ticketId, "ticket_id"),
                VANU_FIELD(7, cents, "cents"),
                VANU_FIELD(8, cashOutCents, "cash_out_cents"),
                VANU_FIELD(9, surchargeCents, "surcharge_cents"),
                VANU_FIELD(10, reference, "reference"),
                VANU_FIELD(11, state, "state"),
                VANU_FIELD(12, recordId, "record_id"),
                VANU_FIELD(13, earlierCards, "earlier_cards"),
                VANU_FIELD(14, terminalId, "terminal_id"),
                VANU_FIELD(15, startedAt, "started_at"),
                VANU_FIELD(16, updatedAt, "updated_at"),
                VANU_FIELD(17, note, "note"),
                VANU_FIELD(18, detail, "detail"),
                VANU_FIELD(19, followUp, "follow_up"),
            },
        .indexes = {"state", "ticketId"},
    };
    return type;
}

} // namespace vanu
