// A combo's category limits in an earlier design. It is only part of the stored format.
#pragma once

#include "model/record.h"

namespace vanu {

struct ComboCategoryObject {
    qint64 id = 0;
    qint64 userId = 0;
    qint64 comboId = 0;
    qint64 catId = 0;
    int min = 0;
    int max = 0;
    int isDelete = 0;
    QString createdAt;
    QString updatedAt;
    int allowSame = 0;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
