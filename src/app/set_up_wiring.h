// The set-up screens of printers, labels, availability and exports, and their settings tiles.
#pragma once

namespace vanu {

namespace ui {
class Navigator;
}

void registerSetUpScreens(ui::Navigator& navigator);

} // namespace vanu
