// A heading under which combos are listed.
#pragma once

#include "model/record.h"

namespace vanu {

struct ComboCategoryGroupingObject {
    qint64 id = 0;
    qint64 userId = 0;
    QString catName;
    int is_active = 1;
    QString image;
    int isDelete = 0;
    qint64 position = 1;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
