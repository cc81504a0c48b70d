// JSON that keeps key order and tells 20.0 from 20, and strict reading of it.
#pragma once

#include "base/error_report.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace vanu {

using Json = nlohmann::ordered_json;

class JsonError : public Error {
public:
    using Error::Error;
};

/// Nothing when the text is not JSON, holds a NUL, or is nested absurdly deep. It is read where
/// it lies, so a large text costs little more than its value.
[[nodiscard]] std::optional<Json> parseJson(const QByteArray& utf8);
[[nodiscard]] std::optional<Json> parseJson(QStringView text);

/// Hands over the items of some lists one by one, as they are read.
struct JsonListItems {
    /// Members of the outermost object. Their lists are left empty in the value that comes back.
    std::vector<std::string> listKeys;
    /// Takes an item with the key of its list. What it throws ends the reading and reaches the
    /// caller.
    std::function<void(const std::string& listKey, Json item)> take;
    /// Told, if set, that a list has been handed over whole, before anything after it is read, so
    /// that the lists can be stored one after the other, as they stand. It may throw as `take`.
    std::function<void(const std::string& listKey)> ended = {};
};

/// Like `parseJson`, but the named lists are never held whole: a reply of any length costs about
/// one item. Where the outermost object repeats a key, only its last value counts, as in
/// `parseJson`. Items handed over before the text proves not to be JSON stay handed over.
[[nodiscard]] std::optional<Json> parseJson(const QByteArray& utf8, const JsonListItems& items);
[[nodiscard]] std::optional<Json> parseJson(QStringView text, const JsonListItems& items);

/// Compact, as it goes on the wire.
[[nodiscard]] QByteArray jsonBytes(const Json& value);
[[nodiscard]] QString jsonText(const Json& value);

/// The member, or null when it is absent or `object` is no object.
[[nodiscard]] const Json& member(const Json& object, std::string_view key);

/// Any value as text: a text as it stands, everything else in its JSON form ("null", "7", "7.0").
[[nodiscard]] QString textOf(const Json& value);

/// The value when it is of that kind, else nothing. Text is never a number, any number is a
/// double, and only a whole number in range is an integer. T is bool, int, qint64, double or
/// QString.
template <typename T>
[[nodiscard]] std::optional<T> valueAs(const Json& value);

/// Reads the members of one object strictly. A JsonError names the subject and the key.
class JsonReader {
public:
    JsonReader(const Json& object, const char* subject);
    JsonReader(Json&&, const char*) = delete;

    /// Nothing when absent or null; throws when of another kind.
    template <typename T>
    [[nodiscard]] std::optional<T> optional(std::string_view key) const
    {
        const Json& value = (*this)[key];
        std::optional<T> result = valueAs<T>(value);
        if (!result && !value.is_null())
            fail(key, "has the wrong kind of value");
        return result;
    }

    template <typename T>
    [[nodiscard]] T required(std::string_view key) const
    {
        std::optional<T> result = optional<T>(key);
        if (!result)
            fail(key, "is missing");
        return *std::move(result);
    }

    [[nodiscard]] const Json& list(std::string_view key) const;
    [[nodiscard]] const Json& object(std::string_view key) const;
    [[nodiscard]] const Json& operator[](std::string_view key) const;

    [[noreturn]] void fail(std::string_view key, const char* problem) const;

private:
    const Json& m_object;
    const char* m_subject;
};

} // namespace vanu

// Qt's text and std::optional can be written into JSON as they are. Reading is left to valueAs.

template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(vanu::Json& json, const QString& text) { json = text.toStdString(); }
};

template <typename T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(vanu::Json& json, const std::optional<T>& value)
    {
        json = value ? vanu::Json(*value) : vanu::Json();
    }
};
