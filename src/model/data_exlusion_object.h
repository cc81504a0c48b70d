// Hides one menu entry from the terminals.
#pragma once

#include "model/record.h"

namespace vanu {

struct DataExlusionObject {
    qint64 id = 0;
    qint64 masterId = 0;
    qint64 userId = 0;
    /// The name of one of the `exclusionKeys`.
    QString type;
    qint64 excludedId = 0;
    int isDelete = 0;
    QString createdAt;
    QString updatedAt;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
