/*
 * Checks a reply as strictly as its kind demands, then gives a view of its list and time for the
 * sync to act on.
 */
#include "services/backoffice/envelope.h"

namespace vanu {

Envelope Envelope::fromJson(const Json& reply, EnvelopeKind kind)
{
    using enum EnvelopeKind;
    constexpr char timeKey[] = "lastUpdatedTime";
    const JsonReader reader(reply, "The reply");

    if (kind == Strict || kind == UntypedTime)
        std::ignore = reader.required<bool>("status");
    else if (kind != Unchecked)
        std::ignore = reader.optional<bool>("status");

    Envelope envelope;
    const bool listIsOptional = kind == AllOptional || kind == OnlyWithData;
    if (!listIsOptional || !reader["data"].is_null())
        envelope.data = &reader.list("data");

    // AllOptional turns a missing time into "0", so the table's next request starts from 0 again;
    // the last branch leaves it unset, which storeTime refuses.
    if (kind == Strict)
        envelope.lastUpdatedTime = reader.required<QString>(timeKey);
    else if (kind == UntypedTime || kind == Unchecked)
        envelope.lastUpdatedTime = valueAs<QString>(reader[timeKey]);
    else if (kind == AllOptional)
        envelope.lastUpdatedTime = reader.optional<QString>(timeKey).value_or("0");
    else
        envelope.lastUpdatedTime = reader.optional<QString>(timeKey);
    return envelope;
}

} // namespace vanu
