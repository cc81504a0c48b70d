// Lets staff pick the free products that a customer has earned.
#pragma once

#include "screens/shared/promotions/window_promotion_prompts.h"
#include "ui/dialog.h"
#include "ui/list_view.h"

namespace vanu {

/// "Confirm" gives a product id for each pick. A pick beyond the allowance drops the oldest.
class RewardDialog : public ui::DialogOf<std::vector<qint64>> {
public:
    RewardDialog(const RewardOffer& offer, const WindowPromotionPrompts::PriceText& priceText);

private:
    void arrange(bool portrait) override;
    void pick(qint64 productId);
    [[nodiscard]] QString markOf(const ProductObject& product) const;

    int m_allowance;
    std::vector<qint64> m_picks;
    ui::ListOf<ProductObject>* m_grid;
};

} // namespace vanu
