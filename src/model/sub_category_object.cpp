#include "model/sub_category_object.h"

namespace vanu {

const RecordType& SubCategoryObject::recordType()
{
    using Record = SubCategoryObject;
    static const RecordType type{
        .entity = {.name = "SubCategoryObject",
                   .id = 5,
                   .uid = 3590803722124901246,
                   .lastPropertyId = 10,
                   .lastPropertyUid = 7740342731523744198},
        .fields =
            {
                VANU_FIELD(1, id, "id").storeId().notRead(),
                VANU_FIELD(2, subId, "sub_id"),
                VANU_FIELD(3, categoryId, "category_id"),
                VANU_FIELD(4, userId, "user_id"),
                VANU_FIELD(5, subName, "sub_name"),
                VANU_FIELD(6, subDescription, "sub_description"),
                VANU_FIELD(10, position, "position").orElse(0),
                VANU_FIELD(7, isDelete, "is_delete"),
                VANU_FIELD(8, createdAt, "created_at"),
                VANU_FIELD(9, updatedAt, "updated_at"),
            },
        .indexes = {"subId", "categoryId"},
    };
    return type;
}

} // namespace vanu
