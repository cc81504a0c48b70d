#include "base/json.h"

#include <utility>

namespace vanu {
namespace {

template <typename Integer, typename Stored>
std::optional<Integer> narrowed(const Json& value)
{
    const auto number = value.get<Stored>();
    return std::in_range<Integer>(number) ? std::optional(static_cast<Integer>(number))
                                          : std::nullopt;
}

} // namespace

QByteArray jsonBytes(const Json& value)
{
    return QByteArray::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QString jsonText(const Json& value)
{
    return QString::fromUtf8(jsonBytes(value));
}

const Json& member(const Json& object, std::string_view key)
{
    static const Json null;
    if (object.is_object()) {
        for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
            if (name == key)
                return value;
        }
    }
    return null;
}

QString textOf(const Json& value)
{
    return value.is_string() ? *valueAs<QString>(value) : jsonText(value);
}

template <typename T>
std::optional<T> valueAs(const Json& value)
{
    if constexpr (std::is_same_v<T, QString>) {
        if (value.is_string())
            return QString::fromStdString(value.get_ref<const std::string&>());
    } else if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean())
            return value.get<bool>();
    } else if constexpr (std::is_same_v<T, double>) {
        if (value.is_number())
            return value.get<double>();
    } else {
        if (value.is_number_unsigned())
            return narrowed<T, std::uint64_t>(value);
        if (value.is_number_integer())
            return narrowed<T, std::int64_t>(value);
    }
    return std::nullopt;
}

template std::optional<bool> valueAs(const Json&);
template std::optional<int> valueAs(const Json&);
template std::optional<qint64> valueAs(const Json&);
template std::optional<double> valueAs(const Json&);
template std::optional<QString> valueAs(const Json&);

JsonReader::JsonReader(const Json& object, const char* subject)
    : m_object(object), m_subject(subject)
{
    if (!object.is_object())
        throw JsonError(QString("%1: not a JSON object").arg(subject));
}

const Json& JsonReader::list(std::string_view key) const
{
    const Json& value = (*this)[key];
    if (!value.is_array())
        fail(key, "is not a list");
    return value;
}

const Json& JsonReader::object(std::string_view key) const
{
    const Json& value = (*this)[key];
    if (!value.is_object())
        fail(key, "is not an object");
    return value;
}

const Json& JsonReader::operator[](std::string_view key) const
{
    return member(m_object, key);
}

void JsonReader::fail(std::string_view key, const char* problem) const
{
    throw JsonError(
        QString("%1: \"%2\" %3").arg(m_subject, QString::fromUtf8(QByteArrayView(key)), problem));
}

} // namespace vanu
