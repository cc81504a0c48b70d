// Today's online orders in five lists, one for each state, for the online-order screens.
#pragma once

#include "base/prompts.h"
#include "base/task_owner.h"
#include "model/period.h"
#include "model/tickets_object.h"
#include "services/online_orders/online_order.h"

#include <QObject>

namespace vanu {

class DatabaseController;
class OnlineOrderRequests;

/// From today's local midnight to the next, as the order list request writes them.
struct DaySpan {
    Period period;
    QString from;
    QString to;

    [[nodiscard]] static DaySpan today();
};

/// The ends of a range of days as the pending online orders screen sends them.
namespace orderRange {
/// "2026-03-05T00:00:00.000" and "2026-03-05T23:59:59.000": today, as the screen opens.
[[nodiscard]] QString todayFrom();
[[nodiscard]] QString todayTo();
/// "2026-03-05 00:00:00" and "2026-03-05 23:59:59": a picked day.
[[nodiscard]] QString dayFrom(QDate day);
[[nodiscard]] QString dayTo(QDate day);
} // namespace orderRange

/// The stored online types that the lists look for.
[[nodiscard]] const QStringList& onlineTicketTypes();

/// Pending and rejected orders come from the back office as unsaved tickets; accepted, ready and
/// completed ones are the stored tickets of today.
class OnlineOrderController : public QObject, private TaskOwner {
    Q_OBJECT

public:
    OnlineOrderController(DatabaseController& db, OnlineOrderRequests& requests, Prompts& prompts);

    [[nodiscard]] const std::vector<TicketsObject>& pendingOrders() const { return m_pending; }
    [[nodiscard]] const std::vector<TicketsObject>& acceptedOrders() const { return m_accepted; }
    [[nodiscard]] const std::vector<TicketsObject>& readyOrders() const { return m_ready; }
    [[nodiscard]] const std::vector<TicketsObject>& completedOrders() const { return m_completed; }
    [[nodiscard]] const std::vector<TicketsObject>& rejectedOrders() const { return m_rejected; }

    /// Pending and rejected orders from the back office. Throws Error, keeping the lists as they
    /// were, when either cannot be fetched. A load that a later one overtook changes nothing.
    Task<> loadData();
    /// Converts the orders into tickets of that status; an order that cannot be converted is
    /// left out.
    [[nodiscard]] Task<std::vector<TicketsObject>>
    loadDataForTickets(std::vector<online::OnlineOrderObject> orders, QString status);
    /// Tickets of each order's own status, as the pending online orders screen lists them.
    [[nodiscard]] Task<std::vector<TicketsObject>>
    displayTickets(std::vector<online::OnlineOrderObject> orders);
    /// Replaces the pending list, as the poll does before it accepts.
    void setPendingOrders(std::vector<TicketsObject> tickets);
    void loadFromTable();
    /// Both loads, without waiting; a failed fetch is only logged.
    void reload();

signals:
    void changed();

private:
    [[nodiscard]] TicketsObject withLinesAndCustomer(TicketsObject ticket) const;

    DatabaseController& m_db;
    OnlineOrderRequests& m_requests;
    Prompts& m_prompts;
    std::vector<TicketsObject> m_pending;
    std::vector<TicketsObject> m_accepted;
    std::vector<TicketsObject> m_ready;
    std::vector<TicketsObject> m_completed;
    std::vector<TicketsObject> m_rejected;
    int m_lastLoad = 0;
};

} // namespace vanu
