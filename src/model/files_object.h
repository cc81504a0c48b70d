// A file kept at the back office, such as a modifier's picture.
#pragma once

#include "model/record.h"

namespace vanu {

struct FilesObject {
    qint64 id = 0;
    std::optional<qint64> userId;
    std::optional<QString> type;
    std::optional<QString> url;
    std::optional<QString> label;
    std::optional<QString> extension;
    std::optional<int> isDelete;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
