// The floor's top bar: the logo, waiting online orders, the terminal, who is at it, and the link.
#pragma once

#include "ui/app_bar.h"

namespace vanu {

class FloorTitleBar : public ui::AppBar {
public:
    FloorTitleBar();

    void setLogoVisible(bool visible) { m_logo->setVisible(visible); }
    void refresh();

private:
    QWidget* m_logo;
    ui::Button* m_pendingOrders;
    ui::Label* m_names;
};

} // namespace vanu
