/*
 * Turns the customer's choices for a combo into picks for each group, and tells the page what to
 * do next. walk(), skipOptional() and pick() answer with a Next; the last two go through walk()
 * again whenever they move on, so groups without a choice are passed over at that point too. All
 * of them work on one current group, and moveTo() changes it together with the furthest group
 * reached and the category filter. The groups are loaded once, in the constructor, while options,
 * products and modifier groups are looked up again on each call.
 */
#include "services/kiosk/kiosk_combo_builder.h"

#include "data/database_controller.h"

#include <algorithm>

namespace vanu {

KioskComboBuilder::KioskComboBuilder(DatabaseController& db, ComboObject combo, bool editing)
    : m_db(db), m_combo(std::move(combo)), m_editing(editing)
{
    // Uses the id in m_combo, because the parameter has already been moved from here.
    for (ComboGroupObject& group : m_db.offers().getComboGroupByComboId(m_combo.comboId))
        m_groups.push_back({.comboGroupObject = std::move(group), .picks = {}});
}

void KioskComboBuilder::moveTo(int index)
{
    // Without groups the upper bound would be -1, and std::clamp must not get a range whose end
    // lies before its start; the inner max keeps it at 0.
    m_current = std::clamp(index, 0, std::max(0, static_cast<int>(m_groups.size()) - 1));
    m_reached = std::max(m_reached, m_current);
    // The filter belongs to the group being left, and the next group may not offer that category.
    m_categoryFilter.reset();
}

bool KioskComboBuilder::hasModifierGroups(const ProductObject& product) const
{
    std::vector<ModifierGroup> groups = m_db.modifiers().getModifierGroups(
        {.categoryId = product.categoryId,
         .productId = product.id,
         .sizeId = product.kioskSize ? std::optional(product.kioskSize->id) : std::nullopt,
         .forKiosk = true});
    // Groups whose category name contains "combo", in upper or lower case, do not count, so a
    // product with no others is treated as having no modifiers.
    std::erase_if(groups, [](const ModifierGroup& group) {
        return group.category.modifierscategoriesName.toLower().contains("combo");
    });
    return !groups.empty();
}

KioskComboBuilder::Next KioskComboBuilder::walk()
{
    // Each round either returns or moves one group on, and the last group returns in both cases,
    // so the loop ends.
    while (!m_groups.empty()) {
        ComboGroupCart& cart = m_groups[m_current];
        const ComboGroupObject& group = cart.comboGroupObject;
        // Tested before the options, so an optional group is never filled unasked, even when it
        // offers a single product.
        if (group.min == 0)
            return Next::AskOptional;
        const auto options = m_db.offers().groupProductCategoryObjects(group.id);
        if (options.size() != 1)
            return Next::Wait;
        std::optional<ProductObject> only = m_db.menu().getFoodById(options.front().productId);
        // A product that is not found, or one with modifiers to choose, is left to the customer.
        if (!only || hasModifierGroups(*only))
            return Next::Wait;
        // The group leaves no choice. What is hidden or sold out is not sold, and the final check
        // names the group.
        cart.picks.clear();
        if (!isSet(only->isHidden) && !isSet(only->is_inactive)) {
            ProductObject pick = only->withoutQuantityQuestions();
            // Fills up to the maximum, not the minimum: a group with a minimum and maximum of 2
            // gets one pick of 2 units.
            pick.kioskQuantity = group.max;
            cart.picks.push_back(std::move(pick));
        }
        // A hidden or sold-out product leaves 0 units here, below the minimum, so the customer is
        // not asked to complete the combo.
        if (isLast())
            return cart.units() == group.min ? Next::AskComplete : Next::Wait;
        moveTo(m_current + 1);
    }
    return Next::Wait;
}

KioskComboBuilder::Next KioskComboBuilder::skipOptional()
{
    if (isLast())
        return Next::Validate;
    moveTo(m_current + 1);
    return walk();
}

bool KioskComboBuilder::needsProductPage(const ProductObject& product,
                                         bool bypassModification) const
{
    // While a combo is being edited, bypassModification has no effect: a product with modifier
    // groups goes to its page.
    return hasModifierGroups(product) && (m_editing || !bypassModification);
}

std::variant<QString, KioskComboBuilder::Next> KioskComboBuilder::pick(ProductObject product)
{
    if (m_groups.empty())
        return Next::Wait;
    ComboGroupCart& cart = m_groups[m_current];
    const ComboGroupObject& group = cart.comboGroupObject;
    if (hasModifierGroups(product)) {
        // Each set-up of a product is a pick of its own.
        product.kioskQuantity = std::max(1, product.kioskQuantity);
        // Refused as a whole, before anything changes: with a maximum of 3 and 2 units held, a
        // product set up with quantity 2 would make 4. Products without modifiers are not refused
        // but push out earlier picks below.
        if (cart.units() + product.kioskQuantity > group.max)
            return QString("Maximum Product Reached for this Group");
        cart.picks.push_back(std::move(product));
    } else {
        // The same product needs only one pick, since its units do not differ; a repeated tap
        // counts one more unit on it.
        const auto same = std::ranges::find(cart.picks, product.id, &ProductObject::id);
        if (same != cart.picks.end()) {
            ++same->kioskQuantity;
        } else {
            ++product.kioskQuantity;
            cart.picks.push_back(std::move(product));
        }
    }
    const int units = cart.units();
    // Reaching the minimum leads on at once, even if the maximum would allow more; the customer
    // can come back through the group's tab.
    if (units == group.min && !isLast()) {
        moveTo(m_current + 1);
        return walk();
    }
    int excess = units - group.max;
    // The earliest picks give way to the newest. With a maximum of 2 and one unit each of A and B,
    // picking C makes 3 units, so A drops to 0 and leaves, and B and C stay.
    while (excess > 0 && !cart.picks.empty()) {
        if (--cart.picks.front().kioskQuantity <= 0)
            cart.picks.erase(cart.picks.begin());
        --excess;
    }
    return isLast() && units == group.min ? Next::AskComplete : Next::Wait;
}

void KioskComboBuilder::removeOne(int pickIndex)
{
    if (m_groups.empty())
        return;
    std::vector<ProductObject>& picks = m_groups[m_current].picks;
    // The place comes from the page, so one that no longer exists is ignored. Removing a pick
    // shifts the places of those after it.
    if (pickIndex < 0 || pickIndex >= std::ssize(picks))
        return;
    ProductObject& pick = picks[pickIndex];
    takeOneUnit(pick);
    if (pick.kioskQuantity <= 0)
        picks.erase(picks.begin() + pickIndex);
}

int KioskComboBuilder::unitsOf(qint64 productId) const
{
    if (m_groups.empty())
        return 0;
    // A product with modifiers can stand in several picks, one for each set-up, so the units are
    // summed over all of them.
    int units = 0;
    for (const ProductObject& pick : m_groups[m_current].picks) {
        if (pick.id == productId)
            units += pick.kioskQuantity;
    }
    return units;
}

bool KioskComboBuilder::selectGroup(int index)
{
    // The size check matters as well: without groups, m_reached is still 0 and index 0 would pass
    // the other two tests.
    if (index < 0 || index > m_reached || index >= std::ssize(m_groups))
        return false;
    moveTo(index);
    return true;
}

bool KioskComboBuilder::isOffered(const ProductObject& product)
{
    // A product without a deletion mark counts as not deleted.
    return !isSet(product.isHidden) && product.isDelete.value_or(0) != 1;
}

std::vector<ProductObject> KioskComboBuilder::productsOf(int groupIndex) const
{
    std::vector<ProductObject> products;
    const qint64 groupId = m_groups.at(groupIndex).comboGroupObject.id;
    for (const auto& option : m_db.offers().groupProductCategoryObjectsExcludeHidden(groupId)) {
        std::optional<ProductObject> product = m_db.menu().getFoodById(option.productId);
        if (product && isOffered(*product))
            products.push_back(*std::move(product));
    }
    return products;
}

std::vector<CategoryObject> KioskComboBuilder::categoriesOf(int groupIndex) const
{
    const std::vector<ProductObject> products = productsOf(groupIndex);
    std::vector<CategoryObject> categories = m_db.menu().getAllCategory();
    // Erasing from the full list, rather than collecting from the products, keeps the menu's order
    // and lists each category once.
    std::erase_if(categories, [&](const CategoryObject& category) {
        return std::ranges::none_of(products, [&](const ProductObject& product) {
            return product.categoryId == category.catId;
        });
    });
    return categories;
}

std::vector<KioskComboBuilder::Option> KioskComboBuilder::optionsOf(int groupIndex) const
{
    const qint64 groupId = m_groups.at(groupIndex).comboGroupObject.id;
    const std::vector<CategoryObject> categories = categoriesOf(groupIndex);
    std::optional<qint64> filter = m_categoryFilter;
    // Without a filter set, the first category is shown. The default stays local, so
    // categoryFilter() still reports that nothing was chosen.
    if (!filter && !categories.empty())
        filter = categories.front().catId;
    const bool filtered = categories.size() >= 2 && filter;

    std::vector<Option> options;
    for (const auto& option : m_db.offers().groupProductCategoryObjectsExcludeHidden(groupId)) {
        std::optional<ProductObject> product = m_db.menu().getFoodById(option.productId);
        if (!product || !isOffered(*product))
            continue;
        if (filtered && product->categoryId != filter)
            continue;
        options.push_back({product->withoutQuantityQuestions(), option.extraPricee,
                           isSoldOut(product->is_inactive)});
    }
    return options;
}

QString KioskComboBuilder::heading(int groupIndex) const
{
    const ComboGroupCart& cart = m_groups.at(groupIndex);
    const ComboGroupObject& group = cart.comboGroupObject;
    if (cart.picks.empty())
        return "Choose Your Choice of " + QString::number(group.min) + ' ' + group.groupName
               + " options";
    // With a minimum of 3 and 1 unit picked this shows 2. Beyond the minimum, as with any pick in
    // an optional group, it stays at 0.
    return QString::number(std::max(0, group.min - cart.units())) + "  Remaing to Select";
}

std::optional<KioskComboBuilder::Shortfall> KioskComboBuilder::shortfall()
{
    for (int index = 0; index < std::ssize(m_groups); ++index) {
        const ComboGroupCart& cart = m_groups[index];
        const ComboGroupObject& group = cart.comboGroupObject;
        if (cart.units() < group.min) {
            // Besides reporting, this brings the customer to the group to be completed, so the
            // call is no mere query.
            moveTo(index);
            return Shortfall{index, group.groupName + " need a minimum of "
                                        + QString::number(group.min) + " products"};
        }
    }
    return std::nullopt;
}

} // namespace vanu
