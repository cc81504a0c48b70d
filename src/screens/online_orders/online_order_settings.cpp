/*
 * Edits the delivery setting kept in the online-ordering record together with a set of preferences
 * stored through Pref. Opening the page loads the record, and each toggle ends in setData(), which
 * posts the record with the delivery value. A failed post puts the delivery toggle back, whereas a
 * preference stays as it was set.
 */
#include "screens/online_orders/online_order_settings.h"

#include "base/registry.h"
#include "services/online_orders/online_order_controller.h"
#include "services/online_orders/online_order_prefs.h"
#include "services/printing/print_prefs.h"
#include "ui/alert_box.h"
#include "ui/app_bar.h"
#include "ui/field.h"
#include "ui/panel.h"

namespace vanu {

using namespace ui;

OnlineOrderSettings::OnlineOrderSettings()
    : m_settings(Registry::find<OnlineOrderRequests>(), OnlineOrderingSettings::Form::SettingsPage),
      m_delivery(new Toggle("Enable Delivery", false, [this](bool on) { return setData(on); }))
{
    QBoxLayout* rows = column({m_delivery}, {.between = gap, .around = padding});
    for (const auto& [text, pref] : {
             std::pair{"Auto Accept Online Orders", prefs::autoAcceptOrder},
             std::pair{"Auto Accept Tableside Orders", prefs::autoAcceptTableOrder},
             std::pair{"Ask Time Prompt on order accept", prefs::onlineOrderAcceptPrompt},
             std::pair{"Online Order on kitchen printer", prefs::printOnlineOrderOnKitchenPrinter},
             std::pair{"Reverse Order Sorting", prefs::reverseOrderSorting},
         })
        rows->addWidget(prefRow(text, pref));
    setLayout(
        column({new AppBar("Online Order Settings"),
                grow(new ScrollArea(column({new Panel(rows), stretch()}, {.around = padding})))},
               {.between = 0}));
}

Toggle* OnlineOrderSettings::prefRow(const char* text, BoolPref pref)
{
    auto* toggle = new Toggle(text, Pref::get(pref), [this, pref](bool on) -> Task<> {
        // The preference is stored before the reload, so that the lists are fetched with the new
        // sorting already in place.
        Pref::set(pref, on);
        if (pref.key == prefs::reverseOrderSorting.key)
            Registry::find<OnlineOrderController>().reload();
        co_await setData(m_delivery->isChecked());
    });
    // Pairs each toggle with its preference for loadData() to read again later.
    m_prefRows.emplace_back(toggle, pref);
    return toggle;
}

void OnlineOrderSettings::opened()
{
    launch([this] { return loadData(); });
}

Task<> OnlineOrderSettings::loadData()
{
    // Without the record there is nothing to edit, so the page closes.
    if (!co_await m_settings.load()) {
        close();
        co_return;
    }
    m_delivery->setChecked(m_settings.values().delivery);
    for (const auto& [toggle, pref] : m_prefRows)
        toggle->setChecked(Pref::get(pref));
}

Task<> OnlineOrderSettings::setData(bool delivery)
{
    // Nothing goes out before the record has come: the start values would switch the shop off.
    if (!m_settings.isLoaded()) {
        m_delivery->setChecked(m_settings.values().delivery);
        co_return;
    }
    // Starts from the values held, so that the other fields are posted unchanged.
    OnlineOrderingValues changed = m_settings.values();
    changed.delivery = delivery;
    if (co_await m_settings.change(changed))
        co_return;
    // Shows what m_settings holds after the failure, before the alert waits for the user.
    m_delivery->setChecked(m_settings.values().delivery);
    co_await AlertBox::showAlert("Please try again later", "Error");
}

} // namespace vanu
