// Links a product to a combo that contains it.
#pragma once

#include "model/record.h"

namespace vanu {

struct ProductsComboObject {
    std::optional<qint64> id;
    std::optional<qint64> userId;
    std::optional<qint64> comboId;
    std::optional<qint64> productId;
    std::optional<int> isDelete;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
