// The terminal's one client of the event server. What it hears it passes on as signals; what it
// emits while not connected is lost, because a replayed cart or print job would do harm. Only what
// a kiosk tells staff waits for the connection, since it may be their one word of money taken.
#pragma once

#include "base/prompts.h"
#include "base/task_owner.h"
#include "protocol/socketio/socket_io_client.h"
#include "services/backoffice/down_table.h"
#include "services/links/shop_events.h"

#include <deque>
#include <set>

namespace vanu {

class EventController : public QObject, private TaskOwner {
    Q_OBJECT

public:
    explicit EventController(Prompts& prompts);

    /// Connects and subscribes. It may be called any number of times.
    void startListing();
    /// Drops the subscriptions, so that an account that has signed out is no longer heard.
    void stopListing();
    /// For a terminal that becomes the print master while it runs.
    void startListingforPrintQueue();

    [[nodiscard]] bool isConnected() const { return m_socket.isConnected(); }
    /// `isConnected` as of the last five-second check, for showing.
    [[nodiscard]] bool socketConnected() const { return m_socketConnected; }
    void checkSocketStatusCheck();

    /// The last reading of the serial scale.
    [[nodiscard]] double weight() const { return m_weight; }
    void setWeight(double weight);

    /// Acts on one text of the account event.
    void fireSync(const QString& text);

    // To the other terminals

    /// Emits on the account event.
    void fireEvent(const QString& text);
    void emitShiftChange();
    void newKioskOrderNotificationPush();
    /// What a kiosk has to tell staff, who do not stand at it, goes to the main terminal, with
    /// the ticket that it is about where it is about one. Sent once connected, in order.
    void tellMainTerminal(const QString& text, const QString& ticketId = {});
    /// Closes the request's dialog here at once, and on the other terminals when they hear of it.
    void acknowledgeWaiterAction(qint64 time);
    /// False when the job was lost for want of a connection.
    [[nodiscard]] bool firePrintEvent(const Json& job, const QString& eventName);
    /// The ticket goes out after five seconds. False when there is no connection by then.
    [[nodiscard]] Task<bool> relayToMainPos(QString eventName, Json ticketJson, QString type);

    // To the customer display

    /// `lines` is the whole cart: a list of `OrderModel::toJson` forms. The display takes
    /// `discount`, an amount with two decimals, off what the lines come to.
    void fireCustomerDisplay(const Json& lines, const QString& discount = "0.00");
    void clearCustomerDisplay();
    void fireCustomerDisplayRaw(const Json& message);
    void sendPaymentDetailsToCustomerDisplay(const QString& message, const QString& title,
                                             const QString& type);
    void sendAlertToCustomerDisplay(const QString& message);
    void refreshCustomerDisplay();

signals:
    /// After every check, changed or not.
    void socketConnectedChanged(bool connected);
    void weightChanged(double weight);
    /// For watching what leaves, or would have left, the terminal.
    void emitted(const QString& eventName, const Json& payload);

    // Sync
    void ticketReloadRequested(const QString& ticketId);
    void fullSyncRequested();
    void tableDownSyncRequested(DownTable table);
    /// Another terminal has pushed records.
    void downSyncRequested();
    void permissionsChanged();

    // Terminal relay
    void peerListChanged();
    /// The message is for every peer of the terminal link.
    void peerNoticeReady(const QString& event, const Json& data);

    // Printing
    /// `type` is the role of the sender's printer; the receiver decodes the ticket.
    void ticketRelayed(const Json& ticketJson, const QString& type);
    /// {"PRINTER_ID", "PRINTER_PORT", "BYTES"}, unchecked.
    void printJobRelayed(const Json& job);

    // For the staff
    /// Comes before `waiterActionReceived`, and also when the request cannot be read.
    void waiterCalled();
    void waiterActionReceived(const WaiterAction& action);
    void waiterActionAcknowledged(qint64 time);
    void orderCompleted(const CompletedOrder& order);
    void kioskOrderPlaced();
    /// A kiosk's message for staff; the ticket is empty where it is about none.
    void kioskStaffNotice(const QString& text, const QString& ticketId);
    void remoteCommandReceived(RemoteCommand command);
    /// The booking is under "data".
    void tableBooking(const Json& payload);
    void onlineOrderReceived(const Json& order);
    void pendingOrderCheckDue();
    void shiftChanged();

private:
    void startTimers();
    void subscribe(const QString& eventName, SocketIoClient::Handler handler);
    void subscribeToShopEvents();
    void startListingForRelayedOrders();
    void emitInitialisedForLocalSync();
    void requestForLastTickets();
    void triggerAlertDialog(const Json& payload);
    void triggerOrderCompletedAlert(const Json& payload);
    void triggerRemoteCommand(const Json& payload);
    void endWaiterAction(qint64 time);
    bool send(const QString& eventName, const Json& payload);
    void tellWhatWaited();

    Prompts& m_prompts;
    SocketIoClient m_socket{{.reconnectionAttempts = 10, .reconnectionDelay = 100ms}};
    double m_weight = 0;
    bool m_socketConnected = false;
    bool m_announcementDue = false;
    Timer m_socketCheckTimer;
    Timer m_pendingOrderTimer;
    std::set<QString> m_subscriptions;
    std::set<qint64> m_openWaiterActions;
    /// Notices for staff that found no connection, oldest first.
    std::deque<Json> m_untoldNotices;
};

} // namespace vanu
