// A reason offered when a line is voided.
#pragma once

#include "model/record.h"

namespace vanu {

struct VoidReasonObject {
    qint64 id = 0;
    qint64 userId = 0;
    QString name;
    int isDelete = 0;
    QString createdAt;
    QString updatedAt;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
