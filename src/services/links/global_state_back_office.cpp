// What the shop-wide state asks of the back office and of the update service.
#include "base/log.h"
#include "config/constants.h"
#include "model/terminal_object.h"
#include "platform/code_push.h"
#include "services/backoffice/network_util.h"
#include "services/backoffice/sync_controller.h"
#include "services/links/global_state_controller.h"
#include "store/identity.h"
#include "store/pref_keys.h"

namespace vanu {

void GlobalStateController::onInit(Command& relayCommand)
{
    listenForResponse();
    launch([this] { return getConfigurationData(); });
    // `startRelayListener` takes only the pause, so the command has to be in place before it is
    // called, here or later from `followPreference`.
    m_relayCommand = &relayCommand;
    // The first screens replace whatever is shown at start-up, so the alert waits for them.
    if (UiUtil::isLocalSyncEnabled())
        startRelayListener(5s);
    if (const std::optional<int> patch = CodePush::current().currentPatchNumber())
        qCInfo(logApp).nospace() << "current patch number is " << *patch;
    m_updateTimer.startRepeating(15min, [this] { launch([this] { return checkForUpdate(); }); });
}

// A failed call, or a reply whose "data" is no object, leaves the earlier permissions in force, so
// this path hands `setPermissions` nothing but objects.
void GlobalStateController::responsiveListner()
{
    launch([this]() -> Task<> {
        const std::optional<Json> reply = co_await m_backOffice.getpermissions();
        if (reply && member(*reply, "data").is_object())
            setPermissions(member(*reply, "data"));
    });
}

void GlobalStateController::acknowledgeAdminAlert()
{
    // Taking the message out first makes a second acknowledgement return below, so one alert is
    // closed, announced and reported once.
    const std::optional<QString> message = std::exchange(m_adminAlert, std::nullopt);
    if (!message)
        return;
    // A replacing alert may still be waiting out its one-second gap; left running, the timer would
    // raise it after it was acknowledged.
    m_alertTimer.stop();
    emit adminAlertClosed();
    emit adminAlertAcknowledged(*message);
    launch([this] { return m_backOffice.acknowledged(); });
}

Task<> GlobalStateController::getConfigurationData()
{
    if (!CheckUser::checkUser())
        co_return;
    if (const auto reply = co_await m_backOffice.getConfigurationData(UiUtil::getUser()))
        m_configurationData = member(*reply, "data");
}

void GlobalStateController::refreshTerminals()
{
    launch(checkStatus);
    m_statusTimer.startRepeating(30min, [this] { launch(checkStatus); });
}

Task<> GlobalStateController::checkStatus()
{
    if (!CheckUser::checkUser())
        co_return;
    const QString url = Constants::PING_ME.url({{"user_id", Pref::get(prefs::userId)},
                                                {"terminal_id", Pref::get(prefs::terminalId)},
                                                {"os_type", "windows"},
                                                {"app_version", Config::version()}});
    const HttpResponse response =
        co_await HttpClient::send({.url = url, .headers = NetworkUtil::getHeader()});
    // Being offline is nothing to report.
    if (response.arrived() && !response.isSuccess())
        throw Error("The status ping was refused: " + response.problem());
}

// A failed fetch returns before the write, so the list stored earlier survives it, while an empty
// list that did arrive overwrites it.
Task<std::vector<TerminalObject>> GlobalStateController::loadTerminals()
{
    std::optional<std::vector<TerminalObject>> terminals = co_await m_backOffice.getAllTerminals();
    if (!terminals)
        co_return std::vector<TerminalObject>();
    Pref::set(prefs::shopTerminals, QString::fromStdString(toJson(*terminals).dump()));
    co_return *std::move(terminals);
}

// Text that is not JSON, JSON that is no array, and an entry that makes the conversion throw all
// give nothing. A stored `[]` gives an empty list instead, so callers can tell the two apart.
std::optional<std::vector<TerminalObject>> GlobalStateController::storedTerminals()
{
    const std::optional<Json> stored = parseJson(Pref::get(prefs::shopTerminals).toUtf8());
    if (!stored || !stored->is_array())
        return std::nullopt;
    try {
        return listFromJson<TerminalObject>(*stored);
    } catch (const std::exception& error) {
        qCWarning(logLinks) << "The stored terminal list cannot be read:" << error.what();
        return std::nullopt;
    }
}

// Each round arms the next until a user id is stored, then fetches the permissions once and ends
// the chain. An id stored 23 seconds after the first check is noticed by the one at 30.
void GlobalStateController::listenForResponse()
{
    if (Pref::get(prefs::userId, "").isEmpty())
        m_accountPoll.startOnce(10s, [this] { listenForResponse(); });
    else
        responsiveListner();
}

Task<> GlobalStateController::checkForUpdate()
{
    CodePush& codePush = CodePush::current();
    if (!codePush.isAvailable())
        co_return;
    if (co_await codePush.isNewPatchAvailableForDownload())
        co_await codePush.downloadUpdate();
    // Asked outside the download branch, so a patch fetched in an earlier round is announced too,
    // and again in later rounds while it stays ready.
    if (codePush.isNewPatchReadyToInstall())
        co_await m_prompts.confirmAlert("New Update Available Please restart to update");
}

} // namespace vanu
