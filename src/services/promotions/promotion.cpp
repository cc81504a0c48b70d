/*
 * Decides whether a cart has earned a promotion and carries the promotion out on the cart's lines.
 * The constructor turns the stored records into rules, isOfferedFor tests them, and applyTo hands
 * the cart to an Application, whose run method picks the steps by promotion type. A line is
 * claimed by setting its promoId, and the searches here pass over claimed lines, so the order of
 * searching, marking and adding lines matters. The clause is read on applying, not when the
 * promotion is offered.
 */
#include "services/promotions/promotion.h"

#include "base/json.h"
#include "base/money.h"
#include "base/number_text.h"
#include "data/menu_access.h"

#include <algorithm>
#include <cmath>

namespace vanu {
namespace {

using Rule = Promotion::Rule;

Rule ruleOf(const PromotionRulesObject& record)
{
    const QStringList entries = record.productIds.value_or("").split(',');
    // isGroup goes by the number of entries, not by the ids that could be read: "12, 13" is a
    // group although 12 alone gets into it.
    Rule rule{
        .productId = record.productId, .isGroup = entries.size() > 1, .quantity = record.quantity};
    for (const QString& entry : entries) {
        // An entry counts only as it stands: " 12" names no product.
        if (const qint64 id = entry.toLongLong(); QString::number(id) == entry)
            rule.group.push_back(id);
    }
    return rule;
}

// One line must hold the whole quantity: two lines of 1 do not satisfy a rule for 2. A rule
// without a product matches no line.
bool satisfies(const OrderModel& line, const Rule& rule)
{
    return line.menu.id == rule.productId && !line.promoId && line.count >= rule.quantity;
}

bool isInGroup(const OrderModel& line, const Rule& rule)
{
    return !line.promoId && std::ranges::find(rule.group, line.menu.id) != rule.group.end();
}

// Unlike satisfies, this adds up the units of several lines. Fractions are cut from the sum, so
// 1.5 and 1 fill a group of 2 but not one of 3.
bool fillsGroup(const std::vector<OrderModel>& cart, const Rule& rule,
                const SizeExclusions& exclusions)
{
    double count = 0;
    for (const OrderModel& line : cart) {
        if (isInGroup(line, rule) && !exclusions.coverPartOf(line))
            count += line.count;
    }
    return rule.isGroup && std::trunc(count) >= rule.quantity;
}

/// No line costs less than nothing, and a division by 0 takes nothing off.
double soundRate(double percent)
{
    return std::isfinite(percent) ? std::min(percent, 100.0) : 0;
}

/// The rate at which a line of `amount` bears `part` in `whole` of the amount `off`.
double sharedRate(double off, double part, double whole, double amount)
{
    // With 10 off, a part of 30 in a whole of 50 bears 6, which is 20 percent of an amount of 30.
    return soundRate(off / 100 * (part / whole * 100) / amount * 100);
}

/// Modifiers and the note's price are for a line as a whole, so they stay behind.
OrderModel splitOff(OrderModel& line, int quantity)
{
    line.count -= quantity;
    return {.count = static_cast<double>(quantity),
            .kitchenNote = line.kitchenNote,
            .notePrice = 0.0,
            .rateOfDiscount = 0.0,
            .tempRate = line.tempRate,
            .menu = line.menu,
            .tag = line.tag,
            .sizeId = line.sizeId,
            .size = line.size,
            .comboId = line.comboId,
            .comboBatch = line.comboBatch,
            .customerPromoUsed = line.customerPromoUsed};
}

} // namespace

/// One application of a promotion to a cart.
class Promotion::Application {
public:
    Application(const Promotion& promotion, std::vector<OrderModel>& cart, MenuAccess& menu)
        : m_record(promotion.m_record), m_rules(promotion.m_rules), m_cart(cart), m_menu(menu)
    {}

    void run(const SizeExclusions& exclusions)
    {
        const QString& type = m_record.promoType;
        if (type == promoTypes::fixedDiscount) {
            markRuleLines({.offEachLine = clauseNumber()});
        } else if (type == promoTypes::percentageDiscount) {
            markRuleLines({.percent = clauseNumber()});
        } else if (type == promoTypes::comboOff) {
            markRuleLines({.offTheSet = clauseNumber()});
        } else if (type == promoTypes::groupedDiscount) {
            // Goes first: the lines that it takes carry the promoId, so markRuleLines leaves them
            // alone.
            discountGroups(clauseNumber(), exclusions);
            markRuleLines({.offEachLine = clauseNumber()});
        } else if (type == promoTypes::groupSelectFixedPrice) {
            if (!priceSelection())
                markRuleLines({});
        } else {
            // The free lines go in first, with their promoId already set, so that markRuleLines
            // cannot take one for a line that a rule asks for. A clause that cannot be read also
            // fails here before a rule's line is marked.
            if (type == promoTypes::comboFree || type == promoTypes::buyNGetMFree)
                appendFreeLines();
            markRuleLines({});
        }
    }

private:
    /// At most one is set, and it counts only above 0.
    struct Reduction {
        double offTheSet = 0;
        double percent = 0;
        double offEachLine = 0;
    };

    [[nodiscard]] QString promoId() const { return QString::number(m_record.id); }

    [[nodiscard]] double clauseNumber() const
    {
        if (const std::optional<double> number = parseDouble(m_record.ruleClause))
            return *number;
        throw Error("Its clause is no number");
    }

    [[nodiscard]] Json clauseJson() const
    {
        // Text that cannot be parsed becomes a null value, which leaves the complaint to the
        // caller that looks for a list or a price.
        return parseJson(m_record.ruleClause).value_or(Json());
    }

    [[nodiscard]] ProductObject product(std::optional<qint64> productId) const
    {
        if (std::optional<ProductObject> found =
                productId ? m_menu.getFoodById(*productId) : std::nullopt)
            return *std::move(found);
        throw Error("One of its products is not on the menu");
    }

    // The pointer leads into the cart's vector, so it must not be used after a line has been
    // inserted.
    [[nodiscard]] OrderModel* firstLineFor(const Rule& rule) const
    {
        const auto line = std::ranges::find_if(
            m_cart, [&](const OrderModel& line) { return satisfies(line, rule); });
        return line == m_cart.end() ? nullptr : &*line;
    }

    /// The line that fills a group is taken whole, and a line may serve several groups.
    void discountGroups(double off, const SizeExclusions& exclusions)
    {
        std::vector<OrderModel*> collected;
        double total = 0;
        for (const Rule& rule : m_rules) {
            double count = 0;
            for (OrderModel& line : m_cart) {
                // Lines are added until the quantity is reached, and the last may go beyond it:
                // for a group of 3, two lines of 2 are both taken.
                if (count < rule.quantity && isInGroup(line, rule) && !exclusions.name(line)) {
                    collected.push_back(&line);
                    count += line.count;
                    total += line.get();
                }
            }
        }
        // Marking waits until the groups have collected, because a marked line would be missed by
        // the next group and the rates need the final total. With 10 off lines of 30 and 20, both
        // get 20 percent, which takes off 6 and 4.
        for (OrderModel* line : collected) {
            line->promoId = promoId();
            line->rateOfDiscount = roundToCents(sharedRate(off, line->get(), total, line->get()));
        }
    }

    /// False unless the rules' lines, taken in order, add up to exactly the clause's count.
    [[nodiscard]] bool priceSelection()
    {
        const Json clause = clauseJson();
        const auto price = JsonReader(clause, "Its clause").required<double>("price");
        // Without a readable count this stays empty and equals no number, so no selection is
        // priced.
        const std::optional<double> wanted = valueAs<double>(member(clause, "count"));

        std::vector<OrderModel*> selected;
        double value = 0;
        double count = 0;
        for (const Rule& rule : m_rules) {
            OrderModel* line = firstLineFor(rule);
            if (!line)
                continue;
            const std::optional<ProductObject> stored = m_menu.getFoodById(line->menu.id);
            selected.push_back(line);
            value += (stored ? stored->salePrice : 0) * line->count;
            count += line->count;
            // The sum must hit the count exactly: lines of 2 and 2 step over a count of 3, and
            // false is returned with no line changed. Once it is hit, later rules are not looked
            // at. For a price of 25, lines worth 20 and 10 share 5 off.
            if (count == wanted) {
                shareAmong(selected, value - price, value);
                return true;
            }
        }
        return false;
    }

    void shareAmong(const std::vector<OrderModel*>& lines, double off, double value) const
    {
        for (OrderModel* line : lines) {
            line->promoId = promoId();
            line->rateOfDiscount =
                sharedRate(off, line->menu.salePrice * line->count, value, line->get());
        }
    }

    void appendFreeLines()
    {
        const Json clause = clauseJson();
        if (!clause.is_array())
            throw Error("Its clause is no list");
        for (const Json& entry : clause) {
            const JsonReader reader(entry, "Its clause");
            const auto count = reader.required<double>("quantity");
            const ProductObject free = product(parseInt64(reader.required<QString>("productid")));
            // The line keeps the sale price as its unit price and is made free by the full
            // discount.
            m_cart.push_back({.count = count,
                              .notePrice = 0.0,
                              .rateOfDiscount = 100.0,
                              .tempRate = free.salePrice,
                              .menu = free,
                              .promoId = promoId()});
        }
    }

    // Goes by the menu's prices and the rules' quantities, not by what is in the cart. A product
    // that is missing makes it throw.
    [[nodiscard]] double valueOfSet() const
    {
        double value = 0;
        for (const Rule& rule : m_rules)
            value += product(rule.productId).salePrice * rule.quantity;
        return value;
    }

    /// The new line ends the cart, unless it has a combo to stay with.
    [[nodiscard]] OrderModel* split(OrderModel& line, int quantity)
    {
        // The position is worked out before the insertion, which may move the lines in memory.
        // After it, the reference passed in can no longer be relied on, so callers must go on with
        // the returned pointer.
        const auto next = m_cart.begin() + (&line - m_cart.data()) + 1;
        return &*m_cart.insert(line.isInCombo() ? next : m_cart.end(), splitOff(line, quantity));
    }

    /// Gives each rule a line of exactly its quantity.
    void markRuleLines(const Reduction& reduction)
    {
        // Worked out before the loop, so that a missing product stops the promotion while no
        // rule's line is marked yet.
        const double setValue = reduction.offTheSet > 0 ? valueOfSet() : 0;
        for (const Rule& rule : m_rules) {
            OrderModel* line = firstLineFor(rule);
            if (!line)
                continue;
            // From a line of 5, a rule for 2 gets a new line of 2. The 3 left behind stay
            // unclaimed, so a later rule for the same product can still find them.
            if (line->count > rule.quantity)
                line = split(*line, rule.quantity);
            line->promoId = promoId();

            // Read after the split, so that it is the amount of the rule's own units.
            const double amount = line->get();
            // With 12 off a set worth 60, every line gets 20 percent.
            if (reduction.offTheSet > 0)
                line->rateOfDiscount = sharedRate(reduction.offTheSet, amount, setValue, amount);
            else if (reduction.percent > 0)
                line->rateOfDiscount = soundRate(reduction.percent);
            else if (reduction.offEachLine > 0)
                line->rateOfDiscount = soundRate(reduction.offEachLine / amount * 100);
        }
    }

    const PromotionsObject& m_record;
    const std::vector<Rule>& m_rules;
    std::vector<OrderModel>& m_cart;
    MenuAccess& m_menu;
};

Promotion::Promotion(PromotionsObject record, const std::vector<PromotionRulesObject>& liveRules)
    : m_record(std::move(record))
{
    // Keeps the order of the records, which decides the lines that priceSelection adds up first.
    std::ranges::transform(liveRules, std::back_inserter(m_rules), ruleOf);
}

bool Promotion::isOfferedFor(const std::vector<OrderModel>& cart,
                             const SizeExclusions& exclusions) const
{
    // Whether the selection fits is found out on applying, where lines that do not reach the count
    // are marked without a reduction.
    if (m_record.promoType == promoTypes::groupSelectFixedPrice)
        return true;
    const bool grouped = m_record.promoType == promoTypes::groupedDiscount;
    // With no rules at all this holds for any cart.
    return std::ranges::all_of(m_rules, [&](const Rule& rule) {
        if (grouped)
            return fillsGroup(cart, rule, exclusions);
        return std::ranges::any_of(cart,
                                   [&](const OrderModel& line) { return satisfies(line, rule); });
    });
}

void Promotion::applyTo(std::vector<OrderModel>& cart, MenuAccess& menu,
                        const SizeExclusions& exclusions) const
{
    // The Application refers to this promotion, the cart and the menu without owning them, and
    // lasts for this one statement.
    Application(*this, cart, menu).run(exclusions);
}

} // namespace vanu
