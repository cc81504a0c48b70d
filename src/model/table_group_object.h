// A floor of tables.
#pragma once

#include "model/record.h"

namespace vanu {

struct TableGroupObject {
    qint64 id = 0;
    qint64 userId = 0;
    QString floorname;
    int isDelete = 0;
    QString createdAt;
    QString updatedAt;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
