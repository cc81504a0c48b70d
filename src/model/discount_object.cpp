/*
 * Describes how a discount preset maps to its stored columns and JSON keys. Only `meta_data`
 * changes form on the way: JSON holds a value, the member holds that value's text.
 */
#include "model/discount_object.h"

namespace vanu {
namespace {

Json textOrEmpty(const Json& value)
{
    return value.is_null() ? Json("") : conversion::encodedText(value);
}

// Text that does not parse and the text `null` both decode to null, so both are written as `{}`. A
// null that was read therefore goes out as an empty object.
Json valueOrEmptyObject(const Json& text)
{
    const Json value = conversion::decodedText(text);
    return value.is_null() ? Json::object() : value;
}

} // namespace

const RecordType& DiscountObject::recordType()
{
    using Record = DiscountObject;
    // The first argument is the property id, whatever the row's position: 9 and 10 stand before 7
    // and 8.
    static const RecordType type{
        .entity = {.name = "DiscountObject",
                   .id = 9,
                   .uid = 1722057809541514902,
                   .lastPropertyId = 11,
                   .lastPropertyUid = 8853162208493805274},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(3, discountName, "discount_name"),
                VANU_FIELD(4, isDelete, "is_delete"),
                VANU_FIELD(9, percentage, "percentage"),
                VANU_FIELD(10, value, "value"),
                VANU_FIELD(7, createdAt, "created_at"),
                VANU_FIELD(8, updatedAt, "updated_at"),
                VANU_FIELD(11, meta_data, "meta_data")
                    .readAs(textOrEmpty)
                    .writtenAs(valueOrEmptyObject),
            },
    };
    return type;
}

} // namespace vanu
