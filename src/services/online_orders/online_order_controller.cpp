/*
 * Fills the five order lists by two separate routes and emits `changed` after each refill. Pending
 * and rejected orders are fetched from the back office and converted into unsaved tickets, whereas
 * accepted, ready and completed ones are read from the local tables. Fetches suspend, so they may
 * overlap; a shared load number lets only the latest one write its result. An order that fails to
 * convert costs only itself, not the list.
 */
#include "services/online_orders/online_order_controller.h"

#include "base/log.h"
#include "base/number_text.h"
#include "data/database_controller.h"
#include "services/online_orders/online_order_helper.h"
#include "services/online_orders/online_order_prefs.h"
#include "services/online_orders/online_order_requests.h"
#include "store/pref_keys.h"

#include <algorithm>

namespace vanu {
namespace {

// Writes local time without a zone, always with three digits of milliseconds.
QString wireTime(const QDateTime& moment)
{
    return moment.toString("yyyy-MM-dd HH:mm:ss.zzz");
}

} // namespace

// The period for the local tables and the texts for the request come from the same two moments, so
// both routes cover the same day. `addDays` steps by calendar day, so the end is right even when a
// clock change makes the day 23 or 25 hours long.
DaySpan DaySpan::today()
{
    const QDateTime start = Clock::now().date().startOfDay();
    const QDateTime next = start.addDays(1);
    return {.period = {start, next}, .from = wireTime(start), .to = wireTime(next)};
}

namespace orderRange {

QString todayFrom()
{
    return Clock::now().date().startOfDay().toString("yyyy-MM-ddT00:00:00.000");
}

// Ends on the last full second of the day, unlike `DaySpan`, which ends at the next midnight.
QString todayTo()
{
    return Clock::now().date().startOfDay().toString("yyyy-MM-ddT23:59:59.000");
}

QString dayFrom(QDate day)
{
    return day.toString("yyyy-MM-dd") + " 00:00:00";
}

QString dayTo(QDate day)
{
    return day.toString("yyyy-MM-dd") + " 23:59:59";
}

} // namespace orderRange

// Built on the first call and kept, so the reference stays valid. All three queries in
// `loadFromTable` use this list.
const QStringList& onlineTicketTypes()
{
    static const QStringList types{orderTypes::onlineOrder, orderTypes::onlineOrderNew,
                                   orderTypes::onlinePickup, orderTypes::onlineDelivery,
                                   orderTypes::onlineTakeAway};
    return types;
}

// Keeps references only: the database, the requests and the prompts must outlive the controller.
OnlineOrderController::OnlineOrderController(DatabaseController& db, OnlineOrderRequests& requests,
                                             Prompts& prompts)
    : m_db(db), m_requests(requests), m_prompts(prompts)
{}

Task<> OnlineOrderController::loadData()
{
    // Taken before the first wait. If load 4 is still waiting when another load or
    // `setPendingOrders` raises the number to 5, load 4 finds the mismatch below and drops both
    // its lists.
    const int load = ++m_lastLoad;
    const DaySpan today = DaySpan::today();
    auto pending = co_await m_requests.onlineOrder(onlineStatuses::pending, today.from, today.to);
    auto rejected = co_await m_requests.onlineOrder(onlineStatuses::rejected, today.from, today.to);
    std::vector<TicketsObject> pendingTickets =
        co_await loadDataForTickets(std::move(pending), onlineStatuses::pending);
    std::vector<TicketsObject> rejectedTickets =
        co_await loadDataForTickets(std::move(rejected), onlineStatuses::rejected);
    if (load != m_lastLoad)
        co_return;
    if (Pref::get(prefs::reverseOrderSorting))
        std::ranges::reverse(pendingTickets);
    // Nothing waits between the check and these moves, so the load is still the latest one here.
    m_pending = std::move(pendingTickets);
    m_rejected = std::move(rejectedTickets);
    emit changed();
}

Task<std::vector<TicketsObject>>
OnlineOrderController::loadDataForTickets(std::vector<online::OnlineOrderObject> orders,
                                          QString status)
{
    std::vector<TicketsObject> tickets;
    for (const online::OnlineOrderObject& order : orders) {
        // The try block sits inside the loop so that one bad order, such as a line that wants a
        // size and names none, does not lose the rest.
        try {
            TicketsObject ticket = co_await OnlineOrderConversion::processOnlineOrder(
                m_db, m_prompts, order.orderData, status);
            // The conversion marks the ticket with 0; these tickets are not stored, so the mark is
            // cleared.
            ticket.isSync.reset();
            tickets.push_back(std::move(ticket));
        } catch (const Error& error) {
            qCWarning(logSync) << "Online order" << order.order_id
                               << "left out:" << messageOf(error);
        }
    }
    co_return tickets;
}

Task<std::vector<TicketsObject>>
OnlineOrderController::displayTickets(std::vector<online::OnlineOrderObject> orders)
{
    std::vector<TicketsObject> tickets;
    for (online::OnlineOrderObject& order : orders) {
        // The flag may be set on the entry or on the order inside it. The conversion sees only the
        // order, so the two are joined first.
        order.orderData.uber_order = order.orderData.uber_order || order.uber_order;
        // Converted one at a time because a call takes a single status, and here each order brings
        // its own.
        std::vector<TicketsObject> converted =
            co_await loadDataForTickets({order}, order.order_status);
        std::ranges::move(converted, std::back_inserter(tickets));
    }
    co_return tickets;
}

void OnlineOrderController::setPendingOrders(std::vector<TicketsObject> tickets)
{
    // Makes a load that is still waiting outdated, so that it cannot overwrite the list set here.
    ++m_lastLoad;
    m_pending = std::move(tickets);
    emit changed();
}

void OnlineOrderController::loadFromTable()
{
    const Period today = DaySpan::today().period;
    const TicketListAccess& lists = m_db.ticketLists();
    const auto fill = [this](std::vector<TicketsObject>& list, std::vector<TicketsObject> found) {
        list.clear();
        for (TicketsObject& ticket : found)
            list.push_back(withLinesAndCustomer(std::move(ticket)));
    };
    // A stored ticket with no order state yet counts as accepted.
    fill(m_accepted, lists.getAcceptedTicketsByStatusNull(today, onlineTicketTypes()));
    // Types that only contain "online" count as they do for the accepted list, so that such an
    // order can be completed.
    const auto withState = [&](const char* state) {
        return lists.getAcceptedTicketsByStatus(today, state, onlineTicketTypes());
    };
    fill(m_ready, withState(orderStates::ready));
    fill(m_completed, withState(orderStates::completed));
    emit changed();
}

void OnlineOrderController::reload()
{
    launch([this]() -> Task<> {
        try {
            co_await loadData();
        } catch (const Error& error) {
            qCWarning(logSync) << "Online orders not loaded:" << messageOf(error);
        }
    });
    // Does not depend on the fetch: the stored lists are refreshed even when the back office
    // cannot be reached.
    loadFromTable();
}

TicketsObject OnlineOrderController::withLinesAndCustomer(TicketsObject ticket) const
{
    ticket.orders = m_db.tickets().getTicketLines(ticket.ticketId);
    // A ticket whose customer is not found keeps the customer and the name it came with.
    if (const auto stored = m_db.customers().getCustomerById(ticket.customerId)) {
        ticket.customer = CustomerObject{
            .customerId = stored->customerId,
            .userId = parseInt64(Pref::get(prefs::userId, "0")).value_or(0),
            .terminalId = parseInt64(Pref::get(prefs::terminalId, "0")).value_or(1),
            .tel = stored->tel,
            .name = stored->name,
            .addressLine1 = stored->addressLine1,
            .zipCode = stored->zipCode,
            .email = stored->email,
        };
        ticket.customerName = stored->name;
    }
    return ticket;
}

} // namespace vanu
