// The terminal's devices: printers, drawer, customer displays, print relay and scale.
#include "base/number_text.h"
#include "base/registry.h"
#include "screens/settings/settings_pages.h"
#include "screens/shared/routes.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "store/identity.h"
#include "store/pref_keys.h"
#include "ui/alert_box.h"
#include "ui/button.h"
#include "ui/field.h"
#include "ui/label.h"
#include "ui/layout.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vanu::settings {

using namespace ui;

namespace {

constexpr char relayChannel[] = "PRINTER_RELAY_IP";

SettingRow printers(const QString& label, const QString& role)
{
    return linkTo(label, PrinterListingRoute{.role = role});
}

QString relayCode()
{
    return QString("%1RO%2")
        .arg(parseInt64(Pref::get(prefs::userId)).value_or(0))
        .arg(utils::getCurrentTerminal());
}

Task<> openDisplayImages()
{
    const QString displayId = Pref::get(prefs::customerDisplayId);
    if (displayId.isEmpty()) {
        Toast::show("Invalid customer id", 2s);
        co_return;
    }
    if (navigator().offers<CustomerDisplayImagesRoute>())
        co_await navigator().push(CustomerDisplayImagesRoute{.displayId = displayId});
}

QWidget* displayControls(SettingsPage&)
{
    auto* displayId =
        new TextField({.hint = "Customer display id", .text = Pref::get(prefs::customerDisplayId)});
    displayId->onEdit([](const QString& text) { Pref::set(prefs::customerDisplayId, text); });
    std::vector<Item> items{space(padding), grow(displayId)};
    if (navigator().offers<CustomerDisplayImagesRoute>())
        items.emplace_back(iconButton(Icon::Image, "Images", openDisplayImages));
    items.emplace_back(iconButton(Icon::Refresh, "Refresh customer display", [] {
        Registry::find<EventController>().refreshCustomerDisplay();
    }));
    return group(row(items, {.between = gap, .around = gap}));
}

QWidget* relayDetail(const QString& mode)
{
    if (mode == "MASTER")
        return label("print_terminal_" + Pref::get(prefs::terminalId, ""), text::strong,
                     Qt::AlignRight | Qt::AlignTop);
    if (mode == "SLAVE") {
        auto* channel =
            new TextField({.hint = "Relay channel", .text = Pref::getPref(relayChannel, "0")});
        channel->onEdit([](const QString& text) { Pref::setPref(relayChannel, text); });
        return channel;
    }
    return nullptr;
}

SettingRow scaleField(const QString& key, const QString& searchLabel)
{
    return textRow(key, key, "").searchAs(searchLabel);
}

std::vector<SettingRow> rows()
{
    SettingRow display =
        tick("Customer Display", prefs::customerDisplay).unconfirmed().shownWhen([] {
            return utils::modulePermission(Registry::find<GlobalStateController>(), "ENABLE_CDS",
                                           utils::PermissionScope::thisTerminal);
        });
    display.tick.subRow = displayControls;

    SettingRow relay =
        choice("Printer Relay", prefs::printerRelay.key, prefs::printerRelay.fallback,
               {.items = {{"NONE", "NONE"}, {"MASTER", "MASTER"}, {"SLAVE", "SLAVE"}},
                .detail = relayDetail})
            .then([] {
                if (Pref::get(prefs::printerRelay) == "MASTER")
                    Registry::find<EventController>().startListingforPrintQueue();
            });

    auto copy = [] {
        return std::vector<QWidget*>{iconButton(
            Icon::ContentCopy, "Copy", [] { QGuiApplication::clipboard()->setText(relayCode()); })};
    };

    return {
        printers("Receipt Printer", "PRINTER_RECEIPT"),
        printers("Kitchen Printer", "PRINTER_KITCHEN"),
        printers("Order Printer", "PRINTER_ORDER"),
        printers("Pickup Printer", "PRINTER_PICKUP"),
        printers("Label Printer", "PRINTER_LABEL"),
        linkTo("Drawer", DrawerSettingsRoute{}),
        tick("Imin Customer Dispaly", "IMIN_CUSTOMER_DISPLAY_ENABLED").named("iminDisplay"),
        std::move(display),
        std::move(relay),
        divider("Master Relay"),
        readOnly("Master Relay", relayCode, copy),
        divider("KDS Type"),
        choice("KDS Type", "KDS_TYPE", "V0", QStringList{"V0", "V1", "V2", "V3", "V4"}),
        tick("Digital Scale", "DIGITAL_SCALE"),
        scaleField("digitalScalePort", "digital Scale Port digitalScalePort"),
        scaleField("digitalScaleModel", "digital Scale Model digitalScaleModel"),
        scaleField("digitalScaleRate", "digital Scale Rate digitalScaleRate"),
        scaleField("digitalScaleTimeout", "digital Scale Timeout digitalScaleTimeout"),
        scaleField("initString", "init String initString"),
        scaleField("factor", "factor"),
        scaleField("stopBits", "stop Bits stopBits"),
        scaleField("bits", "bits"),
        scaleField("parity", "parity"),
    };
}

/// Opening the page writes the channel that it shows back, so a missing one becomes "0".
std::vector<SettingRow> storingShownChannel()
{
    Pref::setPref(relayChannel, Pref::getPref(relayChannel, "0"));
    return rows();
}

} // namespace

Hardware::Hardware()
    : SettingsPage({.title = "Hardware", .page = Pages::Hardware}, storingShownChannel())
{}

} // namespace vanu::settings
