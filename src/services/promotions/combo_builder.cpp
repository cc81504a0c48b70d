/*
 * Tracks which products a customer picks for each group of a combo and turns them into order
 * lines. A builder starts from given choices or from the groups' defaults, `setCount` changes
 * them, `objection` tells whether the counts fit each group's limits, and `lines` merges the
 * groups for `loadComboHelper`. `m_choices`, keyed by group id, is the state they share. `lines`
 * does not check the limits itself, so a caller that needs them kept asks `objection` first.
 */
#include "services/promotions/combo_builder.h"

#include "data/database_controller.h"

#include <algorithm>

namespace vanu {
namespace {

/// Enters the product at the end when it is new.
int& countIn(ComboPicks& picks, qint64 productId)
{
    // The reference points into the vector, so it must be used before another product is entered,
    // which may move the elements.
    const auto pick = std::ranges::find(picks, productId, &ComboPick::productId);
    return pick != picks.end() ? pick->count : picks.emplace_back(productId, 0).count;
}

int unitsIn(const ComboPicks& picks)
{
    int units = 0;
    for (const ComboPick& pick : picks)
        units += pick.count;
    return units;
}

// Takes the excess from the front of the list, where the earliest picks stand. With a maximum of 3
// and picks of 2, 1 and 2, the excess is 2: the first pick drops to 0 and is removed, and 1 and 2
// remain.
void keepWithin(ComboPicks& picks, int maximum)
{
    int excess = unitsIn(picks) - maximum;
    if (excess <= 0)
        return;
    for (ComboPick& pick : picks) {
        const int dropped = std::min(pick.count, excess);
        pick.count -= dropped;
        excess -= dropped;
    }
    std::erase_if(picks, [](const ComboPick& pick) { return pick.count == 0; });
}

} // namespace

ComboBuilder::ComboBuilder(DatabaseController& db, ComboObject combo,
                           std::optional<ComboChoices> choices)
    : m_db(db),
      m_combo(std::move(combo)),
      m_groups(db.offers().getComboGroupByComboId(m_combo.comboId))
{
    // Given choices are used as they are, with no look at availability; shortages and missing
    // defaults are only worked out by `pickDefaults`.
    if (choices)
        m_choices = *std::move(choices);
    else
        pickDefaults();
}

// Adds a combo without asking the customer. One default that is hidden or excluded is enough to
// give nothing, and the caller then has no lines to add.
std::optional<std::vector<OrderModel>> ComboBuilder::quickAdd(DatabaseController& db,
                                                              const ComboObject& combo)
{
    const ComboBuilder builder(db, combo);
    return builder.m_hasAllDefaults ? std::optional(builder.lines()) : std::nullopt;
}

void ComboBuilder::pickDefaults()
{
    const std::vector<qint64> excluded = m_db.menu().getExclusions(exclusionKeys::PRODUCT);
    const auto isAvailable = [&](qint64 productId) {
        const std::optional<ProductObject> product = m_db.menu().getFoodById(productId);
        return !(product && product->isHidden == 1) && !std::ranges::count(excluded, productId);
    };
    for (const ComboGroupObject& group : m_groups) {
        bool offersAny = false;
        for (const auto& option : m_db.offers().groupProductCategoryObjects(group.id)) {
            const bool available = isAvailable(option.productId);
            offersAny = offersAny || available;
            // An available default is entered with the group's minimum, so a group that asks for 2
            // starts with 2 of it. One that is not available enters nothing and clears the flag
            // that `quickAdd` reads.
            if (option.isDefault == 1 && available)
                countIn(m_choices[group.id], option.productId) = group.min;
            else if (option.isDefault == 1)
                m_hasAllDefaults = false;
        }
        // Counts all options, not just defaults, so a group whose default is gone but which still
        // offers something else is no shortage.
        if (!offersAny)
            m_shortages << "No Products available in " + group.groupName + " category";
    }
}

std::vector<ComboBuilder::Option> ComboBuilder::optionsOf(const ComboGroupObject& group) const
{
    std::vector<Option> options;
    // Hidden options are left out by the query, and an option whose product the menu does not find
    // is skipped.
    for (const auto& option : m_db.offers().groupProductCategoryObjectsExcludeHidden(group.id)) {
        if (std::optional<ProductObject> product = m_db.menu().getFoodById(option.productId))
            options.push_back({*std::move(product), option.extraPricee});
    }
    return options;
}

ComboPicks ComboBuilder::picksOf(const ComboGroupObject& group) const
{
    // Uses `find` because `[]` would add an empty entry for the group, which a const method cannot
    // do.
    const auto picks = m_choices.find(group.id);
    return picks == m_choices.end() ? ComboPicks() : picks->second;
}

int ComboBuilder::count(const ComboGroupObject& group, qint64 productId) const
{
    // `countIn` enters a product it does not find, so it works on a copy: an unpicked product
    // reads as 0 and the choices stay as they were.
    ComboPicks picks = picksOf(group);
    return countIn(picks, productId);
}

void ComboBuilder::setCount(const ComboGroupObject& group, qint64 productId, int count)
{
    ComboPicks& picks = m_choices[group.id];
    if (count > 0) {
        // The new count is set first and the group trimmed afterwards, so for a moment the picks
        // may exceed the maximum. A count of 0 or less removes the product instead.
        countIn(picks, productId) = count;
        keepWithin(picks, group.max);
    } else {
        std::erase_if(picks, [&](const ComboPick& pick) { return pick.productId == productId; });
    }
}

std::optional<QString> ComboBuilder::objection() const
{
    // Reports the first group that does not fit, in the order of `m_groups`. With limits of 1 and
    // 3, no units or 4 units raise an objection, and 1 to 3 pass.
    for (const ComboGroupObject& group : m_groups) {
        const int units = unitsIn(picksOf(group));
        const QString ofGroup = " Products from " + group.groupName + " category";
        if (units < group.min)
            return "Select at least " + QString::number(group.min) + ofGroup;
        if (units > group.max)
            return "only " + QString::number(group.max) + ofGroup;
    }
    return std::nullopt;
}

std::vector<OrderModel> ComboBuilder::lines() const
{
    ComboPicks merged;
    double extra = 0;
    for (const ComboGroupObject& group : m_groups) {
        for (const auto& [productId, count] : picksOf(group)) {
            // A product picked in two groups becomes one entry, but its extra price belongs to the
            // group and is added before that is lost. Two units at 1.50 in one group and one at 0
            // in another give a count of 3 and an extra of 3.00.
            countIn(merged, productId) += count;
            if (const auto option = m_db.offers().getComboGroupProduct(productId, group.id))
                extra += option->extraPricee * count;
        }
    }
    return loadComboHelper(m_db.menu(), merged, m_combo, extra);
}

} // namespace vanu
