/*
 * Answers requests for permissions, the theme, customer display images and messages. `routeOn`
 * puts the same handlers on this service or on another one, and they work on this object's image
 * list, message list and ledger either way. Permissions and the theme come from the ledger, while
 * images and messages live in memory for this run. Messages are only recorded, for `messages` to
 * return.
 */
#include "sandbox/second_service.h"

#include <algorithm>

namespace vanu::sandbox {
namespace {

// Shared by the route, the addresses in the image list and `admits`, so the three stay in step.
constexpr char picturePath[] = "customerdisplay/";

/// A picture of the café in the colours of its menu, drawn so that no file need be shipped.
QByteArray cafePicture(int number)
{
    static const char* const colours[][2] = {
        {"#FEBF01", "#FF8100"}, {"#4DA3FF", "#1A4E8C"}, {"#3DC98A", "#11693F"}};
    // Two short lines at the left, so that they stay whole beside the checkout panel.
    static const char* const words[][2] = {
        {"Fresh coffee", "all day"}, {"Cold drinks", "and smoothies"}, {"Breakfast", "until noon"}};
    // The choices repeat after three: picture 4 takes entry 4 % 3 = 1, the cold drinks.
    const auto* colour = colours[number % 3];
    return QString(
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1600" height="900">)svg"
               R"svg(<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">)svg"
               R"svg(<stop offset="0" stop-color="%1"/><stop offset="1" stop-color="%2"/>)svg"
               R"svg(</linearGradient></defs><rect width="1600" height="900" fill="url(#g)"/>)svg"
               R"svg(<circle cx="1250" cy="300" r="220" fill="#ffffff" fill-opacity="0.18"/>)svg"
               R"svg(<g font-family="Inter" font-size="68" font-weight="bold" fill="#ffffff" )svg"
               R"svg(fill-opacity="0.85"><text x="220" y="650">%3</text>)svg"
               R"svg(<text x="220" y="735">%4</text></g></svg>)svg")
        .arg(colour[0], colour[1], words[number % 3][0], words[number % 3][1])
        .toUtf8();
}

} // namespace

SecondService::SecondService(PortBook& ports, RequestLog& log, Ledger& ledger)
    : AccountService("secondService", ports, log, ledger)
{
    // The base class is complete by now, so its routes can be added to this object.
    routeOn(*this);
}

// The handlers capture this object, not `service`, so it must outlive their use there. An image
// uploaded through one service is listed by the other.
void SecondService::routeOn(HttpService& service)
{
    // Reads the ledger at each request, so a changed permission shows in the next reply.
    service.route("GET", "permissionRoute/get",
                  [this](const Request&) { return success(permissions()); });
    // A GET that changes state: it overwrites the message for all terminals, not just for the one
    // that asks.
    service.route("GET", "permissionRoute/message_acknowledge", [this](const Request&) {
        setPermission("alert_message", "");
        return success();
    });
    service.route("GET", "superAdmin/get_kiosk_theme",
                  [this](const Request&) { return success(m_ledger.settings("configuration")); });
    routeDisplayImages(service);
    routeMessaging(service);
}

// The terminal deletes without a token, as it always has. A customer display has no login: it
// asks only for the shop's pictures.
bool SecondService::admits(const Request& request) const
{
    // The method is part of the test: another method on these paths needs one of the later
    // conditions to let it in.
    const bool forDisplays = request.method == "GET"
                             && (request.path.startsWith("customer/getcustomerdisplayimage/")
                                 || request.path.startsWith(picturePath));
    return forDisplays
           || (request.method == "DELETE"
               && request.path.startsWith("customer/deletecustomerdisplayim/"))
           || AccountService::admits(request);
}

void SecondService::addCafePicture(int number)
{
    // The address leads to the picture route below, which draws the file on request. The id comes
    // from the same counter as for uploads, so the delete route finds this entry too.
    m_displayImages.push_back(
        {{"id", m_nextImageId++},
         {"image", url(QString("/") + picturePath + QString::number(number) + ".svg")},
         {"customer_display_id", ""}});
}

void SecondService::routeDisplayImages(HttpService& service)
{
    // The end of the path is not looked at, so each display gets the same list.
    service.route("GET", "customer/getcustomerdisplayimage/*", [this](const Request&) {
        return Reply::json(
            {{"status", true},
             {"datas",
              {{"customerdisplayImages", m_displayImages},
               {"restaurant", {{"name", "Harbour Cafe"}, {"shop_logo", nullptr}}},
               {"meta",
                {{"footer_information", "Welcome to Harbour Cafe"}, {"mobile", "09 555 0142"}}}}}});
    });
    service.route("GET", QString(picturePath) + '*', [](const Request& request) {
        // "customerdisplay/2.svg" gives "2.svg", then "2". A name that is not a number gives 0,
        // the first picture.
        const int number = request.path.section('/', -1).section('.', 0, 0).toInt();
        return Reply{.contentType = "image/svg+xml", .body = cafePicture(number)};
    });
    service.route("POST", "customer/customerdisplayim", [this](const Request& request) {
        const Json body = request.json();
        // `at` throws if a member is missing, so an incomplete upload adds no entry.
        m_displayImages.push_back({{"id", m_nextImageId++},
                                   {"image", body.at("file_path")},
                                   {"customer_display_id", body.at("customer_display_id")}});
        return Reply::json({{"status", true}});
    });
    service.route("DELETE", "customer/deletecustomerdisplayim/*", [this](const Request& request) {
        // Text that is not a number gives 0, which matches nothing because ids start at 1.
        const qint64 id = request.path.section('/', -1).toLongLong();
        const auto found = std::find_if(m_displayImages.begin(), m_displayImages.end(),
                                        [&](const Json& image) { return image.at("id") == id; });
        if (found == m_displayImages.end())
            return Reply::json({{"status", false}});
        // The others keep their order, and the counter never goes back, so an id is not given out
        // again in this run.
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
    // The reply is a data URL as plain text, not the bytes of an image.
    service.route("GET", "whatsapp/init", [](const Request&) {
        return Reply{.contentType = "text/plain",
                     .body = "data:image/png;base64," + linkImage.toBase64()};
    });
    service.route("GET", "whatsapp/msendSms", [this](const Request& request) {
        // Kept in the order of arrival, in the list shared with the route for images.
        m_messages.push_back({{"sms", request.value("sms")}, {"to", request.value("to")}});
        return Reply::json({{"status", true}});
    });
    service.route("POST", "whatsapp/sendImage", [this](const Request& request) {
        // Only the file's name is kept from the body; an object without one gives an empty name.
        m_messages.push_back({{"sms", request.value("sms")},
                              {"to", request.value("to")},
                              {"filename", request.json().value("filename", "")}});
        return Reply::json({{"status", true}});
    });
}

void SecondService::setPermission(const QString& key, const Json& value)
{
    // The same key and value pairs that `asRows` makes of a settings file, so `permissions` reads
    // seeded and changed entries alike.
    m_ledger.put("permissions", {{"key", key}, {"value", value}});
}

} // namespace vanu::sandbox
