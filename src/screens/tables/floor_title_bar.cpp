/*
 * Lays out the floor's top bar and keeps its order button and name label in step with the global
 * state. A change of staff or of the pending order count leads to refresh(), which reads all the
 * values again rather than taking them from the signal. The constructor does not call refresh(),
 * so both parts stay unfilled until a signal or an owner does.
 */
#include "screens/tables/floor_title_bar.h"

#include "base/registry.h"
#include "screens/shared/online_widget.h"
#include "screens/shared/record_labels.h"
#include "screens/shared/routes.h"
#include "screens/tables/floor_commands.h"
#include "services/links/alert_notification.h"
#include "services/links/global_state_controller.h"
#include "store/pref_keys.h"
#include "ui/navigator.h"
#include "ui/picture.h"

namespace vanu {
namespace {

Task<> answerPendingOrders()
{
    // The alert is silenced as soon as the button is pressed, before the order page opens.
    Registry::find<AlertNotification>().stopNotification();
    return floorCommands::gotoOnlineOrders();
}

} // namespace

FloorTitleBar::FloorTitleBar()
    : AppBar(std::vector<ui::Item>()),
      m_logo(ui::logo(44)),
      m_pendingOrders(ui::button({.icon = ui::Icon::ShoppingBag,
                                  .style = ui::ButtonStyle::Success,
                                  .name = "Pending online orders"},
                                 &answerPendingOrders)),
      m_names(ui::label({}))
{
    ui::append(static_cast<QBoxLayout&>(*layout()),
               ui::row({m_logo, ui::stretch(), m_pendingOrders, ui::space(ui::gap),
                        new ui::IconLabel(ui::Icon::Person), m_names, ui::space(ui::gap),
                        new OnlineWidget}));

    const auto& state = Registry::find<GlobalStateController>();
    connect(&state, &GlobalStateController::currentStaffIdChanged, this, &FloorTitleBar::refresh);
    connect(&state, &GlobalStateController::pendingOnlineOrdersChanged, this,
            &FloorTitleBar::refresh);
}

void FloorTitleBar::refresh()
{
    const auto& state = Registry::find<GlobalStateController>();
    m_pendingOrders->setText(QString::number(state.pendingOnlineOrders()));
    // Hidden at a count of 0, and at any count where the online order page is not offered, since a
    // press could not open it.
    m_pendingOrders->setVisible(state.pendingOnlineOrders() > 0
                                && navigator().offers<OnlineOrderRoute>());
    m_names->setText(Pref::get(prefs::terminalName) + " - "
                     + FutureStaff::textOf(state.currentStaffId()));
}

} // namespace vanu
