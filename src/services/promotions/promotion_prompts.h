// The questions that promotions put to staff. The window implements them; tests script them.
#pragma once

#include "base/task.h"
#include "model/product_object.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace vanu {

/// What a customer has earned: so many free products from a list.
struct RewardOffer {
    int allowance = 0;
    std::vector<ProductObject> products;
};

class PromotionPrompts {
public:
    virtual ~PromotionPrompts() = default;

    /// The index of the chosen name, or nothing when dismissed.
    [[nodiscard]] virtual Task<std::optional<int>> choosePromotion(QStringList names) = 0;
    /// A product id for each free unit, in the order picked, or nothing for "Cancel".
    [[nodiscard]] virtual Task<std::optional<std::vector<qint64>>>
    chooseRewards(RewardOffer offer) = 0;
};

} // namespace vanu
