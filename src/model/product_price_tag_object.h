// A product's price under one price tag.
#pragma once

#include "model/record.h"

namespace vanu {

struct ProductPriceTagObject {
    qint64 id = 0;
    qint64 userId = 0;
    qint64 productId = 0;
    qint64 pricetagsId = 0;
    double price = 0;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
