/*
 * Collects condition text and bound values side by side, then completes them into one statement.
 * Values must be added in the order of their "?" marks.
 */
#include "store/query.h"

namespace vanu {

qint64 Selection::count() const
{
    Statement row = m_table.database().prepare(
        "SELECT count(*) FROM " + m_table.name() + m_conditions, m_values);
    return row.step() ? row.integer(0) : 0;
}

bool Selection::exists() const
{
    return m_table.database()
        .prepare("SELECT 1 FROM " + m_table.name() + m_conditions, m_values)
        .step();
}

int Selection::remove() const
{
    m_table.noteChange();
    return m_table.database()
        .prepare("DELETE FROM " + m_table.name() + m_conditions, m_values)
        .run();
}

void Selection::addCondition(const std::string& sql, std::initializer_list<SqlValue> values)
{
    // The brackets keep an OR inside its own condition: two calls give " WHERE (a = ?) AND (b <
    // ?)".
    m_conditions += (m_conditions.empty() ? " WHERE (" : " AND (") + sql + ')';
    m_values.insert(m_values.end(), values);
}

// The list is bound as one value, so that one cached statement serves lists of every length.
void Selection::addListCondition(const std::string& sqlBeforeList, const Json& list)
{
    addCondition(sqlBeforeList + " (SELECT value FROM json_each(?))", {jsonText(list)});
}

void Selection::addFoldedSearch(std::initializer_list<std::string> columns, const QString& part)
{
    std::string sql;
    for (const std::string& column : columns) {
        sql += (sql.empty() ? "contains_folded(" : " OR contains_folded(") + column + ", ?)";
        // The text is bound once per column, ahead of addCondition, which therefore gets no
        // values.
        m_values.emplace_back(part);
    }
    addCondition(sql, {});
}

Statement Selection::select(int limit) const
{
    // m_order is empty or ends in ", ", so the id column can follow directly and settles ties.
    std::string sql =
        m_table.selectSql() + m_conditions + " ORDER BY " + m_order + m_table.idColumn();
    if (limit >= 0)
        sql += " LIMIT " + std::to_string(limit);
    return m_table.database().prepare(sql, m_values);
}

} // namespace vanu
