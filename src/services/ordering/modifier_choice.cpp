/*
 * Keeps an order line's modifiers within the limits of their groups. Limits are per unit, so picks
 * are compared with a group's maximum or minimum times the units of the line. Adding and fitting
 * both end in trim, which takes picks from the front of the list, while modifierProblem only
 * reports and changes nothing.
 */
#include "services/ordering/modifier_choice.h"

#include <algorithm>
#include <cmath>

namespace vanu {
namespace {

/// A weighed line is one portion, however heavy.
int unitsOf(const OrderModel& line)
{
    // A count of 2.5 gives 3 units and a count of 0 gives 1. The result is never below 1, which
    // setCountWithModifiers needs because it divides by it.
    return line.menu.isWeighed() ? 1 : std::max(1, static_cast<int>(std::ceil(line.count)));
}

/// A stored maximum of 0 still allows one pick.
std::optional<int> roomIn(const ModifierCategoryObject& group, const OrderModel& line)
{
    if (!group.maxModifier)
        return std::nullopt;
    return std::max(1, *group.maxModifier) * unitsOf(line);
}

void dropEmpty(OrderModel& line)
{
    std::erase_if(line.modifiers, [](const ModifierModel& chosen) { return chosen.quantity <= 0; });
}

void trim(OrderModel& line, const ModifierCategoryObject& group)
{
    const int picks = picksFrom(line, group);
    // Without a maximum the room equals the picks, so the excess is 0 and nothing is dropped. With
    // a maximum of 2, one unit and picks A 1, B 1, C 1, the excess is 1 and A goes.
    int excess = picks - roomIn(group, line).value_or(picks);
    for (ModifierModel& chosen : line.modifiers) {
        if (excess > 0 && chosen.categoryId == group.modicatId) {
            const int dropped = std::min(excess, chosen.quantity);
            chosen.quantity -= dropped;
            excess -= dropped;
        }
    }
    dropEmpty(line);
}

} // namespace

int quantityOf(const OrderModel& line, qint64 modifierId)
{
    const auto chosen = std::ranges::find(line.modifiers, modifierId, &ModifierModel::id);
    return chosen == line.modifiers.end() ? 0 : chosen->quantity;
}

int picksFrom(const OrderModel& line, const ModifierCategoryObject& group)
{
    int picks = 0;
    for (const ModifierModel& chosen : line.modifiers)
        picks += chosen.categoryId == group.modicatId ? chosen.quantity : 0;
    return picks;
}

void addModifier(OrderModel& line, const ModifierCategoryObject& group,
                 const ModifiersObject& modifier)
{
    // A new modifier goes to the end of the list, so trim reaches it last. One already on the line
    // grows when the group allows repeats or has room; without a maximum, value_or(0) leaves only
    // allowSame to decide.
    const auto chosen = std::ranges::find(line.modifiers, modifier.id, &ModifierModel::id);
    if (chosen == line.modifiers.end()) {
        line.modifiers.push_back({.id = modifier.id,
                                  .quantity = 1,
                                  .categoryId = group.modicatId,
                                  .name = modifier.modifiersName,
                                  .price = modifier.price});
    } else if (group.allowSame != 0 || picksFrom(line, group) < roomIn(group, line).value_or(0)) {
        ++chosen->quantity;
    }
    trim(line, group);
}

void reduceModifier(OrderModel& line, qint64 modifierId)
{
    for (ModifierModel& chosen : line.modifiers)
        chosen.quantity -= chosen.id == modifierId ? 1 : 0;
    dropEmpty(line);
}

void addPreselected(OrderModel& line, const std::vector<ModifierGroup>& groups)
{
    for (const ModifierGroup& group : groups) {
        for (const ModifiersObject& modifier : group.modifier) {
            if (modifier.preselect == 1 && quantityOf(line, modifier.id) == 0)
                addModifier(line, group.category, modifier);
        }
    }
}

void setCountWithModifiers(OrderModel& line, double count)
{
    // Taken before the count changes, to see which quantities are whole multiples of the old
    // units. From 2 units to 3, a quantity of 4 becomes 6, while a quantity of 3 stays 3.
    const int before = unitsOf(line);
    line.count = count;
    for (ModifierModel& chosen : line.modifiers) {
        if (chosen.quantity % before == 0)
            chosen.quantity = chosen.quantity / before * unitsOf(line);
    }
}

void fitModifiers(OrderModel& line, const std::vector<ModifierGroup>& groups)
{
    // Offers are matched by modifier id, but trim counts by the stored categoryId, so leftovers
    // must go first or they would use up room.
    std::erase_if(line.modifiers, [&](const ModifierModel& chosen) {
        return std::ranges::none_of(groups, [&](const ModifierGroup& group) {
            return std::ranges::count(group.modifier, chosen.id, &ModifiersObject::id) > 0;
        });
    });
    for (const ModifierGroup& group : groups)
        trim(line, group.category);
}

std::optional<QString> modifierProblem(const OrderModel& line, const ModifierCategoryObject& group)
{
    if (group.isMandatory == 0 || !group.minModifier || !group.maxModifier)
        return std::nullopt;
    const QString& name = group.modifierscategoriesName;
    const int picks = picksFrom(line, group);
    // Both limits are known to be set here. With a maximum of 2 and 3 units, the seventh pick is
    // the first that is too many.
    if (const int most = *roomIn(group, line); picks > most)
        return name + " exceeds maximum count of " + QString::number(most);
    if (const int least = *group.minModifier * unitsOf(line); picks < least)
        return " Please select atleast " + QString::number(least) + " from " + name + "  ";
    return std::nullopt;
}

std::optional<QString> modifierProblem(const OrderModel& line,
                                       const std::vector<ModifierGroup>& groups)
{
    for (const ModifierGroup& group : groups) {
        if (std::optional<QString> problem = modifierProblem(line, group.category))
            return problem;
    }
    return std::nullopt;
}

} // namespace vanu
