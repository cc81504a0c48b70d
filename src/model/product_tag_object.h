// A label that the kiosk shows with a product.
#pragma once

#include "model/record.h"

namespace vanu {

struct ProductTagObject {
    /// The product's id in decimal.
    QString productId;
    qint64 id = 0;
    QString tag;
    qint64 userId = 0;
    int isDelete = 0;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
