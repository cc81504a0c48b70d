// A loyalty rule, kept in the side store: so many of these products earn so many of those.
#pragma once

#include "model/record.h"

namespace vanu {

struct CustomerPromotions {
    /// The back office's id, under which a customer's progress is kept.
    qint64 idd = 0;
    /// Product ids separated by commas, like the result set.
    std::optional<QString> rule_set;
    std::optional<int> rule_count;
    std::optional<QString> result_set;
    std::optional<int> result_count;
    std::optional<bool> enabled;
    std::optional<bool> is_delete;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
