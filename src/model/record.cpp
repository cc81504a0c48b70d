#include "model/record.h"

#include "base/iso_date.h"

#include <algorithm>

namespace vanu {
namespace {

// Each `assign` is false when the value is of the wrong kind.

template <typename T>
bool assign(T& target, const Json& value)
{
    std::optional<T> result = valueAs<T>(value);
    if (!result)
        return false;
    target = *std::move(result);
    return true;
}

bool assign(QDateTime& target, const Json& value)
{
    target = parseIsoDate(valueAs<QString>(value).value_or(QString())).value_or(QDateTime());
    return target.isValid();
}

bool assign(QStringList& target, const Json& value)
{
    return value.is_array() && std::all_of(value.begin(), value.end(), [&](const Json& entry) {
               return assign(target.emplace_back(), entry);
           });
}

bool assign(Json& target, const Json& value)
{
    target = value;
    return true;
}

template <typename T>
bool assign(std::optional<T>& target, const Json& value)
{
    if (!value.is_null())
        return assign(target.emplace(), value);
    target.reset();
    return true;
}

template <typename T>
Json plainForm(const T& value)
{
    return Json(value);
}

Json plainForm(const QDateTime& moment)
{
    return moment.isValid() ? Json(isoDateText(moment)) : Json();
}

template <typename T>
Json plainForm(const std::optional<T>& value)
{
    return value ? plainForm(*value) : Json();
}

void readField(const JsonReader& reader, const Field& field, void* record)
{
    const char* key = field.preferredKey && !reader[field.preferredKey].is_null()
                          ? field.preferredKey
                          : field.key;
    const Json* value = &reader[key];
    Json converted;
    if (field.reading) {
        converted = field.reading(*value);
        value = &converted;
    }
    if (value->is_null())
        value = &field.fallback;

    const bool fits =
        std::visit([&](auto* target) { return assign(*target, *value); }, field.locate(record));
    if (value->is_null() && (field.isRequired || !fits))
        reader.fail(key, "is missing");
    if (!fits)
        reader.fail(key, "has the wrong kind of value");
}

} // namespace

void RecordType::read(const Json& object, void* record) const
{
    const JsonReader reader(object, entity.name);
    for (const Field& field : fields) {
        if (field.key && field.isRead)
            readField(reader, field, record);
    }
}

Json RecordType::write(const void* record) const
{
    Json object = Json::object();
    auto& members = object.get_ref<Json::object_t&>();
    members.reserve(fields.size());
    for (const Field& field : fields) {
        if (!field.key || !field.isWritten)
            continue;
        Json value = std::visit([](const auto* source) { return plainForm(*source); },
                                field.locate(const_cast<void*>(record)));
        members.emplace_back(field.key, field.writing ? field.writing(value) : std::move(value));
    }
    return object;
}

} // namespace vanu
