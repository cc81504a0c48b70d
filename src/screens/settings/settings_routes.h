// The settings screens' routes and their tiles on the hub.
#pragma once

namespace vanu {

namespace ui {
class Navigator;
}

void registerSettingsScreens(ui::Navigator& navigator);

} // namespace vanu
