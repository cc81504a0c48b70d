// The rules for choosing a line's modifiers. A group's limits hold for each unit of the line.
#pragma once

#include "model/modifier_group.h"
#include "model/order_model.h"

namespace vanu {

/// How often the line has that modifier.
[[nodiscard]] int quantityOf(const OrderModel& line, qint64 modifierId);
/// How many picks the line has from the group.
[[nodiscard]] int picksFrom(const OrderModel& line, const ModifierCategoryObject& group);

/// Adds one. In a full group the earliest pick gives way.
void addModifier(OrderModel& line, const ModifierCategoryObject& group,
                 const ModifiersObject& modifier);
void reduceModifier(OrderModel& line, qint64 modifierId);
void addPreselected(OrderModel& line, const std::vector<ModifierGroup>& groups);

/// Changes the count. Modifiers that every unit has follow it.
void setCountWithModifiers(OrderModel& line, double count);
/// Drops what the groups do not offer or have no room for, after a change of size or count.
void fitModifiers(OrderModel& line, const std::vector<ModifierGroup>& groups);

/// The message when the group is mandatory and the line is outside its limits.
[[nodiscard]] std::optional<QString> modifierProblem(const OrderModel& line,
                                                     const ModifierCategoryObject& group);
/// That of the first such group.
[[nodiscard]] std::optional<QString> modifierProblem(const OrderModel& line,
                                                     const std::vector<ModifierGroup>& groups);

} // namespace vanu
