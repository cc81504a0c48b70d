// Which screen serves which route.
#pragma once

namespace vanu {

namespace ui {
class Navigator;
}

void registerRoutes(ui::Navigator& navigator);

} // namespace vanu
