// Joins the event server and the relay to the data layer, the shop-wide state and the dialogs.
#pragma once

namespace vanu {

class Registry;

void wireLinks(Registry& registry);

} // namespace vanu
