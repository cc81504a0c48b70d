#include "screens/settings/drawer_settings.h"

#include "config/deployment.h"
#include "platform/printers/printer_device.h"
#include "services/printing/print_prefs.h"
#include "ui/app_bar.h"
#include "ui/field.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/setting_rows.h"

namespace vanu::settings {

using namespace ui;

namespace {

/// What the page shows while nothing is stored: the deployment's drawer where it names one.
QString shownDefault(const QString& deployed, const QString& usual)
{
    return deployed.isEmpty() ? usual : deployed;
}

QWidget* tickRow(const QString& label, BoolPref key)
{
    return new TickRow(label, Pref::get(key), [key](bool on) { Pref::set(key, on); });
}

} // namespace

DrawerSettings::DrawerSettings()
    : m_builtIn(Pref::get(prefs::builtInDrawer)), m_usb(Pref::get(prefs::usbDrawer))
{
    const Deployment& deployment = Deployment::current();
    m_address =
        new TextField({.hint = "Ip",
                       .text = Pref::get(prefs::drawerIp,
                                         shownDefault(deployment.drawerAddress, "192.168.1.87"))});
    m_port = new TextField(
        {.hint = "Port",
         .text = Pref::get(prefs::drawerPort, shownDefault(deployment.drawerPort, "9100"))});
    m_ticks = column({}, {.between = gap});
    Button* save = button({.text = "Save", .icon = Icon::Save, .style = ButtonStyle::Primary},
                          [this] { this->save(); });
    QBoxLayout* body =
        column({controlRow("Ip", m_address, true), controlRow("Port", m_port, true), m_ticks,
                tickRow("Imin Cash Drawer", prefs::iminDrawer),
                tickRow("Imin Cash Drawer V2", prefs::iminDrawerV2),
                tickRow("Cash Drawer via Receipt printer", prefs::drawerViaReceiptPrinter),
                stretch(), aligned(save, Qt::AlignRight)},
               {.between = 16, .around = 24});
    setLayout(column({new AppBar("Drawer"), grow(body)}, {.between = 0}));
    showTicks();
}

void DrawerSettings::opened()
{
    launch([this]() -> Task<> {
        m_usbDevices = co_await UsbPrinter::attached();
        showTicks();
    });
}

// The two kinds of drawer exclude each other, and neither is stored before "Save".
void DrawerSettings::showTicks()
{
    clear(*m_ticks);
    append(*m_ticks, row({grow(new TickRow("In built drawer", m_builtIn,
                                           [this](bool on) {
                                               m_builtIn = on;
                                               m_usb = false;
                                               showTicks();
                                           })),
                          grow(new TickRow("Usb drawer", m_usb, [this](bool on) {
                              m_usb = on;
                              m_builtIn = false;
                              showTicks();
                          }))}));
    if (!m_usb)
        return;
    if (m_usbDevices.isEmpty()) {
        append(*m_ticks, label("No USB device is attached", text::caption.in(Tone::Muted)));
        return;
    }
    // The choice itself is not stored; choosing one empties the address.
    append(*m_ticks,
           new DropDown("USB device", m_usbDevices, -1, [this](int) { m_address->clear(); }));
}

void DrawerSettings::save()
{
    Pref::set(prefs::drawerIp, m_address->text().trimmed());
    Pref::set(prefs::drawerPort, m_port->text().trimmed());
    Pref::set(prefs::builtInDrawer, m_builtIn);
    Pref::set(prefs::usbDrawer, m_usb);
    close();
}

} // namespace vanu::settings
