/*
 * Stores JSON rows through one prepared insert per table. makeTable must run before commit, which
 * looks the insert up by table name and runs it for each row in one transaction. Values bind by
 * position, so rows must iterate their members as the row given to makeTable did. lastRows uses a
 * connection of its own.
 */
#include "bare_store.h"

#include <SQLiteCpp/Transaction.h>

namespace vanu::bench {
namespace {

void insert(SQLite::Statement& statement, const Json& row)
{
    for (int parameter = 1; const Json& value : row) {
        // Strings are bound by pointer, so the row must outlive exec. What is neither string nor
        // number, a boolean included, becomes NULL.
        if (value.is_string())
            statement.bindNoCopy(parameter++, value.get_ref<const std::string&>());
        else if (value.is_number_float())
            statement.bind(parameter++, value.get<double>());
        else if (value.is_number())
            statement.bind(parameter++, value.get<std::int64_t>());
        else
            statement.bind(parameter++);
    }
    statement.exec();
    statement.reset();
    // Drops the pointers into the row's strings, which reset alone keeps.
    statement.clearBindings();
}

Json valueOf(const SQLite::Column& column)
{
    if (column.isInteger())
        return column.getInt64();
    if (column.isFloat())
        return column.getDouble();
    return column.isNull() ? Json() : Json(column.getString());
}

} // namespace

BareStore::BareStore(const QString& file)
    : m_database(file.toStdString(),
                 SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX)
{
    m_database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

void BareStore::makeTable(const std::string& table, const Json& row)
{
    std::string columns;
    std::string parameters;
    for (const auto& [name, value] : row.items()) {
        columns += (columns.empty() ? "`" : ", `") + name + '`';
        parameters += parameters.empty() ? "?" : ", ?";
    }
    // try_emplace leaves an existing entry alone, so without this a remade table would keep its
    // old insert.
    m_inserts.erase(table);
    m_database.exec("DROP TABLE IF EXISTS " + table);
    m_database.exec("CREATE TABLE " + table + " (" + columns + ')');
    m_inserts.try_emplace(table, m_database,
                          "INSERT INTO " + table + " VALUES (" + parameters + ')');
}

void BareStore::commit(const std::map<std::string, const Json*>& rows)
{
    // Rolls everything back if an insert throws before the commit below.
    SQLite::Transaction transaction(m_database);
    for (const auto& [table, list] : rows) {
        SQLite::Statement& statement = m_inserts.at(table);
        for (const Json& row : *list)
            insert(statement, row);
    }
    transaction.commit();
}

Json lastRows(const QString& file, const std::string& table, int count)
{
    const SQLite::Database database(file.toStdString());
    // Newest first, by rowid; a negative count lifts the limit.
    SQLite::Statement query(database, "SELECT * FROM " + table + " ORDER BY rowid DESC LIMIT ?");
    query.bind(1, count);
    Json rows = Json::array();
    while (query.executeStep()) {
        Json& row = rows.emplace_back();
        for (int column = 0; column < query.getColumnCount(); ++column)
            row[query.getColumnName(column)] = valueOf(query.getColumn(column));
    }
    return rows;
}

} // namespace vanu::bench
