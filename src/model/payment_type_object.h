// A way to pay. A payment taken with it is recorded under its name.
#pragma once

#include "model/record.h"

namespace vanu {

struct PaymentTypeObject {
    qint64 id = 0;
    qint64 userId = 0;
    QString name;
    QString color;
    int isDelete = 0;
    QString createdAt;
    QString updatedAt;
    /// 1 when it is offered at the terminal.
    int isPos = 1;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
