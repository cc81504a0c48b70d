// The dialogs of promotions, shown in the window.
#pragma once

#include "services/promotions/promotion_prompts.h"

#include <functional>

namespace vanu {

class WindowPromotionPrompts final : public PromotionPrompts {
public:
    /// The price that a product's tile shows under the ordering screen's price tag.
    using PriceText = std::function<QString(const ProductObject&)>;

    explicit WindowPromotionPrompts(PriceText priceText) : m_priceText(std::move(priceText)) {}

    Task<std::optional<int>> choosePromotion(QStringList names) override;
    Task<std::optional<std::vector<qint64>>> chooseRewards(RewardOffer offer) override;

private:
    PriceText m_priceText;
};

} // namespace vanu
