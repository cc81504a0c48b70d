// Offers a modifier category with one product.
#pragma once

#include "model/record.h"

namespace vanu {

struct ProModiCatObject {
    qint64 id = 0;
    qint64 userId = 0;
    qint64 productId = 0;
    qint64 modfiercatId = 0;
    int isDelete = 0;
    QDateTime createdAt;
    QDateTime updatedAt;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
