#include "sandbox/second_service.h"

#include "sandbox/cafe.h"

namespace {

constexpr char imagePath[] = "customerdisplay/";
constexpr char shopImagesPath[] = "customer/getcustomerdisplayimage/";

/// A picture of the café in the colours of its menu, drawn so that no file need be shipped.
QByteArray slide(int number)
{
    static const char* const colours[][2] = {
        {"#FEBF01", "#FF8100"}, {"#4DA3FF", "#1A4E8C"}, {"#3DC98A", "#11693F"}};
    static const char* const words[] = {"Fresh coffee all day", "Cold drinks and smoothies",
                                        "Breakfast until noon"};
    const auto* colour = colours[number % 3];
    return QString(
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1600" height="900">)svg"
               R"svg(<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">)svg"
               R"svg(<stop offset="0" stop-color="%1"/><stop offset="1" stop-color="%2"/>)svg"
               R"svg(</linearGradient></defs><rect width="1600" height="900" fill="url(#g)"/>)svg"
               R"svg(<circle cx="1250" cy="300" r="220" fill="#ffffff" fill-opacity="0.18"/>)svg"
               R"svg(<text x="120" y="780" font-family="sans-serif" font-size="84" )svg"
               R"svg(font-weight="bold" fill="#ffffff" fill-opacity="0.85">%3</text></svg>)svg")
        .arg(colour[0], colour[1], words[number % 3])
        .toUtf8();
}

} // namespace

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
    service.route("GET", QString(shopImagesPath) + '*', [this](const Request& request) {
        if (request.path != shopImagesPath + QString::number(cafe::accountId))
            return Reply::refusal(404, "No such shop");
        return Reply::json(customerDisplayImages());
    });
    service.route("GET", QString(imagePath) + '*', [](const Request& request) {
        const int number = request.path.section('/', -1).section('.', 0, 0).toInt();
        return Reply{.contentType = "image/svg+xml", .body = slide(number)};
    });
    service.route("GET", "superAdmin/get_kiosk_theme",
                  [this](const Request&) { return success(m_ledger.settings("configuration")); });
}

Json SecondService::customerDisplayImages() const
{
    Json images = Json::array();
    for (int number = 0; number < 3; ++number)
        images.push_back(
            {{"image", url(QString("/") + imagePath + QString::number(number) + ".svg")}});
    return {{"datas",
             {{"customerdisplayImages", images},
              {"restaurant", {{"name", "Harbour Cafe"}, {"shop_logo", nullptr}}},
              {"meta",
               {{"footer_information", "Welcome to Harbour Cafe"}, {"mobile", "09 555 0142"}}}}}};
}

bool SecondService::admits(const Request& request) const
{
    return request.path.startsWith(shopImagesPath) || request.path.startsWith(imagePath)
           || AccountService::admits(request);
}

void SecondService::setPermission(const QString& key, const Json& value)
{
    m_ledger.put("permissions", {{"key", key}, {"value", value}});
}

} // namespace vanu::sandbox
