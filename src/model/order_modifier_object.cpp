/*
 * Describes a stored modifier of an order line, with the conversions that some of its fields need
 * when read or written. The helper for a missing creation time is handed to the field list and
 * runs as part of reading a record.
 */
#include "model/order_modifier_object.h"

#include "base/clock.h"
#include "model/take_offs.h"

namespace vanu {
namespace {

// Only null is replaced by the current time in milliseconds; a 0 or any other value passes through
// as it came. Reading the same unstamped data twice can therefore give two different times.
Json nowWhenAbsent(const Json& stamp)
{
    return stamp.is_null() ? Json(Clock::nowMs()) : stamp;
}

} // namespace

const RecordType& OrderModifierObject::recordType()
{
    using Record = OrderModifierObject;
    // `createAt` and `createdAt` are separate fields with separate outside names, and only the
    // first is indexed and filled in when absent. `sharesTakenOff` is held as text, so its reading
    // and writing conversions belong together and must change together. `isSync` falls back to 1
    // here, although a newly built struct starts at 0.
    static const RecordType type{
        .entity = {.name = "OrderModifierObject",
                   .id = 23,
                   .uid = 1160865428296510285,
                   .lastPropertyId = 14,
                   .lastPropertyUid = 4839399713240369638},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId().orElse(0),
                VANU_FIELD(2, ordermodifierId, "ordermodifier_id").unique({2, 2419066721492891711}),
                VANU_FIELD(3, orderId, "order_id"),
                VANU_FIELD(4, productId, "product_id"),
                VANU_FIELD(5, modifierId, "modifier_id"),
                VANU_FIELD(6, modifierCount, "modifier_count"),
                VANU_FIELD(7, userId, "user_id"),
                VANU_FIELD(8, price, "price"),
                VANU_FIELD(10, modifier, "modifier"),
                VANU_FIELD(11, createdAt, "created_at"),
                VANU_FIELD(12, updatedAt, "updated_at"),
                VANU_FIELD(9, isSync, "is_sync").orElse(1).syncFlag(),
                VANU_FIELD(13, trainingMode, "trainingMode").orElse(false),
                VANU_FIELD(14, createAt, "createAt").readAs(nowWhenAbsent),
                VANU_FIELD(15, priceChangedAt, "price_changed_at"),
                VANU_FIELD(16, sharesTakenOff, "shares_taken_off")
                    .readAs(takeOffs::asText)
                    .writtenAs(conversion::decodedText),
                VANU_FIELD(unnumbered, revision).revision(),
            },
        .indexes = {"orderId", "createAt"},
    };
    return type;
}

} // namespace vanu
