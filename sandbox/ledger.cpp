/*
 * Keeps the tables in memory as the result of a list of changes, each of which is also a line in
 * the journal. Every change goes through `record` to `apply`, and the constructor replays the
 * journal through the same `apply`, so a restart rebuilds the same rows and stamps. Reads go by
 * those stamps, which grow with each put or seed.
 */
#include "sandbox/ledger.h"

#include "base/number_text.h"

namespace vanu::sandbox {
namespace {

QString keyOf(const QString& table, const Json& row)
{
    const TableInfo& info = tableInfo(table);
    const Json& key = member(row, info.key);
    if (key.is_null())
        throw Error(QString("A row of %1 has no \"%2\"").arg(table, info.key));
    // A table with an owner key is unique per owner only: owner 3 and key 7 give "3/7".
    return info.ownerKey ? textOf(member(row, info.ownerKey)) + '/' + textOf(key) : textOf(key);
}

} // namespace

Ledger::Ledger(const QString& journalPath) : m_journal(journalPath)
{
    // Creates every table up front, since `tableNamed` looks them up with `at`, which throws for a
    // missing one.
    for (const TableInfo& table : allTables())
        m_tables.try_emplace(table.name);
    m_journal.forEach([this](const Json& change) { apply(change); });
}

void Ledger::put(const QString& table, const Json& row)
{
    record({{"table", table}, {"put", row}});
}

void Ledger::clear(const QString& table)
{
    record({{"table", tableInfo(table).name}, {"clear", true}});
}

void Ledger::receive(const QString& table, const Json& given)
{
    record({{"table", table}, {"received", given}});
}

void Ledger::seed(const QString& table, const Json& row)
{
    const Row* known = rowLike(table, row);
    // Seeding the same row again records nothing, so the journal does not grow at each start and
    // later edits stand.
    if (!known || known->seeded != row)
        record({{"table", table}, {"seed", row}});
}

Json Ledger::rows(const QString& table, Stamp changedAfter) const
{
    Json found = Json::array();
    for (const Row& row : tableNamed(table).rows) {
        if (row.stamp > changedAfter)
            found.push_back(row.members);
    }
    return found;
}

std::size_t Ledger::count(const QString& table) const
{
    return tableNamed(table).rows.size();
}

Json Ledger::find(const QString& table, std::string_view key, const Json& value) const
{
    for (const Row& row : tableNamed(table).rows) {
        if (member(row.members, key) == value)
            return row.members;
    }
    return {};
}

Json Ledger::stored(const QString& table, const Json& row) const
{
    const Row* known = rowLike(table, row);
    return known ? known->members : Json();
}

const Json& Ledger::received(const QString& table) const
{
    return tableNamed(table).received;
}

Json Ledger::settings(const QString& table, Stamp changedAfter) const
{
    Json values = Json::object();
    for (const Json& row : rows(table, changedAfter))
        values[textOf(member(row, "key")).toStdString()] = member(row, "value");
    return values;
}

Ledger::Stamp Ledger::readStamp(const QString& text) const
{
    const Stamp stamp = parseInt64(text).value_or(0);
    // A stamp beyond the latest cannot come from this ledger's state: with the latest at 40, "57"
    // gives 0 and "35" gives 35. Unreadable text gives 0 too.
    return stamp <= m_latest ? stamp : 0;
}

void Ledger::record(const Json& change)
{
    // Applied first, so a row without its key throws before it reaches the journal, where it would
    // fail every replay.
    apply(change);
    m_journal.append(change);
}

void Ledger::apply(const Json& change)
{
    const QString name = textOf(member(change, "table"));
    if (change.contains("clear")) {
        m_tables[name] = {};
        return;
    }
    if (const Json& received = member(change, "received"); !received.is_null()) {
        m_tables[name].received.push_back(received);
        return;
    }

    const bool isSeed = change.contains("seed");
    const Json& given = member(change, isSeed ? "seed" : "put");
    const QString key = keyOf(name, given);
    Table& table = m_tables[name];
    // Positions are indexes into `rows`; they stay valid because rows are never removed singly.
    const auto [position, isNew] = table.positions.try_emplace(key, table.rows.size());
    Row& row = isNew ? table.rows.emplace_back() : table.rows[position->second];
    if (isNew) {
        row.members = given;
    } else {
        for (const auto& [field, value] : given.items()) {
            // A seed changes only members that differ from the last seed. After seed price 3 and
            // put price 4, a seed with price 3 leaves 4, and one with price 5 sets 5.
            if (!isSeed || member(row.seeded, field) != value)
                row.members[field] = value;
        }
    }
    if (isSeed)
        row.seeded = given;
    row.stamp = ++m_latest;
}

const Ledger::Table& Ledger::tableNamed(const QString& name) const
{
    return m_tables.at(tableInfo(name).name);
}

// The pointer holds only until the next change, which may move the rows.
const Ledger::Row* Ledger::rowLike(const QString& table, const Json& row) const
{
    const Table& rows = tableNamed(table);
    const auto position = rows.positions.find(keyOf(table, row));
    return position == rows.positions.end() ? nullptr : &rows.rows[position->second];
}

} // namespace vanu::sandbox
