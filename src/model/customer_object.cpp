/*
 * Describes to the record layer how a customer is stored and exchanged, and adapts the one field
 * whose two forms differ. That field is creditCounts, which passes through textOfObject when read
 * and is decoded again when written. No field that the header keeps on this terminal, such as the
 * credit base and its mark, has a quoted name in the table, and a new field of that kind should
 * have none either.
 */
#include "model/customer_object.h"

namespace vanu {
namespace {

// The key travels as an object and is stored as its text; anything else is a copy without it.
Json textOfObject(const Json& value)
{
    // An array, a number or a bare string becomes null here. An empty object still passes as text,
    // and it is CreditCounts::read that refuses it, for want of its two required keys.
    return value.is_object() ? conversion::encodedText(value) : Json();
}

} // namespace

const RecordType& CustomerObject::recordType()
{
    using Record = CustomerObject;
    // Built on the first call and shared by reference with every later one. The fallback of isSync
    // is 1 here, while a CustomerObject made in code starts with 0, so code that creates a
    // customer must not count on the fallback.
    static const RecordType type{
        .entity = {.name = "CustomerObject",
                   .id = 46,
                   .uid = 6052779200533210391,
                   .lastPropertyId = 19,
                   .lastPropertyUid = 5095393852628913469},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId().orElse(0),
                VANU_FIELD(2, customerId, "customer_id").uniqueReplacing({7, 8073154797608819388}),
                VANU_FIELD(3, userId, "user_id"),
                VANU_FIELD(4, terminalId, "terminal_id"),
                VANU_FIELD(5, tel, "tel"),
                VANU_FIELD(6, name, "name"),
                VANU_FIELD(7, addressLine1, "addressLine1"),
                VANU_FIELD(8, addressLine2, "addressLine2"),
                VANU_FIELD(9, zipCode, "zipCode"),
                VANU_FIELD(10, email, "email"),
                VANU_FIELD(11, isDelete, "is_delete"),
                VANU_FIELD(12, createdAt, "created_at"),
                VANU_FIELD(13, updatedAt, "updated_at"),
                VANU_FIELD(14, credit, "credit"),
                VANU_FIELD(15, loyality, "loyality"),
                VANU_FIELD(16, isSync, "is_sync").orElse(1).syncFlag(),
                VANU_FIELD(18, customerPromotion, "customerPromotion"),
                VANU_FIELD(17, selected),
                VANU_FIELD(19, cussstomerMapp),
                VANU_FIELD(20, creditBase),
                VANU_FIELD(21, creditBaseAt),
                VANU_FIELD(22, creditBaseMark),
                VANU_FIELD(23, creditSent),
                VANU_FIELD(24, creditSentMark),
                VANU_FIELD(25, creditTried),
                VANU_FIELD(26, creditTriedMark),
                VANU_FIELD(27, creditCounts, "credit_counts")
                    .readAs(textOfObject)
                    .writtenAs(conversion::decodedText),
                VANU_FIELD(28, creditBaseCounts),
                VANU_FIELD(unnumbered, revision).revision(),
            },
        .indexes = {"tel", "creditBaseMark"},
    };
    return type;
}

} // namespace vanu
