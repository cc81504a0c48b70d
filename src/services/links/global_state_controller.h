// The shop-wide state: the back office's settings, the theme, the ticket lock and the sending side
// of the relay between terminals.
#pragma once

#include "base/job_queue.h"
#include "base/json.h"
#include "base/prompts.h"
#include "base/task_owner.h"
#include "data/data_neighbours.h"
#include "protocol/terminal_link/link_messenger.h"

#include <QHash>
#include <QObject>
#include <QStringList>

namespace vanu {

class SyncController;
struct TerminalObject;

class GlobalStateController : public QObject, private TaskOwner {
    Q_OBJECT

public:
    GlobalStateController(SyncController& backOffice, Prompts& prompts);

    /// Fetches the settings, starts the update check and, while "LOCAL_SYNC" is on, listens for
    /// peers with the given command.
    void onInit(Command& relayCommand);

    // Values that screens watch

    [[nodiscard]] bool darkTheme() const { return m_darkTheme; }
    /// Loads the stored theme now, and again a second later.
    void getTheme();
    void setTheme(bool dark);

    [[nodiscard]] qint64 currentStaffId() const { return m_currentStaffId; }
    [[nodiscard]] int pendingOnlineOrders() const { return m_pendingOnlineOrders; }
    void setPendingOnlineOrders(int count);

    /// The setting chosen in the settings search, for the page that opens to take.
    QString settingsSearchText;

    // The back office

    /// The global settings and permissions: an object.
    [[nodiscard]] const Json& permissions() const { return m_permissions; }
    /// Raises the admin alert when they hold one.
    void setPermissions(const Json& permissions);
    /// Fetches the permissions again, without waiting for them.
    void responsiveListner();
    void acknowledgeAdminAlert();

    /// An empty object until the back office has answered; null when the account has none.
    [[nodiscard]] const Json& configurationData() const { return m_configurationData; }
    [[nodiscard]] Task<> getConfigurationData();

    /// Pings the back office now and every 30 minutes.
    void refreshTerminals();
    [[nodiscard]] static Task<> checkStatus();
    /// Empty on any failure. A list that came is kept for `storedTerminals`.
    [[nodiscard]] Task<std::vector<TerminalObject>> loadTerminals();
    /// As the back office last listed them; nothing when it never has.
    [[nodiscard]] static std::optional<std::vector<TerminalObject>> storedTerminals();
    /// The device's id for the registration.
    [[nodiscard]] static QString getUniqueId();

    // The payment screen's hold on its ticket, which lapses after 30 seconds

    void lockTicket(const QString& ticketId);
    void unlockTicket(const QString& ticketId);
    [[nodiscard]] const std::optional<QString>& lockedTicketId() const { return m_lockedTicketId; }

    // The shop-wide hold on a thing that happens once in the shop: a refund and the payment screen
    // hold their ticket, an online order's acceptance holds the order's id. Every peer is asked at
    // once; one that holds the same id itself (on its payment screen, for a refund or an
    // acceptance of its own), or has granted it to another, refuses. A peer that cannot be
    // reached, or does not answer in time, is passed over, as the relay does. Of two terminals
    // that ask at the same time, the one that asked first gets it, and between two questions of
    // the same moment the lower address.

    /// True once every peer that answered has agreed; the peers are then reminded while the hold
    /// lasts. Without peers it ends at once. An id already held here is held again, and kept until
    /// as many releases.
    [[nodiscard]] Task<bool> holdShopWide(QString id);
    void releaseShopWide(const QString& id);
    /// The hold on a ticket, which is also locked here, as `lockTicket` does.
    [[nodiscard]] Task<bool> holdTicketShopWide(QString ticketId);
    void releaseTicketShopWide(const QString& ticketId) { releaseShopWide(ticketId); }
    /// Ends once everything handed to the relay before it has been sent, or passed over.
    [[nodiscard]] Task<> relayCaughtUp();
    /// The same hold on a customer's account credit, which spending it takes. Its release follows
    /// the relay of what was spent meanwhile, so that the peer that holds it next knows of it.
    [[nodiscard]] Task<bool> holdCustomerShopWide(QString customerId);
    void releaseCustomerShopWide(const QString& customerId);
    struct HoldRequest {
        QString ticketId;
        /// Where the question came from, and to whom a granted hold belongs.
        QString peer;
        /// When the peer asked, and the address it gives for itself.
        qint64 askedAt = 0;
        QString askerAddress;
        /// The peer reminds this terminal of a hold that it was granted.
        bool renewal = false;
    };
    /// Whether the peer may hold the ticket. If so, it is kept for it for 30 seconds from its last
    /// reminder, or until that peer lets it go.
    [[nodiscard]] bool grantHold(const HoldRequest& request);
    void holdAnswered(const QString& requestId, bool granted);
    void releasePeerHold(const QString& ticketId, const QString& peer);
    /// One peer's answer to a hold asked at `askedAt`; true, as passed over, when the peer cannot
    /// be reached or does not answer.
    [[nodiscard]] Task<bool> askPeer(QString address, QString ticketId, qint64 askedAt);
    [[nodiscard]] bool isHeldByPeer(const QString& ticketId) const;

    // The relay. Queued events leave one at a time, and only while "LOCAL_SYNC" is on; a peer that
    // cannot be reached is passed over, so these tasks cannot fail.

    Task<> emitSocketDataForSlaves(QString event, Json data);
    /// Records that go to each peer one after another, as one turn of the queue.
    Task<> emitAllForSlaves(std::vector<RelayedCopy> records);
    Task<> emitSocketData(RelayedCopy record, QString address);
    /// Sends a ping or a reply at once, past the queue. Throws Error.
    [[nodiscard]] Task<> sendDirectly(QString address, Json body);
    /// Several, in one write.
    [[nodiscard]] Task<> sendAllDirectly(QString address, std::vector<Json> bodies);

    [[nodiscard]] const QStringList& subIps() const { return m_subIps; }
    void reloadPeerAddresses();

signals:
    void darkThemeChanged(bool dark);
    void currentStaffIdChanged(qint64 staffId);
    void pendingOnlineOrdersChanged(int count);
    void permissionsChanged();
    void subIpsChanged(const QStringList& addresses);
    /// The floor has opened or, in retail, the ordering screen.
    void shiftCheckDue();

    /// To be shown over everything until `adminAlertClosed`.
    void adminAlertRaised(const QString& message);
    void adminAlertClosed();
    /// To be printed on the receipt printer.
    void adminAlertAcknowledged(const QString& message);

private:
    void followPreference(const QString& changedKey);
    void loadTheme();
    void listenForResponse();
    void raiseAdminAlert(const QString& message);
    [[nodiscard]] Task<> checkForUpdate();
    /// Says so on screen when the port is taken, after the pause; the next switch-on tries again.
    void startRelayListener(Milliseconds alertAfter = 0ms);
    [[nodiscard]] Task<> relay(QString event, Json data, QStringList addresses);
    [[nodiscard]] Task<> relayAll(std::vector<RelayedCopy> records, QStringList addresses);

    SyncController& m_backOffice;
    Prompts& m_prompts;

    bool m_darkTheme = false;
    qint64 m_currentStaffId = 0;
    int m_pendingOnlineOrders = 0;
    Json m_permissions = Json::object();
    Json m_configurationData = Json::object();
    std::optional<QString> m_lockedTicketId;
    struct PeerHold {
        QString peer;
        qint64 until = 0;
    };
    /// The tickets that peers hold.
    QHash<QString, PeerHold> m_peerHolds;
    /// The answers awaited, by request.
    QHash<QString, std::function<void(bool)>> m_holdAnswers;
    struct OwnHold {
        qint64 askedAt = 0;
        int holders = 1;
        /// The peers have not all answered yet.
        bool asking = true;
        /// A peer that asked first meanwhile was granted it, so this one is not.
        bool yielded = false;
    };
    /// The tickets that this terminal holds across the shop.
    QHash<QString, OwnHold> m_ownHolds;
    [[nodiscard]] Task<bool> takeHold(QString id, bool lockHere);
    [[nodiscard]] Task<bool> askPeers(QString ticketId, qint64 askedAt);
    [[nodiscard]] Json holdMessage(const QString& ticketId, const QString& requestId,
                                   qint64 askedAt, bool renewal) const;
    /// `afterRelay`: the release waits behind the records queued for the peers.
    void release(const QString& key, bool afterRelay);
    void letGo(const QString& ticketId, bool afterRelay = false);
    void remindPeers();
    /// The alert that is shown or about to be; nothing once it has been acknowledged. It starts
    /// set, so that the first alert also waits a second.
    std::optional<QString> m_adminAlert = QString();

    LinkMessenger m_sender;
    LinkMessenger m_listener;
    Command* m_relayCommand = nullptr;
    bool m_relayListening = false;
    QStringList m_subIps;
    JobQueue m_emitQueue{500ms};

    Timer m_themeTimer;
    Timer m_lockTimer;
    Timer m_holdReminder;
    Timer m_accountPoll;
    Timer m_alertTimer;
    Timer m_statusTimer;
    Timer m_updateTimer;
};

namespace utils {

enum class PermissionScope { shop, thisTerminal };

/// True unless the back office has set the key to anything but true. For `thisTerminal`, a key
/// that is set must also list this terminal under the key followed by "TERMINALS".
[[nodiscard]] bool modulePermission(const GlobalStateController& state, const QString& key,
                                    PermissionScope scope = PermissionScope::shop);

} // namespace utils

namespace UiUtil {
/// Whether the back office lets products be added without asking for their modifiers.
[[nodiscard]] bool checkPrefForGlobalSetting(const GlobalStateController& state);
} // namespace UiUtil

} // namespace vanu
