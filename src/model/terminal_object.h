// One of the shop's terminals, as the back office lists them. It is not stored.
#pragma once

#include "model/record.h"

namespace vanu {

struct TerminalObject {
    qint64 id = 0;
    qint64 userId = 0;
    QString name;
    std::optional<QString> fcmId;
    QDateTime createdAt;
    QDateTime updatedAt;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
