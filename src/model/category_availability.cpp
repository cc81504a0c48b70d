/*
 * Tells whether a time of day falls within a category's hours, which are kept as UTC texts and
 * compared as local minutes since midnight, and describes the record's stored fields.
 */
#include "model/category_availability.h"

namespace vanu {
namespace {

int minuteOfDay(QTime time)
{
    return time.hour() * 60 + time.minute();
}

/// The times name no day, so they are converted with the zone's offset at the epoch.
std::optional<int> localMinuteOf(const QString& utcText)
{
    const QTime utc = QTime::fromString(utcText, u"H:mm:ss");
    if (!utc.isValid())
        return std::nullopt;
    // The date is dropped, so a time may wrap past midnight: in a zone two hours ahead of UTC,
    // "23:30:00" becomes 1:30, minute 90.
    return minuteOfDay(QDateTime::fromMSecsSinceEpoch(utc.msecsSinceStartOfDay()).time());
}

} // namespace

// Looks at the times alone; `day`, `isActive` and `isDelete` play no part.
bool CategoryAvailability::covers(QTime localTime) const
{
    const std::optional<int> opens = localMinuteOf(start);
    const std::optional<int> closes = localMinuteOf(end);
    // If either time cannot be read, the category counts as available all day.
    if (!opens || !closes)
        return true;
    const int now = minuteOfDay(localTime);
    // Hours that close before they open run over midnight. From 22:00 (1320) to 2:00 (120), 23:00
    // passes as 1380 > 1320 and 1:00 as 60 < 120, while 12:00 fails both. The opening and closing
    // minutes themselves are outside, and equal times cover nothing.
    return *closes < *opens ? now > *opens || now < *closes : now > *opens && now < *closes;
}

const RecordType& CategoryAvailability::recordType()
{
    using Record = CategoryAvailability;
    static const RecordType type{
        .entity = {.name = "CategoryAvailability",
                   .id = 38,
                   .uid = 286360035209848527,
                   .lastPropertyId = 11,
                   .lastPropertyUid = 7514473112403803986},
        .fields =
            {
                VANU_FIELD(1, id, "id").programId(),
                VANU_FIELD(2, userId, "user_id"),
                VANU_FIELD(3, catId, "cat_id"),
                VANU_FIELD(4, day, "day"),
                VANU_FIELD(5, isActive, "is_active"),
                VANU_FIELD(6, start, "start"),
                VANU_FIELD(7, end, "end"),
                VANU_FIELD(8, isDelete, "is_delete"),
                VANU_FIELD(9, createdAt, "created_at"),
                VANU_FIELD(10, updatedAt, "updated_at"),
                VANU_FIELD(11, groupId, "group_id"),
            },
        .indexes = {"day"},
    };
    return type;
}

} // namespace vanu
