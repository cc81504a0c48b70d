#include "sandbox/second_service.h"

#include <algorithm>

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
    routeDisplayImages(service);
    routeMessaging(service);
}

// The terminal deletes without a token, as it always has.
bool SecondService::admits(const Request& request) const
{
    return (request.method == "DELETE"
            && request.path.startsWith("customer/deletecustomerdisplayim/"))
           || AccountService::admits(request);
}

void SecondService::routeDisplayImages(HttpService& service)
{
    service.route("GET", "customer/getcustomerdisplayimage/*", [this](const Request&) {
        return Reply::json(
            {{"status", true}, {"datas", {{"customerdisplayImages", m_displayImages}}}});
    });
    service.route("POST", "customer/customerdisplayim", [this](const Request& request) {
        const Json body = request.json();
        m_displayImages.push_back({{"id", m_nextImageId++},
                                   {"image", body.at("file_path")},
                                   {"customer_display_id", body.at("customer_display_id")}});
        return Reply::json({{"status", true}});
    });
    service.route("DELETE", "customer/deletecustomerdisplayim/*", [this](const Request& request) {
        const qint64 id = request.path.section('/', -1).toLongLong();
        const auto found = std::find_if(m_displayImages.begin(), m_displayImages.end(),
                                        [&](const Json& image) { return image.at("id") == id; });
        if (found == m_displayImages.end())
            return Reply::json({{"status", false}});
        m_displayImages.erase(found);
        return Reply::json({{"status", true}});
    });
}

void SecondService::routeMessaging(HttpService& service)
{
    // A small chequered picture stands in for the code that links the messaging account.
    static const QByteArray linkImage =
        QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAgAAAAICAAAAADhZOFXAAAAE0lEQVR4nGP4zwCBDAz"
                               "/0SBJIgB8BB/hqRvM5AAAAABJRU5ErkJggg==");
    service.route("GET", "whatsapp/init", [](const Request&) {
        return Reply{.contentType = "text/plain",
                     .body = "data:image/png;base64," + linkImage.toBase64()};
    });
    service.route("GET", "whatsapp/msendSms", [this](const Request& request) {
        m_messages.push_back({{"sms", request.value("sms")}, {"to", request.value("to")}});
        return Reply::json({{"status", true}});
    });
    service.route("POST", "whatsapp/sendImage", [this](const Request& request) {
        m_messages.push_back({{"sms", request.value("sms")},
                              {"to", request.value("to")},
                              {"filename", request.json().value("filename", "")}});
        return Reply::json({{"status", true}});
    });
}

void SecondService::setPermission(const QString& key, const Json& value)
{
    m_ledger.put("permissions", {{"key", key}, {"value", value}});
}

} // namespace vanu::sandbox
