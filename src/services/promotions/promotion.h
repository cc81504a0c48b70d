// A promotion with its rules: whether a cart has earned it, and what it does to the cart's lines.
#pragma once

#include "model/order_model.h"
#include "model/promotion_rules_object.h"
#include "model/promotions_object.h"
#include "services/promotions/size_exclusions.h"

namespace vanu {

class MenuAccess;

class Promotion {
public:
    struct Rule {
        std::optional<qint64> productId;
        /// The products of a group rule.
        std::vector<qint64> group;
        /// A group of fewer than two entries is never satisfied.
        bool isGroup = false;
        int quantity = 0;
    };

    Promotion(PromotionsObject record, const std::vector<PromotionRulesObject>& liveRules);

    [[nodiscard]] qint64 id() const { return m_record.id; }
    [[nodiscard]] const QString& name() const { return m_record.promoName; }
    [[nodiscard]] bool isOfferedFor(const std::vector<OrderModel>& cart,
                                    const SizeExclusions& exclusions) const;

    /// Marks, splits and appends lines. Throws an Error where the clause cannot
    /// be read or names a product that is not stored; what was changed until then stays.
    void applyTo(std::vector<OrderModel>& cart, MenuAccess& menu,
                 const SizeExclusions& exclusions) const;

private:
    class Application;

    PromotionsObject m_record;
    std::vector<Rule> m_rules;
};

} // namespace vanu
