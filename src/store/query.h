// Conditions on the records of one box, all of which must hold. Every value is bound.
#pragma once

#include "model/period.h"
#include "store/table.h"

#include <QStringList>

#include <initializer_list>

namespace vanu {

/// The part of a query that does not depend on the record's type.
class Selection {
public:
    explicit Selection(Table& table) : m_table(table) {}

    [[nodiscard]] qint64 count() const;
    [[nodiscard]] bool exists() const;
    /// Gives the number of records removed.
    int remove() const;

protected:
    void addCondition(const std::string& sql, std::initializer_list<SqlValue> values);
    void addListCondition(const std::string& sqlBeforeList, const Json& list);
    void addFoldedSearch(std::initializer_list<std::string> columns, const QString& part);
    [[nodiscard]] Statement select(int limit) const;

    Table& m_table;
    std::string m_order;

private:
    std::string m_conditions;
    std::vector<SqlValue> m_values;
};

/// `box.query().equal(&OrderObject::ticketId, id).find()`. Texts compare exactly, an absent value
/// meets no comparison, and ties, like results without an order, come by ascending id.
template <typename T>
class Query : public Selection {
public:
    /// A member of T, as in `&T::name`.
    class Column {
    public:
        template <typename Value>
        Column(Value T::* member) : m_member(&(sample().*member))
        {}

    private:
        friend Query;
        FieldPointer m_member;
    };

    using Selection::Selection;

    Query& equal(Column column, const SqlValue& value) { return compare(column, " = ?", value); }
    Query& less(Column column, const SqlValue& value) { return compare(column, " < ?", value); }
    Query& greater(Column column, const SqlValue& value) { return compare(column, " > ?", value); }
    /// Includes both ends.
    Query& between(Column column, const SqlValue& low, const SqlValue& high)
    {
        return where(name(column) + " BETWEEN ? AND ?", {low, high});
    }
    /// For a column of epoch milliseconds.
    Query& within(Column column, const Period& period)
    {
        return between(column, period.start.toMSecsSinceEpoch(), period.end.toMSecsSinceEpoch());
    }

    Query& oneOf(Column column, const QStringList& texts) { return listed(column, " IN", texts); }
    Query& oneOf(Column column, const std::vector<qint64>& numbers)
    {
        return listed(column, " IN", numbers);
    }
    Query& noneOf(Column column, const std::vector<qint64>& numbers)
    {
        return numbers.empty() ? *this : listed(column, " NOT IN", numbers);
    }

    Query& contains(Column column, const QString& part)
    {
        return where("instr(" + name(column) + ", ?) > 0", {part});
    }
    Query& equalIgnoringCase(Column column, const QString& text)
    {
        return where("equals_folded(" + name(column) + ", ?)", {text});
    }
    /// At least one of the columns holds the text, in any case.
    template <typename... Members>
    Query& search(const QString& part, Members... columns)
    {
        addFoldedSearch({name(columns)...}, part);
        return *this;
    }

    /// The sync flag is 0.
    Query& unsynced() { return where(m_table.syncColumn() + " = 0"); }

    /// Any other condition, as SQL of our own with a "?" for each value. Tables are named after
    /// their records and columns after their members.
    Query& where(const std::string& sql, std::initializer_list<SqlValue> values = {})
    {
        addCondition(sql, values);
        return *this;
    }

    Query& orderBy(Column column) { return ordered(column, ", "); }
    Query& orderByDescending(Column column) { return ordered(column, " DESC, "); }

    [[nodiscard]] std::vector<T> find(int limit = -1) const
    {
        std::vector<T> records;
        for (Statement row = select(limit); row.step();)
            m_table.read(row, &records.emplace_back());
        return records;
    }

    /// Hands each record to `each` in turn, in one reused place, for a list too long to hold.
    template <typename Each>
    void forEach(Each each) const
    {
        T record{};
        for (Statement row = select(-1); row.step();) {
            record = T{};
            m_table.read(row, &record);
            each(record);
        }
    }

    [[nodiscard]] std::optional<T> first() const
    {
        std::optional<T> record;
        if (Statement row = select(1); row.step())
            m_table.read(row, &record.emplace());
        return record;
    }

private:
    // A member is told by where it lies in this record.
    static T& sample()
    {
        static T record{};
        return record;
    }

    [[nodiscard]] std::string name(Column column) const
    {
        return m_table.columnOf(column.m_member, &sample());
    }

    Query& compare(Column column, const char* test, const SqlValue& value)
    {
        return where(name(column) + test, {value});
    }

    Query& listed(Column column, const char* test, const Json& list)
    {
        addListCondition(name(column) + test, list);
        return *this;
    }

    Query& ordered(Column column, const char* direction)
    {
        m_order += name(column) + direction;
        return *this;
    }
};

} // namespace vanu
