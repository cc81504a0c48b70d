/*
 * Collects the promotions on offer for the cart, puts their names to staff and applies the pick to
 * the caller's cart in place. The list it searches is reloaded only when the store's version of
 * the promotions differs from the loaded one. The free functions work the other way: they take a
 * promotion off its lines, by itself or before lines are erased.
 */
#include "services/promotions/promotion_matcher.h"

#include "base/log.h"
#include "data/database_controller.h"
#include "services/promotions/promotion_prompts.h"

#include <set>

namespace vanu {

PromotionMatcher::PromotionMatcher(DatabaseController& db, PromotionPrompts& prompts,
                                   std::vector<OrderModel>& cart)
    : m_db(db), m_prompts(prompts), m_cart(cart)
{}

Task<bool> PromotionMatcher::newOrderPromotionMatch(OrderModel line, MatchOptions options)
{
    const SizeExclusions exclusions;
    if ((Pref::get(prefs::promoAutoApplyOff) && !options.override) || exclusions.coverPartOf(line))
        co_return false;

    // Copies, because a sync may replace the promotions while the dialog is open.
    std::vector<Promotion> candidates;
    // `candidates`, `names` and `offered` grow together, so the index that comes back from the
    // prompt fits `candidates` and `names` alike.
    QStringList names;
    std::vector<qint64> offered;
    for (const Promotion& promotion : livePromotions()) {
        if (promotion.isOfferedFor(m_cart, exclusions)) {
            candidates.push_back(promotion);
            names << promotion.name();
            offered.push_back(promotion.id());
        }
    }
    // The whole list is compared: once [3, 7] was dismissed, [3] alone or [3, 7, 9] is put to
    // staff again.
    if (candidates.empty() || (offered == m_dismissed && !options.override))
        co_return false;
    const std::optional<int> chosen = co_await m_prompts.choosePromotion(names);
    if (!chosen) {
        m_dismissed = std::move(offered);
        co_return false;
    }
    m_dismissed.clear();

    try {
        candidates.at(*chosen).applyTo(m_cart, m_db.menu(), exclusions);
    } catch (const Error& error) {
        qCWarning(logApp) << "Cannot apply the promotion" << names[*chosen] << messageOf(error);
    }
    // Also true after a caught `Error`, so the caller treats the cart as possibly changed.
    co_return true;
}

const std::vector<Promotion>& PromotionMatcher::livePromotions()
{
    OfferAccess& offers = m_db.offers();
    const quint64 version = offers.promotionsVersion();
    if (m_loadedVersion == version)
        return m_promotions;

    // A promotion is found through its rules, deleted ones too.
    std::set<qint64> ids;
    for (const PromotionRulesObject& rule : offers.getPromoForTheProduct())
        ids.insert(rule.promoId);
    m_promotions.clear();
    for (const PromotionsObject& record : offers.promoCore({ids.begin(), ids.end()}))
        m_promotions.emplace_back(record, offers.getPromoRules(record.id));
    // Set last: when a load throws, the old version stays and the next call loads again.
    m_loadedVersion = version;
    return m_promotions;
}

// `promoId` is taken by value because `removeLines` passes the id held by a cart line, which the
// reset below would destroy in mid-loop.
void removePromotion(std::vector<OrderModel>& cart, QString promoId)
{
    for (OrderModel& line : cart) {
        if (line.promoId == promoId) {
            line.promoId.reset();
            line.rateOfDiscount = 0.0;
        }
    }
}

void removeLines(std::vector<OrderModel>& cart,
                 const std::function<bool(const OrderModel&)>& isRemoved)
{
    // Promotions come off before the erase, while the removed lines can still name them.
    // `isRemoved` then runs a second time, so its answer must not depend on `promoId` or
    // `rateOfDiscount`.
    for (const OrderModel& line : cart) {
        if (line.promoId && isRemoved(line))
            removePromotion(cart, *line.promoId);
    }
    std::erase_if(cart, isRemoved);
}

} // namespace vanu
