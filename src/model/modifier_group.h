// One group of modifiers as it is offered for a product.
#pragma once

#include "model/modifier_category_object.h"
#include "model/modifiers_object.h"

namespace vanu {

struct ModifierGroup {
    /// The forced count, for a group that comes from a mapping that has one.
    std::optional<int> count;
    ModifierCategoryObject category;
    std::vector<ModifiersObject> modifier;
};

} // namespace vanu
