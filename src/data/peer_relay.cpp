#include "data/peer_relay.h"

#include "base/completer.h"
#include "base/log.h"
#include "base/money.h"
#include "base/number_text.h"
#include "data/database_controller.h"
#include "data/edit_stamp.h"
#include "model/copy_rule.h"
#include "store/identity.h"
#include "store/pref_keys.h"

#include <QScopeGuard>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace vanu {
namespace {

/// How the records of one relay type are found and received.
struct RelayKind {
    const char* type;
    bool (*exists)(DatabaseController&, const QString& key);
    std::optional<Json> (*load)(DatabaseController&, const QString& key);
    /// Throws JsonError, or RefusedRecord for another shop's record.
    ReceivedRecord (*read)(const char* type, const Json& data);
};

/// A shop's terminals share their sales with each other alone.
template <typename T>
void checkShop(const T& record, const char* type)
{
    // A terminal that has not signed in to its account yet knows of no shop.
    const qint64 shop = parseInt64(Pref::get(prefs::userId)).value_or(0);
    if (shop != 0 && !(record.userId == shop))
        throw RefusedRecord(
            QString("A %1 of another shop, %2").arg(type).arg(Json(record.userId).dump().c_str()));
}

template <typename T, QString T::* key, void (PeerRelay::*receiver)(T)>
constexpr RelayKind kindOf(const char* type)
{
    return {type,
            [](DatabaseController& db, const QString& value) {
                return db.box<T>().query().equal(key, value).exists();
            },
            [](DatabaseController& db, const QString& value) {
                const std::optional<T> record = db.box<T>().findBy(key, value);
                return record ? std::optional<Json>(std::in_place, toJson(*record)) : std::nullopt;
            },
            [](const char* relayType, const Json& data) {
                T record = fromJson<T>(data);
                checkShop(record, relayType);
                const QString id = record.*key;
                return ReceivedRecord{.type = relayType,
                                      .key = id,
                                      .store = [record = std::move(record)](PeerRelay& relay) {
                                          (relay.*receiver)(record);
                                      }};
            }};
}

constexpr RelayKind relayKinds[] = {
    kindOf<TicketsObject, &TicketsObject::ticketId, &PeerRelay::updateTicketFromLocalSync>(
        relayTypes::ticket),
    kindOf<OrderObject, &OrderObject::orderId, &PeerRelay::updateOrderFromLocalSync>(
        relayTypes::order),
    kindOf<OrderModifierObject, &OrderModifierObject::ordermodifierId,
           &PeerRelay::updateOrderModifierFromLocalSync>(relayTypes::orderModifier),
    kindOf<PaymentRecordObject, &PaymentRecordObject::recordId,
           &PeerRelay::updatePaymentRecordFromLocalSync>(relayTypes::paymentRecord),
    kindOf<CustomerObject, &CustomerObject::customerId, &PeerRelay::updateCustomerFromLocalSync>(
        relayTypes::customer),
    kindOf<AttendanceObject, &AttendanceObject::attendanceId,
           &PeerRelay::updateAttendanceFromLocalSync>(relayTypes::attendance),
};

const RelayKind* findKind(const QString& type)
{
    const auto found =
        std::ranges::find_if(relayKinds, [&](const RelayKind& kind) { return type == kind.type; });
    return found == std::end(relayKinds) ? nullptr : &*found;
}

/// `local` is the record stored under the same key.
template <typename T>
void merge(Box<T> box, T& received, const std::optional<T>& local)
{
    // A sender whose own flag is 0 uploads the record itself. Otherwise, an unsent local record
    // must stay unsent, or no terminal would ever upload it.
    received.isSync = local && local->isSync == 0 && received.isSync != 0 ? 0 : 1;
    received.id = local ? local->id : 0;
    box.put(received);
}

template <typename T>
void merge(Box<T> box, T& received, QString T::* key)
{
    merge(box, received, box.findBy(key, received.*key));
}

} // namespace

void PeerRelay::relayTicketToOtherPos(const QString& ticketId)
{
    if (UiUtil::trainingMode())
        return;
    const std::shared_ptr<PendingDelivery> due = notePending(relayTypes::ticket, ticketId, false);
    m_db.store().database().afterCommit([this, due] {
        const auto timer = m_ticketDelays.emplace(m_ticketDelays.end());
        timer->startOnce(1s, [this, due, timer] {
            m_due.push_back(due);
            deliverDue();
            m_ticketDelays.erase(timer);
        });
    });
}

void PeerRelay::relayKioskOrderToCounter(const QString& ticketId)
{
    if (!UiUtil::trainingMode())
        deliverAfterCommit(relayTypes::ticket, ticketId, true);
}

void PeerRelay::relayOrderToOtherPos(const QString& orderId)
{
    if (!UiUtil::trainingMode())
        deliverAfterCommit(relayTypes::order, orderId);
}

void PeerRelay::relayOrderModifiersToOtherPos(const QString& ordermodifierId)
{
    if (!UiUtil::trainingMode())
        deliverAfterCommit(relayTypes::orderModifier, ordermodifierId);
}

void PeerRelay::relayPaymentRecordToOtherPos(const QString& recordId)
{
    if (!UiUtil::trainingMode())
        deliverAfterCommit(relayTypes::paymentRecord, recordId);
}

void PeerRelay::relayCustomerToOtherPos(const QString& customerId)
{
    deliverAfterCommit(relayTypes::customer, customerId);
}

void PeerRelay::relayAttendenceToOtherPos(const QString& attendanceId)
{
    deliverAfterCommit(relayTypes::attendance, attendanceId);
}

void PeerRelay::updateTicketFromLocalSync(TicketsObject ticket)
{
    const std::optional<TicketsObject> local = m_db.tickets().getTicketById(ticket.ticketId);
    m_db.transaction([&] {
        // Copies can overtake each other on the way, and their stamps come from the clocks of the
        // terminals that made them: the rule of copies weighs the money by the records here.
        const std::optional<int> isSync = ticket.isSync;
        copyRule::TicketCopy weighed =
            m_db.payments().weighCopy(ticket, local, copyRule::OnTie::arriving);
        ticket = std::move(weighed.ticket);
        ticket.isSync = isSync;
        merge(m_db.box<TicketsObject>(), ticket, local);
        // A copy whose money placed a withdrawn kiosk order again brings its lines back too, as
        // the records do when they come first.
        if (local && isKioskWithdrawal(*local) && !isKioskWithdrawal(ticket))
            m_db.lines().undoWithdrawal(ticket.ticketId);
        // The back office keeps the copy sent to it last, which may be the peer's, sent after
        // this terminal's: this terminal's view goes up again where it stands over the copy, and
        // where the copy closed a ticket that this terminal may have sent up open.
        const bool closedByCopy =
            local && local->isSync != 0 && local->ticketStatus != ticket.ticketStatus
            && copyRule::staysClosed(ticket, m_db.payments().takenForOrder(ticket.ticketId));
        if (weighed.overruled) {
            // This terminal's view stands over the copy: the peer that sent it hears of it too,
            // stamped later than either copy whatever the clocks say, or the two keep apart.
            stampEditAfter(ticket, std::max(ticket.updateAt, local ? local->updateAt : 0));
            m_db.box<TicketsObject>().put(ticket);
            relayTicketToOtherPos(ticket.ticketId);
        } else if (closedByCopy) {
            ticket.isSync = 0;
            m_db.box<TicketsObject>().put(ticket);
        }
        // A merge that crossed a payment elsewhere takes the money where the ticket went.
        reckonTicket(ticket.ticketId);
    });
    m_db.announce(&DatabaseController::ticketsChanged);
    // A kiosk relays such an order only when its customer is sent to the counter with it, and
    // when it is voided; the back office may have brought it first. The void of one that was
    // never here tells nothing.
    if (isUnplacedKioskOrder(ticket) && (local || ticket.ticketStatus == ticketStatuses::hold))
        emit m_db.kioskOrderAtCounter(ticket);
}

void PeerRelay::updateOrderFromLocalSync(OrderObject order)
{
    m_db.transaction([&] {
        const std::optional<OrderObject> stored =
            m_db.box<OrderObject>().findBy(&OrderObject::orderId, order.orderId);
        // Every copy of a line is stored, its fields that carry no money as the newer stamp has
        // them; its returned units, paid units, void and ticket as the rule of copies has them.
        const int isSync = order.isSync;
        order = m_db.payments().weighLine(order, stored, copyRule::OnTie::arriving);
        order.isSync = isSync;
        merge(m_db.box<OrderObject>(), order, stored);
        // A line returned, voided or moved to another ticket elsewhere may leave the money here
        // covering the ticket that it was on.
        reckonTicket(order.ticketId);
        if (stored && stored->ticketId != order.ticketId) {
            m_db.tickets().tookLineFrom(order.ticketId, stored->ticketId);
            reckonTicket(stored->ticketId);
        }
    });
    m_db.announce(&DatabaseController::orderLinesReceived);
}

void PeerRelay::updateOrderModifierFromLocalSync(OrderModifierObject modifier)
{
    const Box<OrderModifierObject> box = m_db.box<OrderModifierObject>();
    m_db.transaction([&] {
        const std::optional<OrderModifierObject> stored =
            box.findBy(&OrderModifierObject::ordermodifierId, modifier.ordermodifierId);
        const OrderModifierObject copy = modifier;
        modifier = copyRule::modifier(modifier, stored);
        merge(box, modifier, stored);
        // A share taken off here stands over the copy: it goes up again, as the back office keeps
        // the copy sent to it last, which may be the peer's.
        if (copyRule::sharesStandOver(modifier, copy)) {
            modifier.isSync = 0;
            box.put(modifier);
        }
    });
}

void PeerRelay::updatePaymentRecordFromLocalSync(PaymentRecordObject record)
{
    // An amount that no till can take is no money; it would overflow every sum of cents.
    if (exceedsTillLimit(record.amount)) {
        qCWarning(logLinks) << "A payment record beyond the till's limit is left out:"
                            << record.recordId;
        return;
    }
    m_db.transaction([&] {
        const std::optional<PaymentRecordObject> local =
            m_db.box<PaymentRecordObject>().findBy(&PaymentRecordObject::recordId, record.recordId);
        // The sender's flag tells whether it has sent the record up. Until it says so, the back
        // office may lack it; once the back office is known to have it, that stands.
        record.ownerUnsent = record.isSync == 0 && !(local && local->isKnownAtBackOffice());
        // Moved here and there, neither till knowing of the other's move: the later stands.
        record = copyRule::record(record, local);
        merge(m_db.box<PaymentRecordObject>(), record, local);
        if (record.ticketId)
            reckonTicket(*record.ticketId);
        if (record.isCreditMovement())
            reckonCustomer(*record.customerId);
        // A record that moved leaves the ticket or account that it was on reckoned again too.
        if (local && local->ticketId && local->ticketId != record.ticketId)
            reckonTicket(*local->ticketId, true);
        if (local && local->isCreditMovement()
            && (!record.isCreditMovement() || local->customerId != record.customerId))
            reckonCustomer(*local->customerId);
    });
}

void PeerRelay::updateCustomerFromLocalSync(CustomerObject customer)
{
    m_db.customers().receivePeerCopy(std::move(customer));
}

void PeerRelay::updateAttendanceFromLocalSync(AttendanceObject attendance)
{
    merge(m_db.box<AttendanceObject>(), attendance, &AttendanceObject::attendanceId);
}

std::optional<ReceivedRecord> PeerRelay::read(const QString& type, const Json& data)
{
    const RelayKind* kind = findKind(type);
    return kind ? std::optional(kind->read(kind->type, data)) : std::nullopt;
}

std::vector<bool> PeerRelay::storeReceived(const std::vector<ReceivedRecord>& records)
{
    std::vector<bool> stored(records.size(), false);
    m_db.transaction([&] {
        // A ticket's lines and records come together: what they make of it is reckoned once
        // they are all stored, not for each of them, when the ticket would owe and be paid
        // again in turn and each turn be stamped and sent on.
        // Records stored from within another store are reckoned with that one's.
        const bool outermost = !m_reckoning;
        if (outermost)
            m_reckoning.emplace();
        const auto ended = qScopeGuard([this, outermost] {
            if (outermost)
                m_reckoning.reset();
        });
        for (std::size_t index = 0; index < records.size(); ++index) {
            // Each in a transaction of its own inside, so that one that fails undoes only itself.
            try {
                m_db.transaction([&] { records[index].store(*this); });
                stored[index] = true;
            } catch (...) {
                reportCurrentException();
            }
        }
        if (!outermost)
            return;
        const Reckoning due = *std::exchange(m_reckoning, std::nullopt);
        for (const auto& [ticketId, recordLeft] : due.tickets) {
            if (recordLeft)
                m_db.payments().recordLeft(ticketId);
            else
                m_db.payments().receiveRecordsOf(ticketId);
        }
        for (const QString& customerId : due.customers)
            m_db.customers().writeCreditFromRecords(customerId);
    });
    return stored;
}

void PeerRelay::reckonTicket(const QString& ticketId, bool recordLeft)
{
    if (!m_reckoning) {
        recordLeft ? m_db.payments().recordLeft(ticketId)
                   : m_db.payments().receiveRecordsOf(ticketId);
        return;
    }
    bool& left = m_reckoning->tickets[ticketId];
    left = left || recordLeft;
}

void PeerRelay::reckonCustomer(const QString& customerId)
{
    if (m_reckoning)
        m_reckoning->customers.insert(customerId);
    else
        m_db.customers().writeCreditFromRecords(customerId);
}

std::optional<QString> PeerRelay::receive(const QString& type, const Json& data)
{
    std::optional<ReceivedRecord> record = read(type, data);
    if (!record || !storeReceived({*record}).front())
        return std::nullopt;
    return record->key;
}

void PeerRelay::updateModel(const QString& type, const QString& typeId, const QString& ip,
                            std::optional<qint64> copy)
{
    m_db.sideStore().updateModel(type, typeId, ip, peerAddresses(), copy);
}

Task<> PeerRelay::resendUnacknowledged()
{
    // Changes that a restart kept from their queue rows go with the others.
    queuePendingDeliveries();
    if (!UiUtil::isLocalSyncEnabled())
        co_return;
    const QStringList peers = peerAddresses();
    qCDebug(logLinks) << "Total Sockets Countr" << peers.size();
    // A shop's history of rows is read a slice at a time, with a turn of the event loop between,
    // so that the taps that come meanwhile are answered.
    for (SideStoreController::UnsyncedRows unsynced = m_db.sideStore().unsyncedRows(peers);
         !unsynced.finished();) {
        co_await resend(unsynced.next(), peers);
        co_await yieldToEventLoop();
    }
}

Task<> PeerRelay::resend(std::vector<SyncEnsure> rows, QStringList peers)
{
    if (rows.empty())
        co_return;
    qCDebug(logLinks) << "Unsync data count" << rows.size();
    // A record with rows of several copies goes once, as it is stored now, to each peer that
    // lacks any of them, named as the newest of them; every row counts the run.
    struct Lacking {
        std::pair<QString, QString> key;
        qint64 copy = 0;
        QStringList peers;
    };
    std::vector<Lacking> records;
    std::map<std::pair<QString, QString>, std::size_t> recordIndex;
    // Acknowledgements keep arriving during the run.
    for (const SyncEnsure& row : m_db.sideStore().countAttempts(rows)) {
        if (!findKind(row.type))
            continue;
        qCDebug(logLinks) << "data type" << row.type << "data attemptCount" << row.attemptCount;
        const std::pair key{row.type, row.typeId};
        const auto [found, added] = recordIndex.try_emplace(key, records.size());
        if (added)
            records.push_back({.key = key});
        Lacking& lacking = records[found->second];
        lacking.copy = std::max(lacking.copy, row.id);
        for (const QString& peer : peers)
            if (!row.ips.contains(peer) && !lacking.peers.contains(peer))
                lacking.peers << peer;
    }
    for (const Lacking& lacking : records) {
        const RelayKind* kind = findKind(lacking.key.first);
        for (const QString& peer : lacking.peers) {
            if (std::optional<Json> record = kind->load(m_db, lacking.key.second)) {
                co_await m_db.relaySender()->emitSocketData(
                    {.event = lacking.key.first, .data = *std::move(record), .copy = lacking.copy},
                    peer);
            }
        }
    }
}

std::shared_ptr<PendingDelivery> PeerRelay::notePending(const char* type, const QString& key,
                                                        bool unplacedToo)
{
    // Written in the change's transaction: a rollback takes it with the change, and the action
    // that would deliver it is dropped.
    auto pending = std::make_shared<PendingDelivery>(
        PendingDelivery{.type = type, .typeId = key, .unplacedToo = unplacedToo});
    m_db.box<PendingDelivery>().put(*pending);
    m_awaited.insert(pending->id);
    return pending;
}

void PeerRelay::deliverAfterCommit(const char* type, const QString& key, bool unplacedToo)
{
    const std::shared_ptr<PendingDelivery> due = notePending(type, key, unplacedToo);
    m_db.store().database().afterCommit([this, due] {
        m_due.push_back(due);
        deliverSoon();
    });
}

void PeerRelay::deliverSoon()
{
    // The tap that made the change is answered first; the commits of one turn go together.
    if (std::exchange(m_deliveryQueued, true))
        return;
    QMetaObject::invokeMethod(
        &m_turns,
        [this] {
            m_deliveryQueued = false;
            runReportingErrors([this] { deliverDue(); });
        },
        Qt::QueuedConnection);
}

bool PeerRelay::isDeliverable(const PendingDelivery& pending)
{
    const RelayKind* kind = findKind(pending.type);
    if (!kind || !kind->exists(m_db, pending.typeId))
        return false;
    // A kiosk order that is not paid is no order yet: the others hear of it once it is.
    if (pending.type != relayTypes::ticket || pending.unplacedToo)
        return true;
    const std::optional<TicketsObject> ticket = m_db.tickets().getTicketById(pending.typeId);
    return ticket && !isUnplacedKioskOrder(*ticket);
}

// Takes all the records of a commit together, so that their rows cost one transaction and the
// peers hear of them at once.
void PeerRelay::deliverDue()
{
    if (m_due.empty())
        return;
    const bool sending = UiUtil::isLocalSyncEnabled() && m_db.relaySender();
    std::vector<RelayedCopy> records;
    std::vector<SyncEnsure> stored;
    std::vector<qint64> delivered;
    std::set<std::pair<QString, QString>> taken;
    for (const std::shared_ptr<PendingDelivery>& due : std::exchange(m_due, {})) {
        delivered.push_back(due->id);
        // A record written twice in one commit goes once, as it is stored now.
        if (!taken.insert({due->type, due->typeId}).second || !isDeliverable(*due))
            continue;
        if (sending)
            records.push_back(
                {.event = due->type, .data = *findKind(due->type)->load(m_db, due->typeId)});
        stored.push_back({.type = due->type, .typeId = due->typeId});
    }
    // Each copy goes out named as its row.
    const std::vector<qint64> copies = m_db.sideStore().addSyncModels(std::move(stored));
    for (std::size_t index = 0; index < records.size(); ++index)
        records[index].copy = copies[index];
    if (!records.empty())
        m_db.relaySender()->emitAllForSlaves(records);
    forgetPending(delivered);
}

void PeerRelay::forgetPending(const std::vector<qint64>& ids)
{
    for (const qint64 id : ids)
        m_awaited.erase(id);
    // Once the queue has its rows: a power cut before this costs only a second sending.
    m_db.store().database().transactionWithoutFlush(
        [&] { m_db.box<PendingDelivery>().query().oneOf(&PendingDelivery::id, ids).remove(); });
}

void PeerRelay::queuePendingDeliveries()
{
    std::vector<SyncEnsure> rows;
    std::vector<qint64> ids;
    for (const PendingDelivery& pending : m_db.box<PendingDelivery>().all()) {
        if (m_awaited.contains(pending.id))
            continue;
        ids.push_back(pending.id);
        if (isDeliverable(pending))
            rows.push_back({.type = pending.type, .typeId = pending.typeId});
    }
    if (ids.empty())
        return;
    m_db.sideStore().addSyncModels(rows);
    forgetPending(ids);
}

QStringList PeerRelay::peerAddresses() const
{
    return m_db.relaySender() ? m_db.relaySender()->peerAddresses() : QStringList();
}

} // namespace vanu
