// A preset of the discount dialog.
#pragma once

#include "model/record.h"

namespace vanu {

struct DiscountObject {
    qint64 id = 0;
    qint64 userId = 0;
    QString discountName;
    int isDelete = 0;
    /// 1 when the value is a percentage. Otherwise it is an amount.
    double percentage = 0;
    double value = 0;
    QString createdAt;
    QString updatedAt;
    /// JSON text, or empty.
    QString meta_data;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
