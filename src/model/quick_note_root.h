// A ready-made ticket note.
#pragma once

#include "model/record.h"

namespace vanu {

struct QuickNoteRoot {
    std::optional<qint64> id;
    std::optional<qint64> userId;
    std::optional<QString> note;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<int> isDelete;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
