/*
 * Puts the questions of promotions to staff as dialogs and returns each dialog's task, so that the
 * caller can await the answer.
 */
#include "screens/shared/promotions/window_promotion_prompts.h"

#include "screens/shared/promotions/reward_dialog.h"
#include "ui/choice_dialog.h"
#include "ui/navigator.h"

namespace vanu {

Task<std::optional<int>> WindowPromotionPrompts::choosePromotion(QStringList names)
{
    ui::Choices choices{.title = "Please Select Promo To Apply"};
    // Rows follow the order of `names`, so a row's position is also its name's.
    for (const QString& name : names)
        choices.rows.push_back({.title = name, .icon = ui::Icon::LocalOffer});
    return ui::choose(choices);
}

Task<std::optional<std::vector<qint64>>> WindowPromotionPrompts::chooseRewards(RewardOffer offer)
{
    return navigator().show<RewardDialog>(offer, m_priceText);
}

} // namespace vanu
