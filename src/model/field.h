// One row of a record's field table: a member with its column and its JSON rules.
#pragma once

#include "base/json.h"

#include <QDateTime>
#include <QStringList>

#include <optional>
#include <variant>

/// A row for a member of `Record`, whose name is also the column's. Without a key the member is in
/// no JSON form.
#define VANU_FIELD(property, member, ...)                                                          \
    ::vanu::Field(property, #member, static_cast<decltype(Record::member)*>(nullptr),              \
                  &::vanu::locateMember<Record, &Record::member> __VA_OPT__(, ) __VA_ARGS__)

namespace vanu {

/// The kinds of member that a record may have. A `Json` member cannot be stored.
using FieldPointer =
    std::variant<bool*, int*, qint64*, double*, QString*, QDateTime*, QStringList*, Json*,
                 std::optional<bool>*, std::optional<int>*, std::optional<qint64>*,
                 std::optional<double>*, std::optional<QString>*, std::optional<QDateTime>*>;

template <typename Record, auto member>
FieldPointer locateMember(void* record)
{
    return &(static_cast<Record*>(record)->*member);
}

/// In place of a property id: the member lives in memory only.
inline constexpr int notStored = -1;
/// In place of a property id: a column outside the numbering (side-store ids, revisions).
inline constexpr int unnumbered = -2;

/// Unless the row says otherwise, a plain member is required in JSON, and an optional one is
/// absent when its key is missing or null.
struct Field {
    enum class Role { Plain, StoreId, ProgramId, Unique, UniqueReplacing, SyncFlag, Revision };
    struct IndexId {
        qint64 id = 0;
        qint64 uid = 0;
    };
    using Locate = FieldPointer (*)(void* record);
    /// Turns one JSON value into another. A missing key arrives as null.
    using Conversion = Json (*)(const Json&);

    Field(int property, const char* name, FieldPointer kind, Locate locate,
          const char* key = nullptr)
        : property(property), name(name), kind(kind), locate(locate), key(key)
    {}

    /// The value for a key that is missing or null.
    Field&& orElse(Json value) &&;
    /// The key must hold a value although the member is optional.
    Field&& required() &&;
    /// Reading leaves the member as the struct initialises it.
    Field&& notRead() &&;
    Field&& notWritten() &&;
    /// Reading tries this key first.
    Field&& preferring(const char* otherKey) &&;
    /// Runs on the received value, before the strict reading.
    Field&& readAs(Conversion conversion) &&;
    /// Runs on the member's plain JSON form.
    Field&& writtenAs(Conversion conversion) &&;

    /// The record's id, which only the store gives. 0 means not stored yet.
    Field&& storeId() &&;
    /// The record's id, which it may bring along. For 0 the store gives one.
    Field&& programId() &&;
    /// A put fails when another record holds the value.
    Field&& unique(IndexId id) &&;
    /// A put removes the other record that holds the value.
    Field&& uniqueReplacing(IndexId id) &&;
    /// 0 while the record has yet to go up to the back office.
    Field&& syncFlag() &&;
    /// A `qint64` that the store raises at every put, whatever the record holds.
    Field&& revision() &&;

    [[nodiscard]] bool isStored() const { return property != notStored; }
    [[nodiscard]] bool isId() const { return role == Role::StoreId || role == Role::ProgramId; }

    int property;
    const char* name;
    /// A null pointer to the member's type.
    FieldPointer kind;
    Locate locate;
    const char* key;
    const char* preferredKey = nullptr;
    Json fallback;
    bool isRequired = false;
    bool isRead = true;
    bool isWritten = true;
    Conversion reading = nullptr;
    Conversion writing = nullptr;
    Role role = Role::Plain;
    IndexId index;
};

/// Conversions that several records share.
namespace conversion {

/// What a conversion gives for a value that must fail the reading.
[[nodiscard]] Json unreadable();
/// Any value to its JSON text; null to the text "null".
[[nodiscard]] Json encodedText(const Json& value);
/// A JSON text to its value; anything else to null.
[[nodiscard]] Json decodedText(const Json& text);
/// An ISO 8601 text to epoch milliseconds.
[[nodiscard]] Json epochOfDateText(const Json& text);

} // namespace conversion

} // namespace vanu
