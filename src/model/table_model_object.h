// A table on a floor. Tickets refer to its `id`, not to its `tableId`.
#pragma once

#include "model/record.h"

namespace vanu {

struct TableModelObject {
    qint64 id = 0;
    qint64 tableId = 0;
    qint64 userId = 0;
    QString terminalId;
    QString name;
    int totalSeatCount = 0;
    std::optional<int> occupiedSeatCount;
    std::optional<qint64> occupiedTotalPrice;
    /// Minutes after which the occupied table is highlighted.
    std::optional<int> alerttime;
    qint64 tablesgroupId = 0;
    std::optional<QString> status;
    int isDelete = 0;
    QString createdAt;
    QString updatedAt;
    std::optional<qint64> position;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
