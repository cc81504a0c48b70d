// A category of the menu, keyed by `catId`.
#pragma once

#include "model/record.h"

namespace vanu {

struct CategoryObject {
    qint64 id = 0;
    /// The back office's id, by which products refer to it.
    qint64 catId = 0;
    qint64 userId = 0;
    QString catName;
    QString catDescription;
    std::optional<QString> color;
    int isDelete = 0;
    QDateTime createdAt;
    QDateTime updatedAt;
    /// Carried along as received, but not stored.
    Json icons;
    std::optional<qint64> position;
    std::optional<QString> image;
    std::optional<QString> associatedCategory;
    /// The kiosk shows only categories with 0.
    std::optional<int> hideFromMenu;
    std::optional<int> is_pos;
    std::optional<int> is_sync;
    int inactive = 0;
    std::optional<int> is_online;
    std::optional<int> inactive_reason;
    std::optional<int> show_only;
    qint64 revision = 0;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
