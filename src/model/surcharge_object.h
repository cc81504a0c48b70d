// A surcharge rule, kept in the side store.
#pragma once

#include "model/record.h"

namespace vanu {

struct SurchargeObject {
    qint64 idn = 0;
    /// The back office's id.
    std::optional<qint64> id;
    std::optional<QString> label;
    /// Percent.
    std::optional<qint64> value;
    std::optional<qint64> userId;
    std::optional<int> isDelete;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    /// 1 when the payment screen applies it by itself.
    std::optional<int> isAutomatic;
    /// Weekday numbers, from 1 for Monday, separated by commas.
    std::optional<QString> activeDays;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
