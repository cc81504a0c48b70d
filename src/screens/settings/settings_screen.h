// The settings hub: the terminal's identity and sync state, and a tile for every settings area.
#pragma once

#include "screens/settings/tile_pages.h"

namespace vanu::settings {

class SettingsScreen : public TileGridPage {
public:
    SettingsScreen();

private:
    void arrange(bool) override { showTiles(); }
    void revealed() override { showTiles(); }
    void showTiles();
};

/// The four lines under the logo.
[[nodiscard]] QString hubStatusText();

} // namespace vanu::settings
