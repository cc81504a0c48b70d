/*
 * Keeps the values that screens watch in step with their sources and announces them by signal.
 * Stored preferences come in through `followPreference` and `loadTheme`, the back office's answer
 * through `setPermissions`, which may also raise an alert. The ticket lock is a single slot that a
 * timer empties. The free functions at the end read the permissions held here and differ in what a
 * missing key means.
 */
#include "services/links/global_state_controller.h"

#include "config/deployment.h"
#include "protocol/terminal_link/tcp.h"
#include "store/identity.h"
#include "store/pref_keys.h"
#include "store/preference_controller.h"

#include <QSysInfo>

#include <algorithm>

namespace vanu {

GlobalStateController::GlobalStateController(SyncController& backOffice, Prompts& prompts)
    : m_backOffice(backOffice),
      m_prompts(prompts),
      m_sender(std::make_unique<Tcp>(Deployment::current().relayBindAddress)),
      m_listener(std::make_unique<Tcp>())
{
    // The store drops a write of the value it holds, so a staff member signed in before a
    // restart is never announced again.
    m_currentStaffId = utils::getCurrentStaff();
    connect(&PreferenceController::current(), &PreferenceController::changed, this,
            &GlobalStateController::followPreference);
}

void GlobalStateController::getTheme()
{
    loadTheme();
    m_themeTimer.startOnce(1s, [this] { loadTheme(); });
}

void GlobalStateController::setTheme(bool dark)
{
    Pref::set(prefs::darkTheme, dark);
    getTheme();
}

void GlobalStateController::setPendingOnlineOrders(int count)
{
    m_pendingOnlineOrders = count;
    emit pendingOnlineOrdersChanged(count);
}

// The new set replaces the old one whole, so a key that is gone counts as unset again. It is
// stored before the signals, so their handlers already read the new values.
void GlobalStateController::setPermissions(const Json& permissions)
{
    m_permissions = permissions;
    const QString alert = valueAs<QString>(member(permissions, "alert_message")).value_or("");
    if (!alert.isEmpty())
        raiseAdminAlert(alert);
    emit permissionsChanged();
}

QString GlobalStateController::getUniqueId()
{
    const QByteArray id = QSysInfo::machineUniqueId();
    return id.isEmpty() ? "no1d" : QString::fromUtf8(id);
}

void GlobalStateController::lockTicket(const QString& ticketId)
{
    m_lockedTicketId = ticketId;
    m_lockTimer.startOnce(30s, [this] { m_lockedTicketId.reset(); });
}

void GlobalStateController::unlockTicket(const QString& ticketId)
{
    // After A and then B were locked, a late unlock of A leaves B held.
    if (m_lockedTicketId == ticketId)
        m_lockedTicketId.reset();
}

void GlobalStateController::followPreference(const QString& changedKey)
{
    // Switching the relay on opens its ear at once, without a restart.
    if (changedKey == prefs::localSync.key && UiUtil::isLocalSyncEnabled())
        startRelayListener();
    if (changedKey != prefs::staffId.key)
        return;
    m_currentStaffId = utils::getCurrentStaff();
    emit currentStaffIdChanged(m_currentStaffId);
}

void GlobalStateController::loadTheme()
{
    // The exchange stores the new value and yields the old, so the second load of `getTheme` is
    // silent unless the preference changed in between.
    if (const bool dark = Pref::get(prefs::darkTheme); std::exchange(m_darkTheme, dark) != dark)
        emit darkThemeChanged(dark);
}

void GlobalStateController::raiseAdminAlert(const QString& message)
{
    // The gap lets staff see that the message is a new one.
    const bool replaces = std::exchange(m_adminAlert, message).has_value();
    // Only presence is tested, so the same message arriving again also closes the alert and raises
    // it a second later.
    if (replaces) {
        emit adminAlertClosed();
        m_alertTimer.startOnce(1s, [this, message] { emit adminAlertRaised(message); });
    } else {
        emit adminAlertRaised(message);
    }
}

bool utils::modulePermission(const GlobalStateController& state, const QString& key,
                             PermissionScope scope)
{
    const Json& permissions = state.permissions();
    const std::string name = key.toStdString();
    if (!permissions.contains(name))
        return true;
    if (member(permissions, name) != true)
        return false;
    if (scope == PermissionScope::shop)
        return true;
    // With "REFUND" true and "REFUNDTERMINALS" holding [3, 7], terminal 7 passes and terminal 4
    // does not; without a list, no terminal passes.
    const Json& terminals = member(permissions, name + "TERMINALS");
    return terminals.is_array() && std::ranges::any_of(terminals, [](const Json& terminal) {
               return valueAs<qint64>(terminal) == getCurrentTerminal();
           });
}

bool UiUtil::checkPrefForGlobalSetting(const GlobalStateController& state)
{
    // A missing key means no here, whereas `modulePermission` takes it as yes.
    return member(state.permissions(), "BYPASS_PRODUCT_MODIFICATION") == true;
}

} // namespace vanu
