// An extra or option that a product can be sold with.
#pragma once

#include "model/record.h"

namespace vanu {

struct ModifiersObject {
    qint64 id = 0;
    std::optional<qint64> userId;
    /// The `modicatId` of its group.
    std::optional<qint64> modifiersCategoryId;
    QString modifiersName;
    double price = 0;
    double cost = 0;
    std::optional<int> plus;
    std::optional<int> isDelete;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    QString position = "0";
    int hideOnline = 0;
    int is_sync = 1;
    /// 1 when it is chosen as soon as its product is added.
    int preselect = 0;
    /// A FilesObject.
    std::optional<qint64> imageId;
    qint64 revision = 0;

    /// How often a kiosk customer has chosen it. Never stored or sent.
    int kioskCount = 0;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
