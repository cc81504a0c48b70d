// The hours of one weekday in which the kiosk offers a category.
#pragma once

#include "model/record.h"

namespace vanu {

struct CategoryAvailability {
    qint64 id = 0;
    qint64 userId = 0;
    qint64 catId = 0;
    /// 1 is Monday and 7 Sunday.
    int day = 0;
    int isActive = 0;
    /// "HH:mm:ss" in UTC, like the end.
    QString start;
    QString end;
    int isDelete = 0;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<qint64> groupId;

    /// Whether the local time lies after the start minute and before the end minute. The window
    /// may span midnight. One whose times cannot be read covers the whole day.
    [[nodiscard]] bool covers(QTime localTime) const;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
