// The heading of a group of modifiers, with the rules for choosing among them.
#pragma once

#include "model/record.h"

namespace vanu {

struct ModifierCategoryObject {
    qint64 id = 0;
    qint64 modicatId = 0;
    qint64 userId = 0;
    QString modifierscategoriesName;
    int isDelete = 0;
    QString createdAt;
    QString updatedAt;
    qint64 position = 0;
    std::optional<int> minModifier;
    std::optional<int> maxModifier;
    int allowSame = 0;
    int isMandatory = 0;
    int hideOnline = 0;
    /// Its panel on the kiosk is unfolded.
    int drawerOpen = 1;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
