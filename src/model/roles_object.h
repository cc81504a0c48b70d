// A staff role, with what it may do.
#pragma once

#include "model/record.h"

namespace vanu {

struct RolesObject {
    qint64 id = 0;
    QString name;
    /// The text of a JSON list of {"title", "value"}.
    QString permissions;
    qint64 userId = 0;
    int isDelete = 0;
    QString createdAt;
    QString updatedAt;

    [[nodiscard]] bool grants(const QString& permission) const;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
