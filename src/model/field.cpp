/*
 * Builds the rows of the field tables by chained calls, and holds the JSON conversions that rows
 * share. Each setter changes the temporary row and hands the same object on, so a chain must end
 * in a copy or move within its own expression; a reference kept to it would dangle.
 */
#include "model/field.h"

#include "base/iso_date.h"

namespace vanu {

Field&& Field::orElse(Json value) &&
{
    fallback = std::move(value);
    return std::move(*this);
}

Field&& Field::required() &&
{
    isRequired = true;
    return std::move(*this);
}

Field&& Field::notRead() &&
{
    isRead = false;
    return std::move(*this);
}

Field&& Field::notWritten() &&
{
    isWritten = false;
    return std::move(*this);
}

Field&& Field::preferring(const char* otherKey) &&
{
    preferredKey = otherKey;
    return std::move(*this);
}

Field&& Field::readAs(Conversion conversion) &&
{
    reading = conversion;
    return std::move(*this);
}

Field&& Field::writtenAs(Conversion conversion) &&
{
    writing = conversion;
    return std::move(*this);
}

Field&& Field::storeId() &&
{
    role = Role::StoreId;
    return std::move(*this);
}

Field&& Field::programId() &&
{
    role = Role::ProgramId;
    return std::move(*this);
}

// A row has one `role`, so a later role call in the chain replaces this one.
Field&& Field::unique(IndexId id) &&
{
    role = Role::Unique;
    index = id;
    return std::move(*this);
}

Field&& Field::uniqueReplacing(IndexId id) &&
{
    role = Role::UniqueReplacing;
    index = id;
    return std::move(*this);
}

Field&& Field::syncFlag() &&
{
    role = Role::SyncFlag;
    return std::move(*this);
}

Field&& Field::revision() &&
{
    role = Role::Revision;
    return std::move(*this);
}

// A discarded value is distinct from null, which lets a conversion tell a bad value from a missing
// key.
Json conversion::unreadable()
{
    return Json(Json::value_t::discarded);
}

Json conversion::encodedText(const Json& value)
{
    return jsonText(value);
}

Json conversion::decodedText(const Json& text)
{
    return parseJson(valueAs<QString>(text).value_or(QString())).value_or(Json());
}

Json conversion::epochOfDateText(const Json& text)
{
    // Null stays null, so a missing date is not turned into an unreadable one.
    // `1970-01-01T00:00:01Z` gives 1000.
    if (text.is_null())
        return {};
    const std::optional<QDateTime> moment =
        parseIsoDate(valueAs<QString>(text).value_or(QString()));
    return moment ? Json(moment->toMSecsSinceEpoch()) : unreadable();
}

} // namespace vanu
