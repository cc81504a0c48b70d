// A modifier that is not offered with one size of a product.
#pragma once

#include "model/record.h"

namespace vanu {

struct SizeExcludedModifiersObject {
    qint64 id = 0;
    qint64 userId = 0;
    qint64 productId = 0;
    qint64 sizeId = 0;
    qint64 modfierId = 0;
    int isDelete = 0;
    QString createdAt;
    QString updatedAt;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
