// The settings hub: the terminal's identity and sync state, and a tile for every settings area.
#pragma once

#include "ui/page.h"

class QGridLayout;

namespace vanu::settings {

class SettingsScreen : public ui::Page {
public:
    SettingsScreen();

private:
    void arrange(bool portrait) override;
    void revealed() override { arrange(isPortrait()); }
    void resizeEvent(QResizeEvent* event) override;
    void placeTiles();

    QGridLayout* m_grid;
    QWidget* m_gridHolder;
    int m_columns = 0;
};

/// The four lines under the logo.
[[nodiscard]] QString hubStatusText();

} // namespace vanu::settings
