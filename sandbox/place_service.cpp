#include "sandbox/place_service.h"

#include <array>

namespace vanu::sandbox {
namespace {

struct Place {
    const char* id;
    const char* address;
    const char* postalCode = nullptr;
};

constexpr auto places = std::to_array<Place>({
    {"marine-14", "14 Marine Parade, Seaview, New Zealand", "6011"},
    {"marine-52", "52 Marine Parade, Seaview, New Zealand", "6011"},
    {"rata-3", "3 Rata Street, Hillside, New Zealand", "6012"},
    {"wharf-88", "88 Wharf Road, Seaview, New Zealand", "6011"},
    {"lighthouse", "The Lighthouse, Gull Point, New Zealand"},
});

Reply predict(const Request& request)
{
    Json predictions = Json::array();
    for (const Place& place : places) {
        if (QString(place.address).contains(request.value("input"), Qt::CaseInsensitive))
            predictions.push_back({{"description", place.address}, {"place_id", place.id}});
    }
    return Reply::json(
        {{"predictions", predictions}, {"status", predictions.empty() ? "ZERO_RESULTS" : "OK"}});
}

Json component(const char* name, const char* type)
{
    return {{"long_name", name}, {"types", Json::array({type})}};
}

Reply describe(const Request& request)
{
    for (const Place& place : places) {
        if (request.value("place_id") != place.id)
            continue;
        Json components = Json::array({component("New Zealand", "country")});
        if (place.postalCode)
            components.push_back(component(place.postalCode, "postal_code"));
        return Reply::json(
            {{"result", {{"formatted_address", place.address}, {"address_components", components}}},
             {"status", "OK"}});
    }
    return Reply::json({{"status", "NOT_FOUND"}});
}

} // namespace

PlaceService::PlaceService(PortBook& ports, RequestLog& log) : HttpService("places", ports, log)
{
    route("GET", "place/autocomplete/json", predict);
    route("GET", "place/details/json", describe);
}

} // namespace vanu::sandbox
