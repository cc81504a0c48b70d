// A price level, such as a happy hour.
#pragma once

#include "model/record.h"

namespace vanu {

struct PriceTagObject {
    qint64 id = 0;
    qint64 userId = 0;
    QString tagName;
    qint64 tagPrice = 0;
    qint64 productId = 0;
    int isDelete = 0;
    QString createdAt;
    QString updatedAt;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
