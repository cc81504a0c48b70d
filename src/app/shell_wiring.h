// Joins the window to the controllers: the theme, the sign-out and the inactivity lock.
#pragma once

namespace vanu {

class Registry;

void wireShell(Registry& registry);

} // namespace vanu
