// One rule line of a promotion: a product or group of products, and how many are needed.
#pragma once

#include "model/record.h"

namespace vanu {

struct PromotionRulesObject {
    qint64 id = 0;
    std::optional<qint64> productId;
    /// The group of a grouped discount, separated by commas.
    std::optional<QString> productIds;
    qint64 promoId = 0;
    int quantity = 0;
    Json createdAt;
    Json updatedAt;
    qint64 userId = 0;
    /// Epoch milliseconds, like the end.
    qint64 startdate = 0;
    qint64 enddate = 0;
    int isInactive = 0;
    int isDelete = 0;
    bool singleItemValidated = false;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
