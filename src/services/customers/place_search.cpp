/*
 * Asks a web service for address suggestions and, by the id of one of them, for its address and
 * postcode. Both calls go through one request, where a failure becomes null JSON, and each then
 * turns that into nothing for its caller.
 */
#include "services/customers/place_search.h"

#include "base/json.h"
#include "base/log.h"
#include "config/deployment.h"
#include "config/rest_path.h"
#include "protocol/http/http_client.h"

#include <algorithm>

namespace vanu {
namespace {

/// Null when no JSON came back.
Task<Json> request(QString operation, UrlQuery query)
{
    const Deployment& deployment = Deployment::current();
    // The key travels in the address, so logging the address would write the key down as well.
    query.emplace_back("key", deployment.placesKey);
    const HttpResponse response = co_await HttpClient::send(
        {.url = deployment.placesService + "place/" + operation + "/json?" + queryText(query),
         .idleTimeout = 5s});
    if (!response.isSuccess()) {
        qCWarning(logNetwork) << "The place search failed:" << response.problem();
        co_return Json();
    }
    co_return parseJson(response.body).value_or(Json());
}

QString textIn(const Json& object, std::string_view key)
{
    return valueAs<QString>(member(object, key)).value_or("");
}

std::optional<QString> postalCodeOf(const Json& place)
{
    // The postcode has no fixed place: a component can have several types, and the first component
    // with "postal_code" among them is taken.
    for (const Json& component : member(place, "address_components")) {
        const Json& types = member(component, "types");
        if (std::find(types.begin(), types.end(), "postal_code") != types.end())
            return textIn(component, "long_name");
    }
    return std::nullopt;
}

QString localAddressOf(const Json& place)
{
    const QString country = ", New Zealand";
    QString address = textIn(place, "formatted_address");
    // Example: "1 Queen Street, Auckland 1010, New Zealand" becomes "1 Queen Street, Auckland
    // 1010." An address without the country stays whole.
    if (const qsizetype at = address.indexOf(country); at >= 0)
        address.replace(at, country.size(), ".");
    return address;
}

} // namespace

bool PlaceSearch::isSetUp()
{
    return !Deployment::current().placesService.isEmpty()
           && !Deployment::current().placesKey.isEmpty();
}

Task<std::optional<std::vector<PlacePrediction>>> PlaceSearch::predict(QString text)
{
    const Json reply =
        co_await request("autocomplete", {{"input", text}, {"components", "country:nz"}});
    // A refused key or a spent quota comes with status 200 and an empty list.
    if (const QString status = textIn(reply, "status"); status != "OK" && status != "ZERO_RESULTS")
        co_return std::nullopt;
    // From here on an empty list is an answer, namely that no address matches, and not a failure.
    std::vector<PlacePrediction> predictions;
    for (const Json& prediction : member(reply, "predictions"))
        predictions.push_back({textIn(prediction, "description"), textIn(prediction, "place_id")});
    co_return std::optional(std::move(predictions));
}

Task<std::optional<Place>> PlaceSearch::details(QString placeId)
{
    const Json reply = co_await request("details", {{"place_id", placeId}});
    // `place` refers into `reply`, which therefore has to stay alive until the result is built.
    const Json& place = member(reply, "result");
    // The reply's status is not read here; a reply without a "result" object counts as failed.
    if (!place.is_object())
        co_return std::nullopt;
    co_return std::optional(Place{localAddressOf(place), postalCodeOf(place)});
}

} // namespace vanu
