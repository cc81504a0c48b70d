// A record is a plain struct with a static `recordType()`: one field table, from which its JSON
// forms and its table in the store are both derived.
#pragma once

#include "model/field.h"

#include <concepts>
#include <vector>

namespace vanu {

/// The numbers are part of the stored format and never change.
struct Entity {
    const char* name = nullptr;
    qint64 id = 0;
    qint64 uid = 0;
    int lastPropertyId = 0;
    qint64 lastPropertyUid = 0;
};

struct RecordType {
    Entity entity;
    /// In the order of the JSON form.
    std::vector<Field> fields;
    /// The column list of each index that queries need, such as "ticketStatus, payAt". Unique
    /// fields and the sync flag have theirs already.
    std::vector<const char*> indexes;

    /// Throws a JsonError that names the record type and the key.
    void read(const Json& object, void* record) const;
    [[nodiscard]] Json write(const void* record) const;
};

template <typename T>
concept DescribedRecord = requires {
    { T::recordType() } -> std::same_as<const RecordType&>;
};

/// Strict: throws a JsonError that names the record type and the key.
template <DescribedRecord T>
[[nodiscard]] T fromJson(const Json& object)
{
    T record{};
    T::recordType().read(object, &record);
    return record;
}

/// One bad record fails the whole list.
template <DescribedRecord T>
[[nodiscard]] std::vector<T> listFromJson(const Json& list)
{
    if (!list.is_array())
        throw JsonError(QString("%1: not a list").arg(T::recordType().entity.name));
    std::vector<T> records;
    records.reserve(list.size());
    for (const Json& object : list)
        T::recordType().read(object, &records.emplace_back());
    return records;
}

template <DescribedRecord T>
[[nodiscard]] Json toJson(const T& record)
{
    return T::recordType().write(&record);
}

template <DescribedRecord T>
[[nodiscard]] Json toJson(const std::vector<T>& records)
{
    Json list = Json::array();
    for (const T& record : records)
        list.push_back(toJson(record));
    return list;
}

} // namespace vanu
