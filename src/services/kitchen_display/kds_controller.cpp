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

QString doneMarkKey(const QString& lineId)
{
    return lineId + "ORDER_ID";
}

void sortByCreation(std::vector<KdsTicket>& tickets)
{
    std::ranges::sort(tickets, {}, [](const KdsTicket& held) { return held.ticket.createAt; });
}

} // namespace

double kds::SizePref::read() const
{
    bool isNumber = false;
    const double size = Pref::getPref(key(), QString()).toDouble(&isNumber);
    return isNumber ? size : cardDefault;
}

KdsController::KdsController(DatabaseController& db, AlertNotification& sounds)
    : m_db(db), m_sounds(sounds)
{}

std::optional<KdsTicket> KdsController::ticket(const QString& ticketId) const
{
    for (const auto* list : {&m_pending, &m_completed}) {
        const auto found = std::ranges::find(*list, ticketId, &KdsTicket::ticketId);
        if (found != list->end())
            return *found;
    }
    return std::nullopt;
}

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
    return kds::isBumpedBy(ticket.writeKds, utils::getCurrentTerminal());
}

void KdsController::loadData()
{
    m_reloadDue = false;
    const std::vector<qint64> filter = kds::categoryFilter(Pref::get(prefs::kdsCategories));
    const qint64 now = Clock::nowMs();
    const std::vector<TicketsObject> stored =
        m_db.box<TicketsObject>()
            .query()
            .between(&TicketsObject::updateAt, now - 2 * hour, now + 24 * hour)
            .find();
    std::vector<KdsTicket> pending;
    std::vector<KdsTicket> completed;
    for (const TicketsObject& ticket : stored) {
        const bool done = isCompletedHere(ticket);
        if (std::optional<KdsTicket> prepared = prepare(ticket, filter, !done))
            (done ? completed : pending).push_back(std::move(*prepared));
    }
    sortByCreation(pending);
    sortByCreation(completed);
    m_pending = std::move(pending);
    m_completed = std::move(completed);
    playSoundOnCountChange();
    emit changed();
}

std::optional<KdsTicket> KdsController::prepare(const TicketsObject& ticket,
                                                const std::vector<qint64>& filter,
                                                bool dropWhenEmpty) const
{
    KdsTicket held{.ticket = ticket};
    try {
        if (const auto customer = m_db.customers().getCustomerById(ticket.customerId)) {
            held.ticket.customer = customer;
            held.ticket.customerName = customer->name;
        }
    } catch (const std::exception& error) {
        qCWarning(logApp) << "Customer of a kitchen ticket" << messageOf(error);
    }
    std::vector<OrderModel> lines = m_db.tickets().getTickets(ticket.ticketId);
    if (!filter.empty()) {
        std::erase_if(lines, [&](const OrderModel& line) {
            return std::ranges::find(filter, line.menu.categoryId.value_or(0)) == filter.end();
        });
    }
    if (lines.empty() && dropWhenEmpty)
        return std::nullopt;
    if (!lines.empty() && lines.front().tag)
        held.priceTagName = lines.front().tag->tagName;
    if (ticket.tableId) {
        if (const auto table = m_db.setUp().getTableById(ticket.tableId))
            held.tableName = table->name;
    }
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
    if (count == m_lastPendingCount) {
        qCDebug(logApp).noquote() << "KDS sound not played " << m_lastPendingCount << count;
        return;
    }
    if (Config::isKDS())
        m_sounds.playKds();
    m_lastPendingCount = count;
    qCDebug(logApp) << "KDS sound played";
}

void KdsController::scheduleReload()
{
    if (std::exchange(m_reloadDue, true))
        return;
    launch([this]() -> Task<> {
        co_await yieldToEventLoop();
        if (m_reloadDue)
            loadData();
    });
}

void KdsController::changeTicketStatus(const QString& status, const QString& ticketId)
{
    const bool bump = status == completedStatus;
    const qint64 terminal = utils::getCurrentTerminal();
    if (KdsTicket* shown = held(ticketId))
        shown->ticket.writeKds = kds::withBump(shown->ticket.writeKds, terminal, bump);
    // The stored list, not the one shown, which a reload or another display may have overtaken.
    if (std::optional<TicketsObject> stored = m_db.tickets().getTicketById(ticketId)) {
        stored->writeKds = kds::withBump(stored->writeKds, terminal, bump);
        m_db.tickets().updateTicketNew(*stored);
    }
    emit changed();
    scheduleReload();
}

void KdsController::toggle(const QString& ticketId)
{
    const std::optional<KdsTicket> shown = ticket(ticketId);
    const bool completed = shown && isCompletedHere(shown->ticket);
    changeTicketStatus(completed ? "PENDING" : completedStatus, ticketId);
}

void KdsController::clearAll()
{
    std::vector<QString> ids;
    for (const KdsTicket& held : m_pending)
        ids.push_back(held.ticketId());
    launch([this, ids]() -> Task<> {
        for (const QString& id : ids) {
            changeTicketStatus(completedStatus, id);
            co_await yieldToEventLoop();
        }
    });
}

bool KdsController::isCompleted(const OrderModel& line)
{
    return line.id && Pref::getPrefBool(doneMarkKey(*line.id), false);
}

void KdsController::markOrderAsCompleted(bool done, const QString& lineId)
{
    Pref::setPrefBool(doneMarkKey(lineId), done);
    emit changed();
}

} // namespace vanu
