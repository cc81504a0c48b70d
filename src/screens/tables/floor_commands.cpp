/*
 * Turns taps on the floor, its bottom bar and its side menu into navigation. Table taps and new
 * orders pass the lock screen PIN first, and then push an order route that carries what the order
 * page needs: order type, table, ticket or guest count. The side menu is put together anew on each
 * opening, so its entries follow the settings of that moment. Whether online orders are offered is
 * decided in one function, which the menu here and the department snapshot share.
 */
#include "screens/tables/floor_commands.h"

#include "base/registry.h"
#include "model/order_type.h"
#include "platform/native_host.h"
#include "screens/shared/menu_entries.h"
#include "screens/shared/routes.h"
#include "screens/shared/staff_gate.h"
#include "screens/shared/tables/seat_count.h"
#include "screens/shared/tables/table_merge.h"
#include "screens/tables/send_kitchen_print.h"
#include "services/links/global_state_controller.h"
#include "services/payment/payment_controller.h"
#include "services/tables/table_prefs.h"
#include "store/pref_keys.h"
#include "ui/app_bar.h"
#include "ui/navigator.h"

namespace vanu::floorCommands {
namespace {

using ui::Icon;

Task<> tableClicked(qint64 tableId)
{
    // One guest stands when the cover prompt is switched off. With the prompt on, its answer
    // replaces the 1, and an empty answer means that no order is opened.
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
    // Without a picked ticket nothing opens. Otherwise the order page gets the ticket's own guest
    // count, so guests are not asked for again.
    if (const std::optional<TicketsObject> ticket = co_await pickTicketAt(tableId)) {
        co_await navigator().push(OrderRoute{.orderType = orderTypes::dining,
                                             .tableId = tableId,
                                             .ticketId = ticket->ticketId,
                                             .guests = ticket->guest});
    }
}

// Either source is enough: with the setting off and the module permitted for this terminal the
// result is true. The setting cannot switch a permitted module off.
bool switchedOn(const QString& module, BoolPref override)
{
    return Pref::get(override)
           || utils::modulePermission(Registry::find<GlobalStateController>(), module,
                                      utils::PermissionScope::thisTerminal);
}

std::vector<ui::MenuEntry> sideMenuEntries()
{
    return {
        menuEntries::screen<ShiftsRoute>("Shifts", Icon::WorkHistory,
                                         Pref::get(prefs::shiftOption)),
        menuEntries::terminalReport(),
        {"Cash out", Icon::Payments, [] { return Registry::find<PaymentController>().cashOut(); },
         Pref::get(prefs::cashOutEnabled)},
        menuEntries::sync(),
        menuEntries::drawer(),
        menuEntries::customers(),
        menuEntries::payLater(),
        menuEntries::settings(),
        menuEntries::logout(),
        menuEntries::screen<TableBookingsRoute>("Table Bookings", Icon::CalendarMonth,
                                                Pref::get(prefs::showTableBookings)),
        menuEntries::screen<CashListingRoute>(
            "Cash-In/Cash-Out", Icon::CurrencyExchange,
            switchedOn("ENABLE_CASHIN_CASHOUT", prefs::showCashIn)),
        menuEntries::screen<OnlineOrderTabRoute>("Online order", Icon::ShoppingBag,
                                                 offersOnlineOrders()),
        menuEntries::screen<SupportRoute>("Support", Icon::SupportAgent),
        {"Time Sheet", Icon::PunchClock, [] { return navigator().push(AttendanceRoute{}); },
         navigator().offers<AttendanceRoute>()
             && switchedOn("ENABLE_TIMESHEET", prefs::showTimeSheet)},
        menuEntries::builtInScale("Restart Scale", hostMethods::restartScale),
        {"Kitchen message", Icon::Restaurant, [] { navigator().show<SendKitchenPrint>(); }},
    };
}

} // namespace

Task<> onTableClicked(TableDataModel model)
{
    // The PIN comes before the choice of path. The model is held by value because the caller's
    // copy may be gone by the time the PIN is entered; its tickets are those known at the tap.
    if (co_await UiUtil::validateLockScreenPin())
        co_await (model.tickets.empty() ? tableClicked : seatClicked)(model.table.id);
}

Task<> gotoProduct(QString orderType)
{
    // Only delivery and takeout ask for the price tag; bar, pickup and dining orders started here
    // do not.
    const bool takenAway = orderType == orderTypes::delivery || orderType == orderTypes::takeout;
    if (co_await UiUtil::validateLockScreenPin())
        co_await navigator().push(OrderRoute{.orderType = orderType, .promptPriceTag = takenAway});
}

Task<> gotoOrders()
{
    return menuEntries::pushPastGate<UnpaidRoute>();
}

Task<> gotoOnlineOrders()
{
    return navigator().push(OnlineOrderRoute{});
}

Task<> openSideMenu()
{
    return ui::showSideMenu("Options", sideMenuEntries(), ui::Placement::RightEdge);
}

bool offersOnlineOrders()
{
    // The route must exist in this program as well as being switched on, or the entry would lead
    // nowhere.
    return navigator().offers<OnlineOrderRoute>()
           && switchedOn("ENABLE_ONLINE_ORDER", prefs::enableOnlineOrder);
}

} // namespace vanu::floorCommands
