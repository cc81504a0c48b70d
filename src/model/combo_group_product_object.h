// One product offered in a combo's group of choices.
#pragma once

#include "model/record.h"

namespace vanu {

struct ComboGroupProductObject {
    qint64 id = 0;
    qint64 productId = 0;
    qint64 groupId = 0;
    int isDelete = 0;
    /// 1 when it is chosen in advance.
    int isDefault = 0;
    Json createdAt;
    Json updatedAt;
    qint64 userId = 0;
    /// What choosing it adds to the combo's price.
    double extraPricee = 0;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
