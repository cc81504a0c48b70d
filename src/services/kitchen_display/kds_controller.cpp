/*
 * Keeps the kitchen display's pending and completed tickets in step with the store without
 * preparing unchanged ones again. `loadData` compares a stamp of each ticket in the time window
 * with the one it remembers, prepares those that differ, and moves the rest over from the current
 * lists. Bumping a ticket changes the shown copy first, then the stored one, and schedules a
 * reload that puts it in its proper list. Listeners learn of changes through `changed`, and
 * revision numbers mark the cards whose content is new.
 */
#include "services/kitchen_display/kds_controller.h"

#include "base/completer.h"
#include "base/error_report.h"
#include "base/log.h"
#include "config/config.h"
#include "data/database_controller.h"
#include "services/kitchen_display/kds_prefs.h"
#include "services/links/alert_notification.h"
#include "store/identity.h"

#include <algorithm>

namespace vanu {
namespace {

constexpr qint64 hour = 3'600'000;
constexpr char completedStatus[] = "COMPLETED";

/// Oldest first, and in stored order where two were made at the same moment, so that cards keep
/// their places from one reload to the next. Sorts the pointers, then moves each ticket once.
std::vector<KdsTicket> sortedByCreation(const std::vector<KdsTicket*>& tickets)
{
    // Pairs compare by creation time and then by place, which settles ties by the incoming order.
    std::vector<std::pair<qint64, std::size_t>> order;
    order.reserve(tickets.size());
    for (std::size_t place = 0; place < tickets.size(); ++place)
        order.emplace_back(tickets[place]->ticket.createAt, place);
    std::ranges::sort(order);
    std::vector<KdsTicket> sorted;
    sorted.reserve(tickets.size());
    // Moves out of the pointed-to tickets, so the caller must not read them afterwards.
    for (const auto& [createAt, place] : order)
        sorted.push_back(std::move(*tickets[place]));
    return sorted;
}

} // namespace

double kds::SizePref::read() const
{
    bool isNumber = false;
    // An unset size or text that is no number falls back to the card's default.
    const double size = Pref::getPref(key(), QString()).toDouble(&isNumber);
    return isNumber ? size : cardDefault;
}

KdsController::KdsController(DatabaseController& db, AlertNotification& sounds)
    : m_db(db), m_sounds(sounds)
{}

// Returns a copy, which stays valid when a reload replaces the lists.
std::optional<KdsTicket> KdsController::ticket(const QString& ticketId) const
{
    for (const auto* list : {&m_pending, &m_completed}) {
        const auto found = std::ranges::find(*list, ticketId, &KdsTicket::ticketId);
        if (found != list->end())
            return *found;
    }
    return std::nullopt;
}

// Points into one of the two lists, so the pointer must not be kept across `loadData`, which
// rebuilds both.
KdsTicket* KdsController::held(const QString& ticketId)
{
    for (auto* list : {&m_pending, &m_completed}) {
        const auto found = std::ranges::find(*list, ticketId, &KdsTicket::ticketId);
        if (found != list->end())
            return &*found;
    }
    return nullptr;
}

bool KdsController::isCompletedHere(const TicketsObject& ticket)
{
    // Completion is judged for this terminal: the same ticket can be done here and still pending
    // on another display.
    return kds::isBumpedBy(ticket.writeKds, utils::getCurrentTerminal());
}

std::vector<std::pair<QString, KdsController::Stamp>> KdsController::stamps(qint64 from, qint64 to)
{
    // The store raises a row's revision at every write, so a count, and sums of revisions and ids,
    // change whenever a line or modifier is written, added or removed.
    static const std::string window = " FROM TicketsObject WHERE updateAt BETWEEN ? AND ?";
    // The order by id is what `sortedByCreation` falls back on for tickets made at the same
    // moment.
    static const std::string ticketsSql = "SELECT ticketId, revision" + window + " ORDER BY id";
    static const std::string linesSql =
        "SELECT ticketId, count(*), total(revision), total(id) FROM OrderObject"
        " WHERE ticketId IN (SELECT ticketId"
        + window + ") GROUP BY ticketId";
    static const std::string modifiersSql =
        "SELECT line.ticketId, count(*), total(modifier.revision), total(modifier.id)"
        " FROM OrderModifierObject AS modifier JOIN OrderObject AS line"
        " ON line.orderId = modifier.orderId WHERE line.ticketId IN (SELECT ticketId"
        + window + ") GROUP BY line.ticketId";
    Database& database = m_db.store().database();
    std::vector<std::pair<QString, Stamp>> found;
    for (Statement rows = database.prepare(ticketsSql, {from, to}); rows.step();)
        found.emplace_back(rows.text(0), Stamp{.revision = rows.integer(1)});
    // A part read for an older window lacks the tickets that have come into this one since, and
    // such a ticket is prepared again, which is always right. So a part is read again only when
    // its table has been written.
    if (from < m_partsFrom) {
        // The window normally only moves forward. If it starts earlier than before, as after the
        // clock is set back, it can take in tickets that the kept parts never covered, so both are
        // read again.
        m_lineStamps.read = false;
        m_modifierStamps.read = false;
    }
    m_partsFrom = from;
    refreshPart(m_lineStamps, m_db.box<OrderObject>().version(), linesSql, from, to);
    refreshPart(m_modifierStamps, m_db.box<OrderModifierObject>().version(), modifiersSql, from,
                to);
    // A ticket without lines or modifiers has no row in the parts and keeps the stamp's default
    // values there.
    for (auto& [ticketId, stamp] : found) {
        if (const auto lines = m_lineStamps.byTicket.find(ticketId);
            lines != m_lineStamps.byTicket.end())
            stamp.lines = lines->second;
        if (const auto modifiers = m_modifierStamps.byTicket.find(ticketId);
            modifiers != m_modifierStamps.byTicket.end())
            stamp.modifiers = modifiers->second;
    }
    return found;
}

void KdsController::refreshPart(PartStamps& part, quint64 version, const std::string& sql,
                                qint64 from, qint64 to)
{
    // An unchanged table version means the grouped query would give nothing new for the tickets
    // already covered.
    if (part.read && part.version == version)
        return;
    part.byTicket.clear();
    // `total` yields floating-point sums, so the three figures are read and compared as doubles.
    for (Statement rows = m_db.store().database().prepare(sql, {from, to}); rows.step();)
        part.byTicket.emplace(rows.text(0),
                              std::array<double, 3>{rows.real(1), rows.real(2), rows.real(3)});
    part.version = version;
    part.read = true;
}

quint64 KdsController::sourcesVersion()
{
    // A prepared ticket carries names and categories taken from these tables, and a change to them
    // leaves the ticket's own stamp as it was. The sum stands for all five only as long as a
    // version never goes down.
    return m_db.box<ProductObject>().version() + m_db.box<PriceTagObject>().version()
           + m_db.box<CustomerObject>().version() + m_db.box<TableModelObject>().version()
           + m_db.box<ComboObject>().version();
}

void KdsController::loadData()
{
    // Cleared first, so a reload that is already waiting finds nothing to do, and a change made
    // from here on can schedule a new one.
    m_reloadDue = false;
    const std::vector<qint64> filter = kds::categoryFilter(Pref::get(prefs::kdsCategories));
    const quint64 sources = sourcesVersion();
    // A new filter or a change in the source tables can alter any card, so forgetting the stamps
    // makes the whole window be prepared again.
    if (filter != m_preparedFilter || sources != m_preparedSources)
        m_prepared.clear();
    m_preparedFilter = filter;
    m_preparedSources = sources;
    const qint64 now = Clock::nowMs();
    // The window is about the last write, not the creation: a ticket untouched for two hours
    // leaves the display, and a new write brings it back.
    const qint64 from = now - 2 * hour;
    const qint64 to = now + 24 * hour;
    const std::vector<std::pair<QString, Stamp>> stamped = stamps(from, to);
    // Only the tickets written since the last reload are read whole and prepared again; the
    // others are taken over as they are.
    std::unordered_map<QString, KdsTicket> before;
    // The tickets are moved out, so both lists hold emptied entries until they are rebuilt at the
    // end.
    for (auto* list : {&m_pending, &m_completed}) {
        for (KdsTicket& held : *list)
            before.emplace(held.ticketId(), std::move(held));
    }
    QStringList written;
    for (const auto& [ticketId, stamp] : stamped) {
        // A ticket is read again when it is new, when its stamp differs, or when it should be
        // shown but its card is no longer held.
        const auto prepared = m_prepared.find(ticketId);
        if (prepared == m_prepared.end() || prepared->second.stamp != stamp
            || (prepared->second.shown && !before.contains(ticketId)))
            written.push_back(ticketId);
    }
    std::unordered_map<QString, TicketsObject> fetched;
    if (!written.isEmpty()) {
        for (TicketsObject& ticket :
             m_db.box<TicketsObject>().query().oneOf(&TicketsObject::ticketId, written).find())
            fetched.emplace(ticket.ticketId, std::move(ticket));
    }
    std::unordered_map<QString, Prepared> prepared;
    std::vector<KdsTicket> fresh;
    // The reserve is required, not just faster: `pending` and `completed` take pointers into this
    // vector, and growing it would leave them dangling.
    fresh.reserve(fetched.size());
    std::vector<KdsTicket*> pending;
    std::vector<KdsTicket*> completed;
    for (const auto& [ticketId, stamp] : stamped) {
        Prepared entry;
        KdsTicket* held = nullptr;
        if (const auto stored = fetched.find(ticketId); stored != fetched.end()) {
            // A pending ticket with no lines left after the filter is dropped, while a completed
            // one is kept. A dropped ticket is still remembered with `shown` false, so it is not
            // prepared again until something about it changes.
            entry = {.stamp = stamp, .done = isCompletedHere(stored->second)};
            if (std::optional<KdsTicket> made = prepare(stored->second, filter, !entry.done)) {
                // A freshly prepared card gets a new number, while one taken over keeps its old
                // number.
                made->revision = ++m_revisions;
                held = &fresh.emplace_back(*std::move(made));
                entry.shown = true;
            }
        } else if (const auto kept = m_prepared.find(ticketId);
                   kept != m_prepared.end() && (!kept->second.shown || before.contains(ticketId))) {
            entry = kept->second;
            // `at` finds the ticket, because the condition above has just checked for it. The map
            // is not changed after this, so the pointer holds until the sort moves the ticket out.
            if (entry.shown)
                held = &before.at(ticketId);
        } else {
            continue; // Gone between the two reads.
        }
        if (held)
            (entry.done ? completed : pending).push_back(held);
        prepared.emplace(ticketId, entry);
    }
    // From here the tickets have been moved out of `fresh` and `before`, and the pointers are used
    // up.
    m_pending = sortedByCreation(pending);
    m_completed = sortedByCreation(completed);
    m_prepared = std::move(prepared);
    // Must follow the rebuilt list, because it compares the number of pending tickets.
    playSoundOnCountChange();
    emit changed();
}

std::optional<KdsTicket> KdsController::prepare(const TicketsObject& ticket,
                                                const std::vector<qint64>& filter,
                                                bool dropWhenEmpty) const
{
    // The kitchen makes a kiosk order once it is paid.
    if (isUnplacedKioskOrder(ticket))
        return std::nullopt;
    KdsTicket held{.ticket = ticket};
    // A customer that cannot be read costs the card its customer details but not the order, which
    // the kitchen still has to see.
    try {
        if (const auto customer = m_db.customers().getCustomerById(ticket.customerId)) {
            held.ticket.customer = customer;
            held.ticket.customerName = customer->name;
        }
    } catch (const std::exception& error) {
        qCWarning(logApp) << "Customer of a kitchen ticket" << messageOf(error);
    }
    std::vector<OrderModel> lines = m_db.tickets().getTicketLines(ticket.ticketId);
    if (!filter.empty()) {
        std::erase_if(lines, [&](const OrderModel& line) {
            // A line whose product has no category counts as category 0 and passes only if the
            // filter contains 0.
            return std::ranges::find(filter, line.menu.categoryId.value_or(0)) == filter.end();
        });
    }
    if (lines.empty() && dropWhenEmpty)
        return std::nullopt;
    // Taken after filtering, so the price tag is that of the first line this display shows.
    if (!lines.empty() && lines.front().tag)
        held.priceTagName = lines.front().tag->tagName;
    if (ticket.tableId) {
        if (const auto table = m_db.setUp().getTableById(ticket.tableId))
            held.tableName = table->name;
    }
    // Combo names are looked up while the blocks are built, and an id that is no number or finds
    // no combo gives an empty name.
    held.lines = kds::lineBlocks(lines, [this](const std::optional<QString>& comboId) {
        bool isNumber = false;
        const qint64 id = comboId.value_or("99999").toLongLong(&isNumber);
        const auto combo = isNumber ? m_db.offers().getComboById(id) : std::nullopt;
        return combo ? combo->comboName : QString();
    });
    return held;
}

void KdsController::playSoundOnCountChange()
{
    const qsizetype count = std::ssize(m_pending);
    // Compares only the count, so going from 3 to 4 and from 4 to 3 both play, while an unchanged
    // count is silent.
    if (count == m_lastPendingCount) {
        qCDebug(logApp).noquote() << "KDS sound not played " << m_lastPendingCount << count;
        return;
    }
    if (Config::isKDS())
        m_sounds.playKds();
    // Remembered on other devices too, though only a kitchen display plays the sound.
    m_lastPendingCount = count;
    qCDebug(logApp) << "KDS sound played";
}

void KdsController::scheduleReload()
{
    // Further calls before the reload runs join the one already waiting, so a burst of changes
    // costs a single reload.
    if (std::exchange(m_reloadDue, true))
        return;
    launch([this]() -> Task<> {
        co_await yieldToEventLoop();
        // `loadData` may have run directly during the wait. It clears the flag, and this reload is
        // then dropped.
        if (m_reloadDue)
            loadData();
    });
}

void KdsController::changeTicketStatus(const QString& status, const QString& ticketId)
{
    // Any status other than the completed one takes the bump back.
    const bool bump = status == completedStatus;
    const qint64 terminal = utils::getCurrentTerminal();
    // The shown copy changes at once but stays in its list until the reload. A ticket that is not
    // held here is still updated in the store.
    if (KdsTicket* shown = held(ticketId)) {
        shown->ticket.writeKds = kds::withBump(shown->ticket.writeKds, terminal, bump);
        shown->revision = ++m_revisions;
    }
    // The stored list, not the one shown, which a reload or another display may have overtaken.
    if (std::optional<TicketsObject> stored = m_db.tickets().getTicketById(ticketId)) {
        stored->writeKds = kds::withBump(stored->writeKds, terminal, bump);
        m_db.tickets().updateTicketNew(*stored);
    }
    // Listeners can redraw the card now, before the reload has moved it.
    emit changed();
    scheduleReload();
}

void KdsController::toggle(const QString& ticketId)
{
    const std::optional<KdsTicket> shown = ticket(ticketId);
    // A ticket that is not held counts as not completed, so toggling it bumps it.
    const bool completed = shown && isCompletedHere(shown->ticket);
    changeTicketStatus(completed ? "PENDING" : completedStatus, ticketId);
}

void KdsController::clearAll()
{
    // The ids are copied before the work starts, because reloads between the steps rebuild
    // `m_pending`.
    std::vector<QString> ids;
    for (const KdsTicket& held : m_pending)
        ids.push_back(held.ticketId());
    launch([this, ids]() -> Task<> {
        for (const QString& id : ids) {
            changeTicketStatus(completedStatus, id);
            // Gives the event loop a turn after each ticket, so a long list does not block the
            // display.
            co_await yieldToEventLoop();
        }
    });
}

bool KdsController::isCompleted(const OrderModel& line)
{
    return CartLineAccess::isCompleted(line);
}

void KdsController::markOrderAsCompleted(bool done, const QString& lineId)
{
    // The mark lives in the settings and not on the order line, so no ticket stamp or revision
    // changes. The separate marks revision records the change instead.
    Pref::setPrefBool(CartLineAccess::doneMarkKey(lineId), done);
    ++m_marksRevision;
    emit changed();
}

} // namespace vanu
