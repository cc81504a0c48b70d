// The stored records of one type. A box is a handle, cheap to take and to copy.
#pragma once

#include "store/query.h"

namespace vanu {

template <typename T>
class Box {
public:
    explicit Box(Table& table) : m_table(table) {}

    [[nodiscard]] Query<T> query() const { return Query<T>(m_table); }
    [[nodiscard]] std::optional<T> get(qint64 id) const { return withId(id).first(); }
    /// By ascending id.
    [[nodiscard]] std::vector<T> all() const { return query().find(); }
    /// The record with the lowest id among those whose member has the value.
    [[nodiscard]] std::optional<T> findBy(typename Query<T>::Column column,
                                          const SqlValue& value) const
    {
        return query().equal(column, value).first();
    }

    /// Replaces the record with that id, or adds one. A record without an id gets the next free
    /// one, which is given back, and written into the record where it can be.
    qint64 put(T& record) const { return m_table.put(&record); }
    qint64 put(const T& record) const { return m_table.write(&record); }

    /// In one transaction.
    void putAll(const std::vector<T>& records) const
    {
        m_table.database().transaction([&] {
            for (const T& record : records)
                put(record);
        });
    }

    bool remove(qint64 id) const { return withId(id).remove() > 0; }
    void removeAll() const { query().remove(); }

    /// Sets the sync flag, and nothing else, unless the record has been put again since this copy
    /// was read.
    bool markSynced(const T& sent) const { return m_table.markSynced(&sent); }

    /// Grows whenever the box may have changed, for those who keep its records in memory.
    [[nodiscard]] quint64 version() const { return m_table.version(); }

private:
    [[nodiscard]] Query<T> withId(qint64 id) const
    {
        Query<T> found = query();
        found.where(m_table.idColumn() + " = ?", {id});
        return found;
    }

    Table& m_table;
};

} // namespace vanu
