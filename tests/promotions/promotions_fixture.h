// A store with a small menu, a cart, and scripted answers to the promotions' questions.
#pragma once

#include "base/money.h"
#include "model/pricing.h"
#include "services/promotions/promotion_prompts.h"
#include "support/data_fixture.h"

namespace vanu::test {

class ScriptedPromotionPrompts : public PromotionPrompts {
public:
    std::vector<QStringList> offered;
    std::optional<int> choice = 0;
    std::vector<RewardOffer> rewardOffers;
    std::optional<std::vector<qint64>> picks;

    Task<std::optional<int>> choosePromotion(QStringList names) override
    {
        offered.push_back(names);
        co_return std::optional(choice);
    }

    Task<std::optional<std::vector<qint64>>> chooseRewards(RewardOffer offer) override
    {
        rewardOffers.push_back(offer);
        co_return std::optional(picks);
    }
};

class PromotionsFixture : public DataFixture {
protected:
    /// The products, which are named "A" to "E" and cost 4, 3, 8, 6 and 0.
    enum : qint64 { A = 1, B, C, D, E, Missing };

    PromotionsFixture()
    {
        char name = 'A';
        for (const double price : {4, 3, 8, 6, 0})
            std::ignore = cartLine(QChar(name++), price);
    }

    [[nodiscard]] OrderModel lineOf(qint64 productId, double count = 1)
    {
        const ProductObject product = db.menu().getFoodById(productId).value();
        return {.count = count, .tempRate = product.salePrice, .menu = product};
    }

    /// "2 A* 6.00, 1 B 3.00": counts, names and what each line costs. A star marks a promotion.
    [[nodiscard]] static QString described(const std::vector<OrderModel>& lines)
    {
        QStringList texts;
        for (const OrderModel& line : lines) {
            texts << QString("%1 %2%3 %4")
                         .arg(QString::number(line.count), line.menu.name, line.promoId ? "*" : "",
                              amountText(lineAmount(line)));
        }
        return texts.join(", ");
    }

    ScriptedPromotionPrompts staff;
    std::vector<OrderModel> cart;
};

} // namespace vanu::test
