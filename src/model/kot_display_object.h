// A kitchen-display station. It is only part of the stored format.
#pragma once

#include "model/record.h"

namespace vanu {

struct KotDisplayObject {
    std::optional<qint64> id;
    QString kotId;
    qint64 terminalId = 0;
    qint64 userId = 0;
    QString displayName;
    QString associatedCategory;
    QString uniqueId;
    bool enable = false;
    bool beep = false;
    int isDelete = 0;
    int isSync = 0;
    qint64 price = 0;
    QString createdAt;
    QString updatedAt;
    QString pagerNo;
    std::optional<qint64> kioskBufferTime;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
