// The SQL table of one record type. Box and Query put the record's C++ type on top of it.
#pragma once

#include "model/record.h"
#include "store/database.h"

namespace vanu {

class Table {
public:
    Table(Database& database, const RecordType& type);

    /// Inserts or replaces, and writes the id back into the record.
    qint64 put(void* record);
    /// Inserts or replaces, and gives the id.
    qint64 write(const void* record);
    /// From a row of `selectSql`.
    void read(const Statement& row, void* record) const;
    bool markSynced(const void* record);

    void noteChange() { ++m_changes; }
    [[nodiscard]] quint64 version() const { return m_changes + m_database.rollbacks(); }

    [[nodiscard]] Database& database() const { return m_database; }
    [[nodiscard]] const std::string& selectSql() const { return m_selectSql; }
    /// Like the column names below, quoted for SQL.
    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] const std::string& idColumn() const { return m_idColumn; }
    [[nodiscard]] std::string syncColumn() const;
    /// The column of a member of the given record.
    [[nodiscard]] std::string columnOf(FieldPointer member, void* record) const;

private:
    [[nodiscard]] const Field* find(Field::Role role) const;
    [[nodiscard]] const Field& require(Field::Role role) const;
    [[nodiscard]] SqlValue valueOf(const Field& field, const void* record) const;
    [[nodiscard]] std::string upsertSql() const;
    qint64 upsert(qint64 id, const void* record);

    Database& m_database;
    const RecordType& m_type;
    std::vector<const Field*> m_columns;
    const Field* m_id = nullptr;
    const Field* m_replacingKey = nullptr;
    std::string m_name;
    std::string m_idColumn;
    std::string m_selectSql;
    std::string m_upsertSql;
    quint64 m_changes = 0;
};

/// A table or column name as SQL wants it.
[[nodiscard]] std::string quotedName(std::string_view name);

} // namespace vanu
