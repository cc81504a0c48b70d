/*
 * Sizes, counts and limits a product's modifiers on the product record itself, so the record
 * carries the whole choice from page to cart. `load` settles the size first, because the groups
 * are fetched by size, and the preselected modifiers come last, out of those groups. A modifier's
 * `kioskCount` is the total over the product's whole quantity and not a count per unit. That is
 * why limits are multiplied by `kioskQuantity`, why quantity changes rescale the counts, and why
 * prices are not multiplied twice. The free functions do the arithmetic, and the class adds the
 * stored menu data and the combo group's limit.
 */
#include "services/kiosk/kiosk_product_choice.h"

#include "data/database_controller.h"

#include <algorithm>

namespace vanu {
namespace {

// A modifier without a category counts as one of category 0.
bool isIn(const ModifiersObject& modifier, qint64 modicatId)
{
    return modifier.modifiersCategoryId.value_or(0) == modicatId;
}

/// A stored maximum of 0 allows one unit, as the back office means it.
std::optional<int> maximumOf(const std::optional<ModifierCategoryObject>& category)
{
    // No category or no stored maximum means unlimited, which callers must tell apart from a limit
    // of 1.
    if (!category || !category->maxModifier)
        return std::nullopt;
    return std::max(1, *category->maxModifier);
}

/// Takes units from the category's earliest choices until `limit` remain, and puts the category's
/// choices first.
void keepWithin(ProductObject& product, qint64 modicatId, int limit)
{
    // Nothing is reordered unless something has to go. With a limit of 3 and A×2, B×2 the excess
    // is 1, so A drops to 1 and B keeps 2.
    std::vector<ModifiersObject>& chosen = product.kioskModifiers;
    int excess = unitsOf(product, modicatId) - limit;
    if (excess <= 0)
        return;
    for (ModifiersObject& modifier : chosen) {
        if (excess == 0)
            break;
        if (!isIn(modifier, modicatId))
            continue;
        // An entry gives up at most its own count, and the rest of the excess is taken from the
        // next entry of the category.
        const int dropped = std::min(modifier.kioskCount, excess);
        modifier.kioskCount -= dropped;
        excess -= dropped;
    }
    // Entries are erased only after the loop, because erasing inside it would invalidate the
    // iteration.
    std::erase_if(chosen, [](const ModifiersObject& modifier) { return modifier.kioskCount <= 0; });
    std::vector<ModifiersObject> ordered;
    // Two passes keep the relative order within both halves, so the earliest choice of the
    // category is still the first to go next time.
    for (const bool ofCategory : {true, false}) {
        for (const ModifiersObject& modifier : chosen) {
            if (isIn(modifier, modicatId) == ofCategory)
                ordered.push_back(modifier);
        }
    }
    chosen = std::move(ordered);
}

// Matches parts of the names, whatever their case. Without a chosen size nothing is hidden.
bool isHiddenForSize(const ModifiersObject& modifier, const std::optional<SizesObject>& size)
{
    if (!size || !size->sizeName.toLower().contains("small"))
        return false;
    const QString name = modifier.modifiersName.toLower();
    return name.contains("gluten") || name.contains("thin");
}

} // namespace

// Adds up quantities, not picks: two picks with quantities 2 and 1 are 3 units.
int ComboGroupCart::units() const
{
    int units = 0;
    for (const ProductObject& pick : picks)
        units += pick.kioskQuantity;
    return units;
}

int unitsOf(const ProductObject& product, qint64 modicatId)
{
    int units = 0;
    for (const ModifiersObject& modifier : product.kioskModifiers) {
        if (isIn(modifier, modicatId))
            units += modifier.kioskCount;
    }
    return units;
}

int countOf(const ProductObject& product, qint64 modifierId)
{
    const auto chosen = std::ranges::find(product.kioskModifiers, modifierId, &ModifiersObject::id);
    return chosen == product.kioskModifiers.end() ? 0 : chosen->kioskCount;
}

// Adds first and trims afterwards, so a new choice in a full category replaces an older one
// instead of being refused. The limit comes from `stored`, while `allowSame` is read from `group`.
void addMod(ProductObject& product, const ModifiersObject& modifier,
            const ModifierCategoryObject& group,
            const std::optional<ModifierCategoryObject>& stored)
{
    std::vector<ModifiersObject>& chosen = product.kioskModifiers;
    const qint64 modicatId = modifier.modifiersCategoryId.value_or(0);
    const auto existing = std::ranges::find(chosen, modifier.id, &ModifiersObject::id);
    const std::optional<int> maximum = maximumOf(stored);
    const int units = unitsOf(product, modicatId);
    const int quantity = product.kioskQuantity;

    // When the only choice is already at the maximum, one more unit would be trimmed from that
    // same entry again, so there is nothing to do.
    const bool isAlone = chosen.size() == 1 && existing != chosen.end();
    if (maximum && units >= *maximum * quantity && isAlone)
        return;
    // With `allowSame` at 0 a chosen modifier can be repeated only until the category is full.
    // Without a stored maximum the threshold is 0, so a repeat is refused at once.
    if (group.allowSame == 0 && units >= maximum.value_or(0) * quantity && existing != chosen.end())
        return;

    if (existing != chosen.end()) {
        ++existing->kioskCount;
    } else {
        // The copy starts at 1 whatever count the passed record carries.
        ModifiersObject added = modifier;
        added.kioskCount = 1;
        chosen.push_back(std::move(added));
    }
    if (maximum)
        keepWithin(product, modicatId, *maximum * quantity);
}

void removeMod(ProductObject& product, qint64 modifierId)
{
    std::vector<ModifiersObject>& chosen = product.kioskModifiers;
    const auto entry = std::ranges::find(chosen, modifierId, &ModifiersObject::id);
    if (entry == chosen.end())
        return;
    if (entry->kioskCount > 1)
        --entry->kioskCount;
    else
        std::erase_if(chosen, [&](const ModifiersObject& other) { return other.id == modifierId; });
}

void takeOneUnit(ProductObject& product)
{
    // The old quantity is kept for the division below. Going from 3 to 2, a count of 6 loses 2 and
    // becomes 4, while a count of 2 loses 2 / 3 = 0 and stays. At quantity 1 every count falls to
    // 0 and the modifiers are erased.
    const int quantity = product.kioskQuantity;
    product.kioskQuantity = quantity - 1;
    for (ModifiersObject& modifier : product.kioskModifiers)
        modifier.kioskCount -= modifier.kioskCount / std::max(1, quantity);
    std::erase_if(product.kioskModifiers,
                  [](const ModifiersObject& modifier) { return modifier.kioskCount <= 0; });
}

double shownPrice(const ProductObject& product)
{
    return product.kioskSize ? product.kioskSize->sizeAmount : product.salePrice;
}

double productPageTotal(const ProductObject& product)
{
    // Modifier counts already cover the whole quantity. Two units at 10.00 with a 1.50 modifier
    // counted twice make 20.00 + 3.00 = 23.00.
    double total = shownPrice(product) * product.kioskQuantity;
    for (const ModifiersObject& modifier : product.kioskModifiers)
        total += modifier.price * modifier.kioskCount;
    return total;
}

KioskProductChoice::KioskProductChoice(DatabaseController& db, ProductObject product, bool editing,
                                       std::optional<ComboGroupCart> group)
    : m_db(db), m_product(std::move(product)), m_editing(editing), m_group(std::move(group))
{}

void KioskProductChoice::load()
{
    // Limits are multiplied by the quantity, so a record that arrives with 0 must start at 1.
    m_product.kioskQuantity = std::max(1, m_product.kioskQuantity);
    m_sizes = m_db.menu().getSizeByProduct(m_product.id);
    if (!m_sizes.empty()) {
        // A change keeps the line's own size while it is still offered.
        const auto kept = m_product.kioskSize ? std::ranges::find(m_sizes, m_product.kioskSize->id,
                                                                  &SizesObject::id)
                                              : m_sizes.end();
        if (!m_editing || kept == m_sizes.end())
            m_product.kioskSize = m_sizes.front();
    } else {
        m_product.kioskSize.reset();
    }
    loadGroups();
    if (!m_editing)
        preselect();
}

void KioskProductChoice::loadGroups()
{
    m_groups = m_db.modifiers().getModifierGroups(
        {.categoryId = m_product.categoryId,
         .productId = m_product.id,
         .sizeId = m_product.kioskSize ? std::optional(m_product.kioskSize->id) : std::nullopt,
         .forKiosk = true});
    // A group with "combo" in its name is left out only while the product is being picked for a
    // combo.
    std::erase_if(m_groups, [&](const ModifierGroup& group) {
        const bool comboOnly =
            m_group && group.category.modifierscategoriesName.toLower().contains("combo");
        return comboOnly || group.category.hideOnline == 1;
    });
    // Groups start unfolded, so reloading them also undoes earlier folding.
    for (ModifierGroup& group : m_groups)
        group.category.drawerOpen = 1;
}

void KioskProductChoice::preselect()
{
    for (const ModifierGroup& group : m_groups) {
        for (const ModifiersObject& modifier : group.modifier) {
            if (modifier.preselect != 1)
                continue;
            // Each preselected modifier is added as often as the group's minimum, and a minimum of
            // 0 or none picks nothing. With minimum and maximum 2, `allowSame` 0 and quantity 1,
            // preselected A and B end at one each: A is added twice, the first B pushes one A out,
            // and the second B is refused.
            for (int unit = 0; unit < group.category.minModifier.value_or(0); ++unit)
                addMod(modifier, group.category);
        }
    }
}

bool KioskProductChoice::isOffered(const ModifiersObject& modifier) const
{
    return !isHiddenForSize(modifier, m_product.kioskSize);
}

void KioskProductChoice::chooseSize(qint64 sizeId)
{
    // An id that is not among the loaded sizes changes nothing.
    const auto size = std::ranges::find(m_sizes, sizeId, &SizesObject::id);
    if (size == m_sizes.end())
        return;
    m_product.kioskSize = *size;
    // The groups depend on the size, so choices from the old ones must not survive. The
    // preselection is then made again, even for a line being changed, and the quantity stays.
    m_product.kioskModifiers.clear();
    loadGroups();
    preselect();
}

void KioskProductChoice::addMod(const ModifiersObject& modifier,
                                const ModifierCategoryObject& group)
{
    const std::optional<ModifierCategoryObject> stored =
        m_db.modifiers().getModifierCategory(modifier.modifiersCategoryId.value_or(0));
    // The qualifier is needed because the member of the same name hides the free function.
    vanu::addMod(m_product, modifier, group, stored);
}

void KioskProductChoice::removeMod(qint64 modifierId)
{
    vanu::removeMod(m_product, modifierId);
}

void KioskProductChoice::toggleGroup(qint64 modicatId)
{
    for (ModifierGroup& group : m_groups) {
        if (group.category.modicatId == modicatId)
            group.category.drawerOpen = group.category.drawerOpen == 1 ? 0 : 1;
    }
}

void KioskProductChoice::foldAll()
{
    for (ModifierGroup& group : m_groups)
        group.category.drawerOpen = 0;
}

std::optional<QString> KioskProductChoice::increase()
{
    const int quantity = m_product.kioskQuantity;
    // With a group maximum of 3, one unit in the group and a quantity of 2 here, 2 + 1 reaches 3
    // and the increase is refused.
    if (m_group && quantity + m_group->units() >= m_group->comboGroupObject.max)
        return QString("Maximum product reached");
    m_product.kioskQuantity = quantity + 1;
    // Each count grows by its whole share per unit: going from 2 to 3, a count of 4 becomes 6 and
    // a count of 1 stays 1. Counts within a maximum stay within it, since the maximum grows with
    // the quantity too.
    for (ModifiersObject& modifier : m_product.kioskModifiers)
        modifier.kioskCount += modifier.kioskCount / std::max(1, quantity);
    return std::nullopt;
}

void KioskProductChoice::decrease()
{
    // The page keeps at least one unit, though `takeOneUnit` itself can go down to 0.
    if (m_product.kioskQuantity > 1)
        takeOneUnit(m_product);
}

std::optional<QString> KioskProductChoice::problem() const
{
    const int quantity = m_product.kioskQuantity;
    for (const ModifierGroup& group : m_groups) {
        const ModifierCategoryObject& category = group.category;
        // A group is checked only if it is mandatory and has both limits.
        if (category.isMandatory == 0 || !category.minModifier || !category.maxModifier)
            continue;
        const int units = unitsOf(m_product, category.modicatId);
        // Limits scale with the quantity: a minimum of 1 at quantity 3 asks for 3 units. A stored
        // maximum of 0 counts as 1, as it does when adding.
        const int most = std::max(1, *category.maxModifier) * quantity;
        const int least = *category.minModifier * quantity;
        if (units > most)
            return category.modifierscategoriesName + " exceeds maximum count of "
                   + QString::number(most);
        if (units < least)
            return " Please select atleast " + QString::number(least) + " from "
                   + category.modifierscategoriesName + "  ";
    }
    return std::nullopt;
}

} // namespace vanu
