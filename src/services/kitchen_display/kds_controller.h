// The tickets of the kitchen display on this terminal: which are still to be done, which it has
// bumped, and what each card shows of them. Each display marks only its own progress on the stored
// ticket, by adding or removing its terminal's number in the ticket's completion list.
#pragma once

#include "base/task_owner.h"
#include "model/tickets_object.h"
#include "services/kitchen_display/kds_rules.h"

#include <QObject>

#include <array>
#include <unordered_map>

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
    /// Raised whenever the ticket is prepared or changed here, so that a card can tell whether
    /// what it shows is still current.
    quint64 revision = 0;

    [[nodiscard]] const QString& ticketId() const { return ticket.ticketId; }
};

class KdsController : public QObject, private TaskOwner {
    Q_OBJECT

public:
    KdsController(DatabaseController& db, AlertNotification& sounds);

    [[nodiscard]] const std::vector<KdsTicket>& pendingTickets() const { return m_pending; }
    [[nodiscard]] const std::vector<KdsTicket>& completedTickets() const { return m_completed; }
    [[nodiscard]] std::optional<KdsTicket> ticket(const QString& ticketId) const;

    /// Rebuilds both lists from the store and notifies. Only the tickets whose stored row, lines or
    /// modifiers were written since the last reload are prepared again.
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
    /// Raised at every change of a done mark.
    [[nodiscard]] quint64 marksRevision() const { return m_marksRevision; }

signals:
    void changed();

private:
    /// What a ticket's preparation was made from, as far as the store tells it has changed.
    struct Stamp {
        qint64 revision = 0;
        std::array<double, 3> lines{};
        std::array<double, 3> modifiers{};

        bool operator==(const Stamp&) const = default;
    };
    struct Prepared {
        Stamp stamp;
        /// Bumped by this terminal.
        bool done = false;
        /// False when the ticket was left out for having no lines.
        bool shown = false;
    };
    /// What the lines and modifiers of the window's tickets were when their table was last read.
    struct PartStamps {
        quint64 version = 0;
        bool read = false;
        std::unordered_map<QString, std::array<double, 3>> byTicket;
    };

    /// The tickets last written in the window, in the order they were stored.
    [[nodiscard]] std::vector<std::pair<QString, Stamp>> stamps(qint64 from, qint64 to);
    /// Reads the lines' or modifiers' part of the stamps again only when their table was written.
    void refreshPart(PartStamps& part, quint64 version, const std::string& sql, qint64 from,
                     qint64 to);
    /// Whether the products, customers, tables or combos that cards show have been written.
    [[nodiscard]] quint64 sourcesVersion();
    [[nodiscard]] std::optional<KdsTicket> prepare(const TicketsObject& ticket,
                                                   const std::vector<qint64>& filter,
                                                   bool dropWhenEmpty) const;
    void playSoundOnCountChange();
    [[nodiscard]] KdsTicket* held(const QString& ticketId);

    DatabaseController& m_db;
    AlertNotification& m_sounds;
    std::vector<KdsTicket> m_pending;
    std::vector<KdsTicket> m_completed;
    std::unordered_map<QString, Prepared> m_prepared;
    PartStamps m_lineStamps;
    PartStamps m_modifierStamps;
    /// The window that the part stamps were read for.
    qint64 m_partsFrom = 0;
    std::vector<qint64> m_preparedFilter;
    quint64 m_preparedSources = 0;
    quint64 m_revisions = 0;
    quint64 m_marksRevision = 0;
    qsizetype m_lastPendingCount = 0;
    bool m_reloadDue = false;
};

} // namespace vanu
