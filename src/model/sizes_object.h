// One size of one product.
#pragma once

#include "model/record.h"

namespace vanu {

struct SizesObject {
    qint64 id = 0;
    qint64 productId = 0;
    QString sizeName;
    /// The product's price in this size.
    double sizeAmount = 0;
    QString createdAt;
    QString updatedAt;
    qint64 userId = 0;
    double multiplier = 0;
    int is_delete = 0;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
