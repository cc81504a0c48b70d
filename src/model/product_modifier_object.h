// Offers a modifier category with every product of a menu category.
#pragma once

#include "model/record.h"

namespace vanu {

struct ProductModifierObject {
    qint64 id = 0;
    qint64 userId = 0;
    /// Despite its name, the `catId` of the menu category.
    qint64 productId = 0;
    qint64 modifierscategoriesId = 0;
    int forcedCount = 0;
    QString createdAt;
    QString updatedAt;
    int isDelete = 0;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
