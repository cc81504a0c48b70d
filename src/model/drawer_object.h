// One opening of the cash drawer.
#pragma once

#include "model/record.h"

namespace vanu {

struct DrawerObject {
    qint64 id = 0;
    QString drawerId;
    qint64 terminalId = 0;
    qint64 time = 0;
    qint64 userId = 0;
    // May be missing or null in JSON, where the plain members with a key must hold a value.
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    int isSync = 0;
    std::optional<qint64> date;
    qint64 staffId = 0;
    // Raised by the store at every put.
    qint64 revision = 0;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
