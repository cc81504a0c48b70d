// Which record types live in which store.
#pragma once

#include "store/schema.h"

namespace vanu {

/// The object store: sales, people, the menu and the set-up.
[[nodiscard]] StoreModel getStoreModel();

/// The side store: the delivery queue, surcharge rules and customer promotions.
[[nodiscard]] StoreModel getSideStoreModel();

} // namespace vanu
