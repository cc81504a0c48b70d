// What keeps the kitchen display's lists in step with the store.
#pragma once

namespace vanu {

class Registry;

void wireKitchenDisplay(Registry& registry);

} // namespace vanu
