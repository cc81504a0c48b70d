// How this terminal's cash drawer is reached: on the network, through the receipt printer, or a
// drawer of the terminal itself.
#pragma once

#include "ui/page.h"

class QBoxLayout;

namespace vanu {
namespace ui {
class TextField;
}

namespace settings {

class DrawerSettings : public ui::Page {
public:
    DrawerSettings();

private:
    void opened() override;
    void showTicks();
    void save();

    ui::TextField* m_address;
    ui::TextField* m_port;
    bool m_builtIn;
    bool m_usb;
    QStringList m_usbDevices;
    QBoxLayout* m_ticks;
};

} // namespace settings
} // namespace vanu
