#include "sandbox/second_service.h"

namespace vanu::sandbox {

SecondService::SecondService(PortBook& ports, RequestLog& log, Ledger& ledger)
    : AccountService("secondService", ports, log, ledger)
{
    routeOn(*this);
}

void SecondService::routeOn(HttpService& service)
{
    service.route("GET", "permissionRoute/get",
                  [this](const Request&) { return success(permissions()); });
    service.route("GET", "permissionRoute/message_acknowledge", [this](const Request&) {
        setPermission("alert_message", "");
        return success();
    });
    service.route("GET", "superAdmin/get_kiosk_theme",
                  [this](const Request&) { return success(m_ledger.settings("configuration")); });
}

void SecondService::setPermission(const QString& key, const Json& value)
{
    m_ledger.put("permissions", {{"key", key}, {"value", value}});
}

} // namespace vanu::sandbox
