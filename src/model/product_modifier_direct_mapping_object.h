// Offers a single modifier with one product.
#pragma once

#include "model/record.h"

namespace vanu {

struct ProductModifierDirectMappingObject {
    qint64 id = 0;
    qint64 userId = 0;
    qint64 productId = 0;
    qint64 modfierId = 0;
    int isDelete = 0;
    QString createdAt;
    QString updatedAt;
    /// The modifier category that it is shown under.
    qint64 modCatId = 0;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
