#include "model/roles_object.h"

#include <algorithm>

namespace vanu {

bool RolesObject::grants(const QString& permission) const
{
    const Json entries = parseJson(permissions).value_or(Json());
    return entries.is_array()
           && std::any_of(entries.begin(), entries.end(), [&](const Json& entry) {
                  return valueAs<QString>(member(entry, "title")) == permission
                         && valueAs<bool>(member(entry, "value")) == true;
              });
}

const RecordType& RolesObject::recordType()
{
    using Record = RolesObject;
    static const RecordType type{
        .entity = {.name = "RolesObject",
                   .id = 11,
                   .uid = 8497025663273512587,
                   .lastPropertyId = 7,
                   .lastPropertyUid = 7960509712478388209},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, name, "name"),
                VANU_FIELD(7, permissions, "permissions").readAs(conversion::encodedText),
                VANU_FIELD(3, userId, "user_id"),
                VANU_FIELD(4, isDelete, "is_delete"),
                VANU_FIELD(5, createdAt, "created_at"),
                VANU_FIELD(6, updatedAt, "updated_at"),
            },
    };
    return type;
}

} // namespace vanu
