// The tickets of the kitchen display on this terminal: which are still to be done, which it has
// bumped, and what each card shows of them. Each display marks only its own progress on the stored
// ticket, by adding or removing its terminal's number in the ticket's completion list.
#pragma once

#include "base/task_owner.h"
#include "model/tickets_object.h"
#include "services/kitchen_display/kds_rules.h"

#include <QObject>

namespace vanu {

class AlertNotification;
class DatabaseController;

/// A ticket as a reload leaves it for the cards: its lines after the category filter.
struct KdsTicket {
    TicketsObject ticket;
    std::vector<kds::LineBlock> lines;
    /// Empty when the ticket has no table, or the table is not stored.
    QString tableName;
    /// Of the first line; empty when it has none.
    QString priceTagName;

    [[nodiscard]] const QString& ticketId() const { return ticket.ticketId; }
};

class KdsController : public QObject, private TaskOwner {
    Q_OBJECT

public:
    KdsController(DatabaseController& db, AlertNotification& sounds);

    [[nodiscard]] const std::vector<KdsTicket>& pendingTickets() const { return m_pending; }
    [[nodiscard]] const std::vector<KdsTicket>& completedTickets() const { return m_completed; }
    [[nodiscard]] std::optional<KdsTicket> ticket(const QString& ticketId) const;

    /// Rebuilds both lists from the store and notifies.
    void loadData();
    /// One reload at the next turn of the event loop, however often it is asked before then.
    void scheduleReload();

    /// "COMPLETED" bumps the ticket for this terminal; any other status recalls it. Changes the
    /// stored ticket's list, relays it, and shows the change at once. A ticket that is no longer
    /// stored changes only here, until the reload.
    void changeTicketStatus(const QString& status, const QString& ticketId);
    /// Bumps or recalls, by where the ticket is now.
    void toggle(const QString& ticketId);
    /// Bumps every pending ticket, one at a turn of the event loop.
    void clearAll();

    /// Whether this terminal has bumped it.
    [[nodiscard]] static bool isCompletedHere(const TicketsObject& ticket);

    // The done mark of one line: local to this terminal, neither relayed nor synced.
    [[nodiscard]] static bool isCompleted(const OrderModel& line);
    void markOrderAsCompleted(bool done, const QString& lineId);

signals:
    void changed();

private:
    [[nodiscard]] std::optional<KdsTicket> prepare(const TicketsObject& ticket,
                                                   const std::vector<qint64>& filter,
                                                   bool dropWhenEmpty) const;
    void playSoundOnCountChange();
    [[nodiscard]] KdsTicket* held(const QString& ticketId);

    DatabaseController& m_db;
    AlertNotification& m_sounds;
    std::vector<KdsTicket> m_pending;
    std::vector<KdsTicket> m_completed;
    qsizetype m_lastPendingCount = 0;
    bool m_reloadDue = false;
};

} // namespace vanu
