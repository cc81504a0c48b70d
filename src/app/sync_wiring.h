// Joins the back-office link to the data layer, the event server and the window.
#pragma once

namespace vanu {

void wireSync();

} // namespace vanu
