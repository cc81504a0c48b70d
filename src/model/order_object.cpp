/*
 * Describes a stored ticket line: which members are kept, under which numbers and outside names,
 * and which of them need a fallback or a conversion. The description is built once and shared by
 * its callers, so it holds nothing about any single line.
 */
#include "model/order_object.h"

#include "model/take_offs.h"

namespace vanu {

// The static is built on the first call, which C++ makes thread-safe, and later calls return the
// same object. The reference stays valid until the program's statics are destroyed.
const RecordType& OrderObject::recordType()
{
    using Record = OrderObject;
    // The list does not follow the numbers: `tagId` is 34 but stands between 6 and 7, and `isSync`
    // is 2 but comes near the end. Each number belongs to its member, so moving an entry must not
    // renumber it. `orderId` is the unique key, while `id` is a store id that is not read from
    // outside. `updateAt` is indexed and `updatedAt` is another field. `comboBatchId` has a second
    // outside name, `comboBatch`, marked as preferred. `unitsTakenOff` is text with a conversion
    // each way. `leftTicketId` has no outside name, which keeps it on this terminal.
    static const RecordType type{
        .entity = {.name = "OrderObject",
                   .id = 2,
                   .uid = 6683750725739575520,
                   .lastPropertyId = 39,
                   .lastPropertyUid = 3428079896303848356},
        .fields =
            {
                VANU_FIELD(1, id, "id").storeId().notRead(),
                VANU_FIELD(3, orderId, "order_id").unique({3, 3261945568946997596}),
                VANU_FIELD(4, ticketId, "ticket_id"),
                VANU_FIELD(5, userId, "user_id"),
                VANU_FIELD(6, productId, "product_id"),
                VANU_FIELD(34, tagId, "tag_id"),
                VANU_FIELD(7, productCount, "product_count"),
                VANU_FIELD(8, terminalId, "terminal_id"),
                VANU_FIELD(9, rateOfDiscount, "rate_of_discount").orElse(0),
                VANU_FIELD(10, tempRate, "temp_rate"),
                VANU_FIELD(37, modifier, "modifier"),
                VANU_FIELD(11, voidItem, "void_item"),
                VANU_FIELD(12, voidReason, "void_reason"),
                VANU_FIELD(29, kitchenNote, "kitchen_note"),
                VANU_FIELD(13, notePrice, "note_price").orElse(0),
                VANU_FIELD(14, createBy, "create_by"),
                VANU_FIELD(15, createdAt, "created_at"),
                VANU_FIELD(16, updatedAt, "updated_at"),
                VANU_FIELD(17, kotPrint, "kot_print"),
                VANU_FIELD(18, refund, "refund"),
                VANU_FIELD(30, refundReason, "refund_reason"),
                VANU_FIELD(19, sizeId, "size_id"),
                VANU_FIELD(20, size, "size"),
                VANU_FIELD(21, paidcount, "paidcount"),
                VANU_FIELD(22, stockUpdate, "stock_update"),
                VANU_FIELD(23, stockReflection, "stock_reflection"),
                VANU_FIELD(24, updateAt, "update_at"),
                VANU_FIELD(38, status, "status"),
                VANU_FIELD(39, batchId, "batch_id"),
                VANU_FIELD(25, transId, "trans_id"),
                VANU_FIELD(26, editedTerminal, "edited_terminal"),
                VANU_FIELD(27, batch, "batch"),
                VANU_FIELD(28, orderPrepared, "order_prepared"),
                VANU_FIELD(2, isSync, "is_sync").orElse(1).syncFlag(),
                VANU_FIELD(31, promoId, "promo_id"),
                VANU_FIELD(32, comboId, "combo_id"),
                VANU_FIELD(33, comboBatchId, "comboBatchId").preferring("comboBatch"),
                VANU_FIELD(35, marked_as_complete_by_kds, "marked_as_complete_by_kds"),
                VANU_FIELD(36, trainingMode, "trainingMode").orElse(false),
                VANU_FIELD(41, movedAt, "moved_at"),
                VANU_FIELD(42, unitsChangedAt, "units_changed_at"),
                VANU_FIELD(43, priceChangedAt, "price_changed_at"),
                VANU_FIELD(44, unitsTakenOff, "units_taken_off")
                    .readAs(takeOffs::asText)
                    .writtenAs(conversion::decodedText),
                VANU_FIELD(45, countChangedAt, "count_changed_at"),
                VANU_FIELD(40, leftTicketId),
                VANU_FIELD(unnumbered, revision).revision(),
            },
        .indexes = {"ticketId", "transId", "updateAt"},
    };
    return type;
}

} // namespace vanu
