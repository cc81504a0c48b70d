// One group of choices within a combo.
#pragma once

#include "model/record.h"

namespace vanu {

struct ComboGroupObject {
    qint64 id = 0;
    qint64 comboId = 0;
    int min = 0;
    int max = 0;
    int isDelete = 0;
    int allowSame = 0;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    QString groupName;
    qint64 userId = 0;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
