// Makes the online-order controllers and joins them to the event server and the window.
#pragma once

namespace vanu {

class Registry;

void wireOnlineOrders(Registry& registry);
/// The order that the native host started the terminal for, if any.
void resumeOnlineOrder();

} // namespace vanu
