// Finds the promotions that a cart has earned, and applies the one that staff choose.
#pragma once

#include "base/task.h"
#include "services/promotions/promotion.h"
#include "store/pref.h"

#include <functional>

namespace vanu {

class DatabaseController;
class PromotionPrompts;

namespace prefs {
inline constexpr BoolPref promoAutoApplyOff{"PROMO_AUTO_APPLY_OFF"};
} // namespace prefs

struct MatchOptions {
    /// Runs even while automatic application is off, as "Promo Check" does.
    bool override = false;
};

class PromotionMatcher {
public:
    /// `cart` holds the unsent lines, and outlives every run.
    PromotionMatcher(DatabaseController& db, PromotionPrompts& prompts,
                     std::vector<OrderModel>& cart);

    /// After `line` was added, changed or removed. The question is not put again while the cart
    /// earns just what staff dismissed, unless `options` override. True when a promotion was
    /// chosen: lines may then have changed, and new ones, which have no id, may have been added.
    /// The cart is not touched before the task first suspends.
    [[nodiscard]] Task<bool> newOrderPromotionMatch(OrderModel line, MatchOptions options = {});

private:
    /// Kept in memory, since every tap on a product comes here.
    [[nodiscard]] const std::vector<Promotion>& livePromotions();

    DatabaseController& m_db;
    PromotionPrompts& m_prompts;
    std::vector<OrderModel>& m_cart;
    std::vector<Promotion> m_promotions;
    std::optional<quint64> m_loadedVersion;
    /// The promotions of a question that staff dismissed: the same offer is not made again.
    std::vector<qint64> m_dismissed;
};

/// "Remove Promo": takes the promotion and its rate off every line that carries it.
void removePromotion(std::vector<OrderModel>& cart, QString promoId);

/// Their promotions come off the lines that stay, which have no longer earned them.
void removeLines(std::vector<OrderModel>& cart,
                 const std::function<bool(const OrderModel&)>& isRemoved);

} // namespace vanu
