#include "services/links/event_controller.h"

#include "base/log.h"
#include "base/number_text.h"
#include "config/config.h"
#include "services/links/relay_events.h"
#include "store/identity.h"
#include "store/pref_keys.h"

#include <array>

namespace vanu {
namespace {

constexpr char localSyncRefresh[] = "LOCAL_SYNC_REFRESH";
constexpr char shiftUpdate[] = "SHIFT_UPDATE";
constexpr char acknowledged[] = "ACK";
/// Beside the kiosk's new-order notice, which is a plain text.
constexpr char staffNotice[] = "staffNotice";
constexpr char noticeTicket[] = "ticketId";

// A marker counts wherever it stands in the text, so the order matters.
constexpr std::array<std::pair<const char*, DownTable>, 6> tableMarkers{{
    {"TICKETS", DownTable::Tickets},
    {"ORDERS", DownTable::Orders},
    {"MODIFIERS", DownTable::OrderModifiers},
    {"CUSTOMERS", DownTable::Customers},
    {"PAYMENTS", DownTable::PaymentRecords},
    {"ATTENDANCE", DownTable::Attendance},
}};

constexpr std::array<std::pair<const char*, RemoteCommand>, 3> remoteCommands{{
    {"TOTAL_REFRESH", RemoteCommand::totalRefresh},
    {"KILL_APP", RemoteCommand::killApp},
    {"LOG_OUT", RemoteCommand::logOut},
}};

QString accountEvent(const QString& suffix = {})
{
    return Pref::get(prefs::userId) + suffix;
}

QString terminalEvent(const QString& suffix)
{
    return accountEvent('_' + Pref::get(prefs::terminalId) + suffix);
}

QString shiftEvent()
{
    return accountEvent("_shift_");
}

QString kioskOrderEvent()
{
    return accountEvent('_' + QString::number(utils::getMainTerminal()) + "KIOSK_ORDER");
}

} // namespace

EventController::EventController(Prompts& prompts) : m_prompts(prompts)
{
    const auto logLoss = [](const QString& reason) { qCDebug(logLinks) << "Socket" << reason; };
    connect(&m_socket, &SocketIoClient::connectError, this, logLoss);
    connect(&m_socket, &SocketIoClient::disconnected, this, logLoss);
    connect(&m_socket, &SocketIoClient::connected, this, [this] {
        qCDebug(logLinks) << "Connected";
        tellWhatWaited();
        if (std::exchange(m_announcementDue, false))
            emitInitialisedForLocalSync();
    });
}

void EventController::startListing()
{
    startTimers();
    m_socket.connectTo(Config::eventServer());
    subscribe(accountEvent(), [this](const Json& payload) {
        if (const auto text = valueAs<QString>(payload)) {
            qCDebug(logLinks) << "eventData" << *text;
            fireSync(*text);
        }
    });
    if (!Pref::get(prefs::isSelfKiosk))
        subscribe(accountEvent("_waiter_action"), [this](auto& data) { triggerAlertDialog(data); });
    subscribeToShopEvents();
    runReportingErrors([this] { startListingForRelayedOrders(); });
    if (Pref::get(prefs::printerRelay) == "MASTER")
        startListingforPrintQueue();
    if (UiUtil::isLocalSyncEnabled()) {
        subscribe(accountEvent(localSyncRefresh), [this](const Json&) { emit peerListChanged(); });
        emitInitialisedForLocalSync();
        requestForLastTickets();
    }
}

void EventController::stopListing()
{
    for (const QString& eventName : std::exchange(m_subscriptions, {}))
        m_socket.off(eventName);
}

void EventController::startListingforPrintQueue()
{
    subscribe("print_terminal_" + Pref::get(prefs::terminalId),
              [this](const Json& job) { emit printJobRelayed(job); });
}

void EventController::checkSocketStatusCheck()
{
    m_socketConnected = isConnected();
    emit socketConnectedChanged(m_socketConnected);
    if (!m_socketConnected)
        m_socket.connectTo(Config::eventServer());
}

void EventController::setWeight(double weight)
{
    m_weight = weight;
    emit weightChanged(weight);
}

void EventController::fireSync(const QString& text)
{
    if (const QString marker = "TICKETUPDATE"; text.contains(marker))
        return emit ticketReloadRequested(QString(text).remove(marker));
    if (text.contains("FORCEPUSH"))
        return emit fullSyncRequested();
    if (text.contains(localSyncRefresh))
        return emit peerListChanged();
    for (const auto& [marker, table] : tableMarkers) {
        if (text.contains(marker))
            return emit tableDownSyncRequested(table);
    }
    const qsizetype senderEnd = text.indexOf("PREFIX");
    if (senderEnd >= 0 && text.first(senderEnd) != Pref::get(prefs::terminalId, ""))
        emit downSyncRequested();
}

void EventController::fireEvent(const QString& text)
{
    send(accountEvent(), text);
}

void EventController::emitShiftChange()
{
    send(shiftEvent(), shiftUpdate);
}

void EventController::newKioskOrderNotificationPush()
{
    send(kioskOrderEvent(), "NEW_ORDER");
}

void EventController::tellMainTerminal(const QString& text, const QString& ticketId)
{
    Json notice{{staffNotice, text.toStdString()}};
    if (!ticketId.isEmpty())
        notice[noticeTicket] = ticketId.toStdString();
    if (!send(kioskOrderEvent(), notice))
        m_untoldNotices.push_back(std::move(notice));
}

void EventController::tellWhatWaited()
{
    // Already `emitted` when told.
    while (!m_untoldNotices.empty()
           && m_socket.emitEvent(kioskOrderEvent(), m_untoldNotices.front()))
        m_untoldNotices.pop_front();
}

void EventController::acknowledgeWaiterAction(qint64 time)
{
    send(QString::number(time), acknowledged);
    endWaiterAction(time);
}

bool EventController::firePrintEvent(const Json& job, const QString& eventName)
{
    return send(eventName, job);
}

Task<bool> EventController::relayToMainPos(QString eventName, Json ticketJson, QString type)
{
    const Json payload{{"data", ticketJson}, {"type", type}};
    co_await delay(5s);
    emit emitted(eventName, payload);
    if (!isConnected())
        co_return false;
    launch([this, eventName, payload]() -> Task<> {
        if (co_await m_socket.emitWithAcknowledgement(eventName, payload))
            co_await m_prompts.showAlert("Relayed to master prinetr", "Success");
    });
    co_return true;
}

void EventController::startTimers()
{
    if (m_socketCheckTimer.isActive())
        return;
    m_socketCheckTimer.startRepeating(5s, [this] { checkSocketStatusCheck(); });
    qCDebug(logLinks) << "Timer Started";
    m_pendingOrderTimer.startRepeating(60s, [this] {
        qCDebug(logLinks) << "Pending order check triggered";
        emit pendingOrderCheckDue();
    });
}

void EventController::subscribe(const QString& eventName, SocketIoClient::Handler handler)
{
    if (m_subscriptions.insert(eventName).second)
        m_socket.on(eventName, std::move(handler));
}

void EventController::subscribeToShopEvents()
{
    subscribe(accountEvent("_kto_display"),
              [this](const Json& payload) { triggerOrderCompletedAlert(payload); });
    subscribe(terminalEvent("ORDER_EMITTED"),
              [this](const Json& order) { emit onlineOrderReceived(order); });
    subscribe(accountEvent("_PERMISSION_CHANGED"),
              [this](const Json&) { emit permissionsChanged(); });
    subscribe(terminalEvent("TABLE_RESERVED"),
              [this](const Json& payload) { emit tableBooking(payload); });
    subscribe(kioskOrderEvent(), [this](const Json& payload) {
        // A kiosk hears its own orders on this channel; the notice is for staff, and on a kiosk
        // it would stand before the next customer and keep the idle return from running.
        if (Pref::get(prefs::isSelfKiosk))
            return;
        if (payload.is_string())
            emit kioskOrderPlaced();
        // Every till and kitchen display of the shop hears this channel; what the kiosk's checks
        // tell staff is for the one that takes the kiosk's orders at the counter.
        else if (const auto text = valueAs<QString>(member(payload, staffNotice));
                 text && utils::isThisMainTerminal())
            emit kioskStaffNotice(*text,
                                  valueAs<QString>(member(payload, noticeTicket)).value_or(""));
    });
    subscribe(shiftEvent(), [this](const Json& payload) {
        if (payload == shiftUpdate)
            emit shiftChanged();
    });

    // The back office puts no separator in this name.
    const QString refresh =
        accountEvent(QString::number(utils::getCurrentTerminal()) + "TOTAL_REFRESH");
    qCDebug(logLinks) << "Total Refresh" << refresh;
    subscribe(refresh, [this](const Json& payload) { triggerRemoteCommand(payload); });
}

void EventController::startListingForRelayedOrders()
{
    subscribe(QString("%1_RELAY_ORDER_%2").arg(UiUtil::getUser()).arg(utils::getCurrentTerminal()),
              [this](const Json& payload) {
                  if (const auto type = valueAs<QString>(member(payload, "type")))
                      emit ticketRelayed(member(payload, "data"), *type);
              });
}

void EventController::emitInitialisedForLocalSync()
{
    // The first call comes with the request to connect, and would always be lost.
    m_announcementDue = !isConnected();
    if (!m_announcementDue)
        fireEvent(accountEvent(localSyncRefresh));
}

void EventController::requestForLastTickets()
{
    if (const qint64 awakeAt = parseInt64(Pref::get(prefs::lastUpdated)).value_or(0))
        emit peerNoticeReady(relayEvents::awake,
                             {{"awakeAt", awakeAt}, {"me", utils::getCurrentTerminal()}});
}

void EventController::triggerAlertDialog(const Json& payload)
{
    emit waiterCalled();
    const JsonReader reader(payload, "Waiter action");
    const WaiterAction action{.table = reader.required<QString>("table"),
                              .item = reader.required<QString>("item"),
                              .time = reader.required<qint64>("time")};
    if (const QString name = QString::number(action.time); !m_socket.hasListener(name)) {
        m_openWaiterActions.insert(action.time);
        m_socket.on(name, [this, time = action.time](const Json& answer) {
            if (answer == acknowledged)
                endWaiterAction(time);
        });
    }
    emit waiterActionReceived(action);
}

void EventController::triggerOrderCompletedAlert(const Json& payload)
{
    const JsonReader reader(payload, "Completed order");
    const Json& table = reader["table_name"];
    emit orderCompleted({.shortId = textOf(reader["short_id"]),
                         .tableName = table.is_null() ? std::nullopt : std::optional(textOf(table)),
                         .type = reader.required<QString>("type")});
}

void EventController::triggerRemoteCommand(const Json& payload)
{
    qCDebug(logLinks) << jsonText(payload);
    for (const auto& [text, command] : remoteCommands) {
        if (payload == text)
            emit remoteCommandReceived(command);
    }
    qCDebug(logLinks) << "Socket data total refresh hit";
}

void EventController::endWaiterAction(qint64 time)
{
    if (m_openWaiterActions.erase(time) != 0)
        m_socket.off(QString::number(time));
    emit waiterActionAcknowledged(time);
}

bool EventController::send(const QString& eventName, const Json& payload)
{
    emit emitted(eventName, payload);
    return m_socket.emitEvent(eventName, payload);
}

} // namespace vanu
