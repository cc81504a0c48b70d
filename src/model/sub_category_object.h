// A division of a menu category, keyed by `subId`.
#pragma once

#include "model/record.h"

namespace vanu {

struct SubCategoryObject {
    qint64 id = 0;
    /// The back office's id, by which products refer to it.
    qint64 subId = 0;
    qint64 categoryId = 0;
    qint64 userId = 0;
    QString subName;
    std::optional<QString> subDescription;
    qint64 position = 0;
    int isDelete = 0;
    QString createdAt;
    QString updatedAt;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
