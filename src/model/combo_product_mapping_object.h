// A combo's product in an earlier design. It still comes down, but nothing reads it.
#pragma once

#include "model/record.h"

namespace vanu {

struct ComboProductMappingObject {
    qint64 id = 0;
    qint64 userId = 0;
    qint64 comboId = 0;
    qint64 productId = 0;
    int min = 0;
    int max = 0;
    int isDelete = 0;
    QString createdAt;
    QString updatedAt;
    int allowSame = 0;
    std::optional<qint64> extraPrice;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
