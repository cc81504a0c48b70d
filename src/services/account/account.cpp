#include "services/account/account.h"

#include "config/config.h"
#include "config/constants.h"
#include "model/terminal_object.h"
#include "services/backoffice/network_util.h"
#include "store/pref_keys.h"

namespace vanu::account {
namespace {

/// The reply of a request that the back office accepted.
Task<Json> acceptedReply(QString url, Json body, QString failure)
{
    const HttpResponse response =
        co_await NetworkUtil::postForResponse(url, body, NetworkUtil::Reply::Confidential);
    if (!response.arrived())
        throw Error(failure + ". The back office cannot be reached.");
    std::optional<Json> reply = parseJson(response.text());
    if (!reply)
        throw Error(failure + ". The back office's reply cannot be read.");
    if (member(*reply, "status") != true)
        throw Error(valueAs<QString>(member(*reply, "message")).value_or(failure));
    co_return *std::move(reply);
}

std::vector<PrefChange> loginPreferences(const Json& json)
{
    const JsonReader reply(json, "Login failed. The reply");
    const JsonReader user(reply.object("data"), "Login failed. The account");
    const QString token = reply.required<QString>("token");
    if (token.isEmpty())
        reply.fail("token", "is empty");
    const QString id = QString::number(user.required<qint64>("id"));
    const QString name = user.required<QString>("name");
    const qint64 mainTerminal = user.optional<qint64>("main_terminal").value_or(0);
    // Only what was asked for is kept: a back office may echo more, even a secret.
    const Json record{{"id", user["id"]}, {"name", name}, {"main_terminal", mainTerminal}};
    return {{prefs::token, token},
            {prefs::userId, id},
            {prefs::userName, name},
            {prefs::userData, jsonText(record)},
            {prefs::mainTerminal, QString::number(mainTerminal)},
            {prefs::terminalShortCode, id.right(1)},
            {prefs::firstLogin, true},
            {prefs::userLogged, true}};
}

} // namespace

Task<> logIn(QString email, QString password)
{
    const Json body{{"email", email}, {"password", password}};
    const Json reply = co_await acceptedReply(Constants::LOGIN_API.url(), body, "Login failed");
    std::vector<PrefChange> changes = loginPreferences(reply);
    // A sign-out erases the stored flavour but leaves it in force, and the token is its own.
    if (Config::appFlavor != Config::defaultFlavor)
        changes.emplace_back(prefs::selectedFlavor, nameOf(Config::appFlavor));
    Pref::setAll(changes);
}

Task<> registerTerminal(Registration registration)
{
    Json body = Json::object();
    if (registration.terminalId)
        body["terminal_id"] = *registration.terminalId;
    body["name"] = registration.name;
    body["device_id"] = registration.deviceId;

    const Json reply =
        co_await acceptedReply(Constants::TERMINAL_API.url(), body, "Registration failed");
    const auto terminal = fromJson<TerminalObject>(member(reply, "data"));
    Pref::setAll({{prefs::terminalId, QString::number(terminal.id)},
                  {prefs::terminalName, terminal.name},
                  {prefs::terminalData, jsonText(toJson(terminal))},
                  {prefs::terminalLogged, true}});
}

} // namespace vanu::account
