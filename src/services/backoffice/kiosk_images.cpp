/*
 * Reads the back office's list of landing-screen pictures: KioskImages unwraps the reply, and
 * readEach hands each item to KioskImage.
 */
#include "services/backoffice/kiosk_images.h"

#include "services/backoffice/envelope.h"

namespace vanu {

KioskImage KioskImage::fromJson(const Json& json)
{
    const JsonReader reader(json, "KioskImage");
    return {
        .id = reader.optional<qint64>("id"),
        .userId = reader.optional<qint64>("user_id"),
        .path = reader.optional<QString>("path"),
        .type = reader.optional<QString>("type"),
        .metadata = reader.optional<QString>("metadata"),
        .isDelete = reader.optional<int>("is_delete"),
        .createdAt = reader.optional<QString>("created_at"),
        .updatedAt = reader.optional<QString>("updated_at"),
    };
}

KioskImages KioskImages::fromJson(const Json& json)
{
    const JsonReader reader(json, "KioskImages");
    // A null list is answered before reader.list is asked for it, so a reply without pictures
    // gives an empty vector and no exception.
    if (reader["data"].is_null())
        return {};
    return {readEach<KioskImage>(reader.list("data"))};
}

} // namespace vanu
