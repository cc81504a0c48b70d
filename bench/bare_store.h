// The floor under every figure about the store: SQLite, as durable as the terminal's, with plain
// tables that have no key, index or constraint.
#pragma once

#include "base/json.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <map>

namespace vanu::bench {

class BareStore {
public:
    explicit BareStore(const QString& file);

    /// Makes an empty table with a column for each member of the row.
    void makeTable(const std::string& table, const Json& row);

    /// The rows by table, in one commit.
    void commit(const std::map<std::string, const Json*>& rows);

private:
    SQLite::Database m_database;
    std::map<std::string, SQLite::Statement> m_inserts;
};

/// The last rows of a table in any SQLite file, with all their columns.
[[nodiscard]] Json lastRows(const QString& file, const std::string& table, int count);

} // namespace vanu::bench
