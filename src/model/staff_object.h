// A member of staff, who unlocks the terminal with a PIN.
#pragma once

#include "model/record.h"

namespace vanu {

struct StaffObject {
    qint64 id = 0;
    qint64 userId = 0;
    QString name;
    /// As received. It is never stored, so a stored member has 0.
    qint64 pin = 0;
    /// A keyed hash of the PIN, which the down-sync writer fills in.
    qint64 pinHash = 0;
    /// The id of a RolesObject, in decimal.
    QString role;
    int isDelete = 0;
    QString createdAt;
    QString updatedAt;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
