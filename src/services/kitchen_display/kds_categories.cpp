/*
 * Fetches the categories offered for the kitchen display's filter, and reads and writes the chosen
 * ids as one comma-joined setting. The two halves are independent: storing a choice does not check
 * it against the fetched list.
 */
#include "services/kitchen_display/kds_categories.h"

#include "base/error_report.h"
#include "base/json.h"
#include "base/log.h"
#include "config/deployment.h"
#include "config/rest_path.h"
#include "protocol/http/http_client.h"
#include "services/kitchen_display/kds_prefs.h"
#include "store/identity.h"

namespace vanu {

Task<std::optional<std::vector<KdsCategory>>> fetchKdsCategories()
{
    // Failures end in the one handler below, so a caller can tell an empty list, where the back
    // office has no categories, from no list at all.
    try {
        // The back office checks the code in place of a login, so no token goes with it.
        const RestPath path{"kds/category"};
        const HttpResponse response = co_await HttpClient::send(
            {.url = path.url({{"verification_code", Deployment::current().kitchenDisplayCode},
                              {"kiosk_owner", QString::number(UiUtil::getUser())}}),
             .idleTimeout = 30s});
        if (!response.isSuccess())
            throw Error(response.problem());
        qCDebug(logApp).noquote() << "Kitchen categories" << response.text();
        const std::optional<Json> reply = parseJson(response.body);
        if (!reply || !reply->is_object())
            throw Error("The reply is no JSON object");
        std::vector<KdsCategory> categories;
        for (const Json& item : JsonReader(*reply, "categories").list("data")) {
            const JsonReader reader(item, "category");
            // A category without a name is kept with an empty one.
            categories.push_back({.id = reader.required<qint64>("cat_id"),
                                  .name = reader.optional<QString>("cat_name").value_or("")});
        }
        co_return categories;
    } catch (const std::exception& error) {
        qCWarning(logApp).noquote() << "The kitchen categories did not load:" << messageOf(error);
        co_return std::nullopt;
    }
}

std::vector<qint64> storedCategoryIds()
{
    std::vector<qint64> ids;
    // A piece that is no number becomes 0, and so does the single empty piece of an empty setting.
    for (const QString& piece : Pref::get(prefs::kdsCategories).split(','))
        ids.push_back(piece.trimmed().toLongLong());
    return ids;
}

void storeCategoryIds(const std::vector<qint64>& ids)
{
    // Ids 3 and 7 are stored as "3,7". An empty choice is stored as empty text and is read back as
    // the single id 0.
    QStringList pieces;
    for (const qint64 id : ids)
        pieces << QString::number(id);
    Pref::set(prefs::kdsCategories, pieces.join(','));
}

} // namespace vanu
