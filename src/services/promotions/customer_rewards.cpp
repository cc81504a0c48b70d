/*
 * Keeps a customer's progress towards free products as fractional units by promotion id, in a JSON
 * object on the customer's record. A check adds the stored units to what the cart earns, offers
 * the whole units as rewards, then banks the cart's lines and adds the free ones. Lines that are
 * sent without a reward are banked by saveProgress. The customerPromoUsed mark ties these paths
 * together: a marked line earns nothing more, so progress must be worked out before the marks are
 * set.
 */
#include "services/promotions/customer_rewards.h"

#include "base/json.h"
#include "base/number_text.h"
#include "data/database_controller.h"
#include "services/promotions/promotion_prompts.h"

#include <algorithm>
#include <cmath>

namespace vanu {
namespace {

/// A live customer promotion. A unit of progress is `itemsPerUnit` qualifying items.
struct RewardRule {
    qint64 id = 0;
    std::vector<qint64> qualifying;
    std::vector<qint64> rewards;
    int itemsPerUnit = 0;
    int rewardsPerUnit = 0;

    [[nodiscard]] bool counts(const OrderModel& line) const { return isAmong(qualifying, line); }
    [[nodiscard]] bool gives(const OrderModel& line) const { return isAmong(rewards, line); }

    [[nodiscard]] double unitsEarnedBy(const std::vector<OrderModel>& lines) const
    {
        double items = 0;
        for (const OrderModel& line : lines)
            items += counts(line) ? line.count : 0;
        // Fractions are kept: 3 items at 10 to the unit earn 0.3. The divisor is above 0 because
        // liveRules drops the other promotions.
        return items / itemsPerUnit;
    }

    [[nodiscard]] double unitsSpentOn(double freeItems) const
    {
        // Taking fewer than were earned spends part of a unit: 1 free item at 2 to the unit costs
        // 0.5. Without rewards per unit nothing can be spent, and the division is avoided.
        return rewardsPerUnit > 0 ? freeItems / rewardsPerUnit : 0;
    }

    void markCounted(std::vector<OrderModel>& lines) const
    {
        for (OrderModel& line : lines)
            line.customerPromoUsed = line.customerPromoUsed || counts(line);
    }

private:
    static bool isAmong(const std::vector<qint64>& ids, const OrderModel& line)
    {
        return !line.customerPromoUsed && !line.comboBatch && std::ranges::count(ids, line.menu.id);
    }
};

std::vector<qint64> idsIn(const std::optional<QString>& list)
{
    std::vector<qint64> ids;
    for (const QString& entry : list.value_or("").split(',')) {
        // Entries that cannot be read are left out and repeats are dropped, so "5,7,5" gives 5 and
        // 7 and a reward is not offered twice.
        if (const std::optional<qint64> id = parseInt64(entry); id && !std::ranges::count(ids, *id))
            ids.push_back(*id);
    }
    return ids;
}

/// Without those that do not say how many items make a unit.
std::vector<RewardRule> liveRules(DatabaseController& db)
{
    std::vector<RewardRule> rules;
    for (const CustomerPromotions& record : db.sideStore().getAllLiveCustomerPromotions()) {
        // An empty rule_count compares as less than 0, so this test also covers the dereference
        // below.
        if (record.rule_count > 0) {
            rules.push_back({record.idd, idsIn(record.rule_set), idsIn(record.result_set),
                             *record.rule_count, record.result_count.value_or(0)});
        }
    }
    return rules;
}

/// Ten tenths make a whole unit, although their sum falls a hair short.
double snapped(double units)
{
    const double whole = std::round(units);
    // Adding 0.0 turns the negative zero that rounding a tiny negative number gives into a plain 0
    // before it is stored.
    return std::abs(units - whole) <= 1e-9 ? whole + 0.0 : units;
}

/// A customer's units by promotion, as they are stored now.
class Progress {
public:
    // m_customers must stay declared before m_customer, whose initializer uses it. Stored text
    // that is no JSON object is ignored, and the progress then starts from an empty one.
    Progress(DatabaseController& db, const std::optional<QString>& customerId)
        : m_customers(db.customers()),
          m_customer(customerId ? m_customers.getCustomerById(customerId) : std::nullopt)
    {
        const std::optional<Json> stored =
            parseJson(m_customer ? m_customer->cussstomerMapp.value_or("") : QString());
        if (stored && stored->is_object())
            m_units = *stored;
    }

    [[nodiscard]] bool hasCustomer() const { return m_customer.has_value(); }

    [[nodiscard]] double of(const RewardRule& rule) const
    {
        return valueAs<double>(member(m_units, std::to_string(rule.id))).value_or(0);
    }

    void add(const RewardRule& rule, double units)
    {
        // Snapping at every addition keeps small errors from piling up in the stored number.
        m_units[std::to_string(rule.id)] = snapped(of(rule) + units);
    }

    void save() const
    {
        // The whole object is written back, so the entries of promotions that are no longer live
        // are kept.
        if (m_customer)
            m_customers.savePromotionProgress(m_customer->customerId, jsonText(m_units));
    }

private:
    CustomerAccess& m_customers;
    std::optional<CustomerObject> m_customer;
    Json m_units = Json::object();
};

// Whole units alone earn rewards: 2.7 units at 3 rewards each allow 6. Progress below 0 allows
// none, and the clamp keeps the product within what an int can hold.
int allowanceOf(const RewardRule& rule, double units)
{
    constexpr double most = 1e6;
    const double wholeUnits = std::max(0.0, std::trunc(snapped(units)));
    return static_cast<int>(std::clamp(wholeUnits * rule.rewardsPerUnit, 0.0, most));
}

std::vector<ProductObject> rewardsOf(const RewardRule& rule, MenuAccess& menu)
{
    std::vector<ProductObject> products;
    for (const qint64 id : rule.rewards) {
        if (std::optional<ProductObject> product = menu.getFoodById(id))
            products.push_back(*std::move(product));
    }
    return products;
}

/// Counts the lines into the progress, saves it and marks them. The lines that went into the
/// reward of `redeemed` do not count for the rules after it.
void bank(Progress& progress, const std::vector<RewardRule>& rules, std::vector<OrderModel>& lines,
          const RewardRule* redeemed = nullptr)
{
    // Marks are tried out on a copy, so that rules after the redeemed one see its lines as used
    // while the real lines stay unmarked until the progress is saved. The redeemed rule still
    // counts them itself, as do the rules before it.
    std::vector<OrderModel> uncounted = lines;
    for (const RewardRule& rule : rules) {
        progress.add(rule, rule.unitsEarnedBy(uncounted));
        if (&rule == redeemed)
            rule.markCounted(uncounted);
    }
    progress.save();
    for (const RewardRule& rule : rules)
        rule.markCounted(lines);
}

} // namespace

CustomerRewards::CustomerRewards(DatabaseController& db, PromotionPrompts& prompts,
                                 std::vector<OrderModel>& cart, AddNewOrder addNewOrder)
    : m_db(db), m_prompts(prompts), m_cart(cart), m_addNewOrder(std::move(addNewOrder))
{}

// The id is taken by value so that it lives in the coroutine's frame while the prompt is open.
Task<bool> CustomerRewards::checkForCustomerPromo(std::optional<QString> customerId)
{
    if (!Progress(m_db, customerId).hasCustomer())
        co_return false;
    bool rewarded = false;
    const std::vector<RewardRule> rules = liveRules(m_db);
    for (const RewardRule& rule : rules) {
        // Read afresh for each rule, since an offer confirmed earlier in the loop has changed both
        // the stored units and the marks in the cart.
        const int allowance =
            allowanceOf(rule, Progress(m_db, customerId).of(rule) + rule.unitsEarnedBy(m_cart));
        if (allowance == 0)
            continue;
        const RewardOffer offer{allowance, rewardsOf(rule, m_db.menu())};
        const std::optional<std::vector<qint64>> picks = co_await m_prompts.chooseRewards(offer);
        if (!picks)
            continue;

        // Saved first: when that fails, nothing is given away.
        Progress progress(m_db, customerId);
        // With 0.4 units stored, 0.8 in the cart and 2 rewards to the unit, 2 may be picked. They
        // take off 1 unit here, bank adds the 0.8, and 0.2 is saved. Confirming without a pick
        // spends nothing but still banks the cart.
        progress.add(rule, -rule.unitsSpentOn(static_cast<double>(picks->size())));
        bank(progress, rules, m_cart, &rule);
        addFreeLines(offer.products, *picks);
        rewarded = true;
    }
    co_return rewarded;
}

void CustomerRewards::addFreeLines(const std::vector<ProductObject>& offered,
                                   const std::vector<qint64>& picks)
{
    for (auto pick = picks.begin(); pick != picks.end(); ++pick) {
        const auto product = std::ranges::find(offered, *pick, &ProductObject::id);
        // Repeated picks become the count of a single line, made at the first of them: picks of 5,
        // 5 and 7 give 2 of product 5 and 1 of product 7.
        if (product == offered.end() || std::ranges::find(picks, *pick) != pick)
            continue;
        OrderModel& line =
            m_addNewOrder(*product, static_cast<double>(std::ranges::count(picks, *pick)));
        line.customerPromoUsed = true;
        line.tempRate = 0;
        line.kitchenNote = "Free Product";
    }
}

void CustomerRewards::saveProgress(const std::optional<QString>& customerId,
                                   std::vector<OrderModel>& lines)
{
    // Without a stored customer the lines also stay unmarked.
    if (Progress progress(m_db, customerId); progress.hasCustomer())
        bank(progress, liveRules(m_db), lines);
}

void CustomerRewards::customerPromoOnVoid(const std::optional<QString>& customerId,
                                          const LineSelection& voided)
{
    Progress progress(m_db, customerId);
    if (!progress.hasCustomer())
        return;
    for (const RewardRule& rule : liveRules(m_db)) {
        double free = 0;
        double paid = 0;
        for (const auto& [line, units] : voided) {
            if (line.isVoid())
                continue;
            free += line.tempRate == 0 && rule.gives(line) ? units : 0;
            paid += line.tempRate != 0 && rule.counts(line) ? units : 0;
        }
        progress.add(rule, rule.unitsSpentOn(free) - paid / rule.itemsPerUnit);
    }
    progress.save();
}

} // namespace vanu
