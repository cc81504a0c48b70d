#include "screens/tables/floor_commands.h"

#include "base/registry.h"
#include "model/order_type.h"
#include "platform/native_host.h"
#include "screens/shared/routes.h"
#include "screens/shared/seat_count.h"
#include "screens/shared/send_kitchen_print.h"
#include "screens/shared/staff_gate.h"
#include "screens/shared/sync_ui.h"
#include "screens/shared/table_merge.h"
#include "services/links/global_state_controller.h"
#include "services/payment/payment_controller.h"
#include "services/printing/print_controller.h"
#include "services/tables/table_prefs.h"
#include "store/pref_keys.h"
#include "ui/app_bar.h"
#include "ui/navigator.h"

namespace vanu::floorCommands {
namespace {

using ui::Icon;

Task<> tableClicked(qint64 tableId)
{
    std::optional<int> guests = 1;
    if (!Pref::get(prefs::disableTableCover))
        guests = co_await navigator().show<SeatCount>();
    if (guests) {
        co_await navigator().push(
            OrderRoute{.orderType = orderTypes::dining, .tableId = tableId, .guests = *guests});
    }
}

Task<> seatClicked(qint64 tableId)
{
    if (const std::optional<TicketsObject> ticket = co_await pickTicketAt(tableId)) {
        co_await navigator().push(OrderRoute{.orderType = orderTypes::dining,
                                             .tableId = tableId,
                                             .ticketId = ticket->ticketId,
                                             .guests = ticket->guest});
    }
}

template <typename Route>
Task<> pushPastGate(QString permission)
{
    if (co_await UiUtil::validateLockScreenPin({.permission = permission}))
        co_await navigator().push(Route{});
}

/// Its screen opens over the menu, which is there again afterwards.
template <typename Route>
ui::MenuEntry screenEntry(const QString& text, Icon icon, bool shown = true)
{
    return {.text = text,
            .icon = icon,
            .action = [] { return navigator().push(Route{}); },
            .shown = shown && navigator().offers<Route>(),
            .keepsMenuOpen = true};
}

template <typename Route>
ui::MenuEntry gatedEntry(const QString& text, Icon icon, const QString& permission = {})
{
    return {.text = text,
            .icon = icon,
            .action = [permission] { return pushPastGate<Route>(permission); },
            .shown = navigator().offers<Route>()};
}

bool switchedOn(const QString& module, BoolPref override)
{
    return Pref::get(override)
           || utils::modulePermission(Registry::find<GlobalStateController>(), module,
                                      utils::PermissionScope::thisTerminal);
}

Task<> openDrawer()
{
    if (co_await UiUtil::validateLockScreenPin({.permission = permissions::openDrawer}))
        Registry::find<PrintController>().openDrawer(true);
}

std::vector<ui::MenuEntry> menuEntries()
{
    return {
        screenEntry<ShiftsRoute>("Shifts", Icon::WorkHistory, Pref::get(prefs::shiftOption)),
        gatedEntry<TerminalReportRoute>("Terminal Report", Icon::Assessment,
                                        permissions::terminalReport),
        {"Cash out", Icon::Payments, [] { return Registry::find<PaymentController>().cashOut(); },
         Pref::get(prefs::cashOutEnabled)},
        {"Sync", Icon::Sync, [] { return SyncUI::run({}); }},
        {"Drawer", Icon::PointOfSale, &openDrawer},
        gatedEntry<CustomersRoute>("Manage Customer", Icon::People, permissions::customer),
        gatedEntry<PayLaterRoute>("Pay Later", Icon::MoreTime),
        gatedEntry<SettingsRoute>("Settings", Icon::Settings, permissions::settings),
        {"Logout", Icon::Logout,
         [] { return UiUtil::validateLockScreenPin({.force = true, .signOut = true}); }},
        screenEntry<TableBookingsRoute>("Table Bookings", Icon::CalendarMonth,
                                        Pref::get(prefs::showTableBookings)),
        screenEntry<CashListingRoute>("Cash-In/Cash-Out", Icon::CurrencyExchange,
                                      switchedOn("ENABLE_CASHIN_CASHOUT", prefs::showCashIn)),
        screenEntry<OnlineOrderRoute>("Online Order", Icon::ShoppingBag, offersOnlineOrders()),
        screenEntry<SupportRoute>("Support", Icon::SupportAgent),
        {"Time Sheet", Icon::PunchClock, [] { return navigator().push(AttendanceRoute{}); },
         navigator().offers<AttendanceRoute>()
             && switchedOn("ENABLE_TIMESHEET", prefs::showTimeSheet)},
        {"Restart Scale", Icon::Scale,
         [] { return NativeHost::current().invokeMethod(hostMethods::restartScale); },
         Pref::get(prefs::scale)},
        {"Kitchen message", Icon::Restaurant, [] { navigator().show<SendKitchenPrint>(); }},
    };
}

} // namespace

Task<> onTableClicked(TableDataModel model)
{
    if (co_await UiUtil::validateLockScreenPin())
        co_await (model.tickets.empty() ? tableClicked : seatClicked)(model.table.id);
}

Task<> gotoProduct(QString orderType)
{
    const bool takenAway = orderType == orderTypes::delivery || orderType == orderTypes::takeout;
    if (co_await UiUtil::validateLockScreenPin())
        co_await navigator().push(OrderRoute{.orderType = orderType, .promptPriceTag = takenAway});
}

Task<> gotoOrders()
{
    return pushPastGate<UnpaidRoute>({});
}

Task<> gotoOnlineOrders()
{
    return navigator().push(OnlineOrderRoute{});
}

Task<> openSideMenu()
{
    return ui::showSideMenu("Options", menuEntries(), ui::Placement::RightEdge);
}

bool offersOnlineOrders()
{
    return navigator().offers<OnlineOrderRoute>()
           && switchedOn("ENABLE_ONLINE_ORDER", prefs::enableOnlineOrder);
}

} // namespace vanu::floorCommands
