/*
 * Lays down how a ticket's members map to numbered properties and JSON keys, and tells kiosk
 * orders that never became sales from other tickets. The table in `recordType()` calls on the
 * converters above it where the JSON differs in form from the member: a flag that may come as a
 * number, and two lists that travel as one text. The two kiosk tests need only the ticket's id,
 * status and void reason, so they work on a ticket whose lines and customer nobody has filled in.
 */
#include "model/tickets_object.h"

namespace vanu {
namespace {

Json trueOrOne(const Json& value)
{
    // A value that does not read as a bool counts as true only when it reads as the int 1. One
    // that reads as neither gives false, since an empty optional never equals 1, so the result is
    // a bool in every case.
    return valueAs<bool>(value).value_or(valueAs<int>(value) == 1);
}

// An absent list reads as the one entry "null", which peers and the back office have come to hold.
Json splitAtCommas(const Json& value)
{
    // Empty parts are kept: "3,,5" gives three entries, the middle one empty.
    return textOf(value).split(',');
}

// The reverse of `splitAtCommas`: the entries "3" and "5" become "3,5". Nothing is escaped, so an
// entry must hold no comma, or it would come back as two.
Json joinedByCommas(const Json& list)
{
    QStringList texts;
    for (const Json& entry : list)
        texts << textOf(entry);
    return texts.join(',');
}

} // namespace

const RecordType& TicketsObject::recordType()
{
    using Record = TicketsObject;
    // Built once, on the first call. A number belongs to its member and not to the place in the
    // list, as `tagId` with 41 between 7 and 8 shows, so a reordering must carry the numbers
    // along. Keys do not always follow the member's name: `deliveryType` goes by "deliver_type".
    // Members that are kept on this terminal alone, such as `splitFrom`, have no key.
    static const RecordType type{
        .entity = {.name = "TicketsObject",
                   .id = 47,
                   .uid = 9099008388568753393,
                   .lastPropertyId = 41,
                   .lastPropertyUid = 5424625981120196541},
        .fields =
            {
                VANU_FIELD(1, id, "id").storeId().notRead(),
                VANU_FIELD(2, ticketId, "ticket_id").uniqueReplacing({8, 6919202505446307303}),
                VANU_FIELD(3, tableId, "table_id"),
                VANU_FIELD(4, guest, "guest"),
                VANU_FIELD(5, userId, "user_id"),
                VANU_FIELD(6, terminalId, "terminal_id"),
                VANU_FIELD(7, customerId, "customer_id"),
                VANU_FIELD(41, tagId, "tag_id"),
                VANU_FIELD(8, ticketType, "ticket_type"),
                VANU_FIELD(9, ticketStatus, "ticket_status"),
                VANU_FIELD(10, surcharge, "surcharge"),
                VANU_FIELD(11, discount, "discount"),
                VANU_FIELD(12, gratuity, "gratuity"),
                VANU_FIELD(13, subtotal, "subtotal"),
                VANU_FIELD(14, paid, "paid"),
                VANU_FIELD(19, shortId, "short_id").orElse(""),
                VANU_FIELD(15, createBy, "create_by"),
                VANU_FIELD(16, isSync, "is_sync").syncFlag(),
                VANU_FIELD(17, createdAt, "created_at"),
                VANU_FIELD(18, updatedAt, "updated_at"),
                VANU_FIELD(20, createAt, "create_at"),
                VANU_FIELD(21, payAt, "pay_at"),
                VANU_FIELD(22, payBy, "pay_by"),
                VANU_FIELD(23, updateAt, "update_at"),
                VANU_FIELD(25, transId, "trans_id"),
                VANU_FIELD(26, editedTerminal, "edited_terminal"),
                VANU_FIELD(27, discountReason, "discount_reason"),
                VANU_FIELD(40, voidReason, "void_reason"),
                VANU_FIELD(28, co_ref_note, "co_ref_note"),
                VANU_FIELD(29, deliveryTime, "delivery_time").orElse(0),
                VANU_FIELD(30, deliveryType, "deliver_type"),
                VANU_FIELD(31, order_state, "order_state"),
                VANU_FIELD(32, paymentType, "payment_type"),
                VANU_FIELD(24, agreedDeliveryTime, "agreed_delivery_time"),
                VANU_FIELD(35, kioskBufferTime, "kiosk_buffer_time"),
                VANU_FIELD(36, pagerNo, "pager_no"),
                VANU_FIELD(33, uber_order, "uber_order").orElse(false),
                VANU_FIELD(34, marked_as_complete_by_kds, "marked_as_complete_by_kds")
                    .readAs(trueOrOne),
                VANU_FIELD(37, readKds, "readKds").readAs(splitAtCommas).writtenAs(joinedByCommas),
                VANU_FIELD(38, writeKds, "writeKds")
                    .readAs(splitAtCommas)
                    .writtenAs(joinedByCommas),
                VANU_FIELD(39, trainingMode, "trainingMode").orElse(false),
                VANU_FIELD(45, surchargeChangedAt, "surcharge_changed_at"),
                VANU_FIELD(46, discountChangedAt, "discount_changed_at"),
                VANU_FIELD(47, gratuityChangedAt, "gratuity_changed_at"),
                VANU_FIELD(48, givenBackWhenLater, "given_back_when_later"),
                VANU_FIELD(49, splitFrom),
                VANU_FIELD(50, linesWentTo),
                VANU_FIELD(42, leftSurcharge),
                VANU_FIELD(43, leftDiscount),
                VANU_FIELD(44, leftGratuity),
                VANU_FIELD(unnumbered, revision).revision(),
            },
        .indexes = {"ticketStatus, payAt", "payAt", "createAt", "updateAt", "transId"},
    };
    return type;
}

bool isUnplacedKioskOrder(const TicketsObject& ticket)
{
    // Of two orders whose ids begin with the prefix, one with HOLD passes and one with UNPAID does
    // not. A HOLD ticket with another id is a sale on a payment screen and must not pass.
    return isKioskWithdrawal(ticket)
           || (ticket.ticketId.startsWith(kioskTicketPrefix)
               && ticket.ticketStatus == ticketStatuses::hold);
}

bool isKioskWithdrawal(const TicketsObject& ticket)
{
    // All three must hold: a kiosk order voided for another reason is an ordinary void. The reason
    // is compared as exact text, so a change to `kioskNotTakenReason` would leave tickets that
    // already carry the old wording unrecognised. A ticket without a status or a reason fails, as
    // an empty optional equals no text.
    return ticket.ticketId.startsWith(kioskTicketPrefix)
           && ticket.ticketStatus == ticketStatuses::voided
           && ticket.voidReason == kioskNotTakenReason;
}

} // namespace vanu
