/*
 * Moves records between memory and rows for any described type. The constructor derives the stored
 * columns and the SQL texts once; write() then binds members and read() loads them, both walking
 * m_columns in the order the SQL was built from. That shared order is what ties a value to its
 * column.
 */
#include "store/table.h"

#include <algorithm>
#include <cmath>

namespace vanu {
namespace {

using Role = Field::Role;

template <typename T>
SqlValue sqlValue(const T& value)
{
    return value;
}

SqlValue sqlValue(const QDateTime& moment)
{
    // An invalid moment becomes NULL, and load() skips NULL, which leaves a fresh record's moment
    // invalid again.
    return moment.isValid() ? SqlValue(moment.toMSecsSinceEpoch()) : SqlValue();
}

SqlValue sqlValue(const QStringList& texts)
{
    return texts.isEmpty() ? QStringLiteral("[]") : jsonText(texts);
}

SqlValue sqlValue(const Json&)
{
    // Without this overload the template above would be tried for a Json member.
    throw StoreError("A JSON member cannot be stored");
}

// This must stand below the other overloads, since the call inside finds only those declared
// before it. An optional holding an invalid moment is also written as NULL and comes back empty.
template <typename T>
SqlValue sqlValue(const std::optional<T>& value)
{
    return value ? sqlValue(*value) : SqlValue();
}

template <typename T>
void load(T& target, const Statement& row, int column)
{
    if constexpr (std::is_integral_v<T>) {
        target = static_cast<T>(row.integer(column));
    } else if constexpr (std::is_same_v<T, double>) {
        target = row.real(column);
    } else if constexpr (std::is_same_v<T, QString>) {
        target = row.text(column);
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        if (!row.isNull(column))
            target = QDateTime::fromMSecsSinceEpoch(row.integer(column));
    } else if constexpr (std::is_same_v<T, QStringList>) {
        const QString text = row.text(column);
        if (text == u"[]")
            return;
        // Entries are appended, so the target must start empty; Query::forEach resets its record
        // for each row for this reason.
        for (const Json& entry : parseJson(text).value_or(Json()))
            target << textOf(entry);
    }
}

template <typename T>
void load(std::optional<T>& target, const Statement& row, int column)
{
    if (row.isNull(column))
        target.reset();
    else
        load(target.emplace(), row, column);
}

void appendListed(std::string& list, const std::string& entry)
{
    list += list.empty() ? entry : ", " + entry;
}

} // namespace

std::string quotedName(std::string_view name)
{
    return '`' + std::string(name) + '`';
}

Table::Table(Database& database, const RecordType& type)
    : m_database(database), m_type(type), m_name(quotedName(type.entity.name))
{
    std::string names;
    for (const Field& field : type.fields) {
        if (!field.isStored())
            continue;
        // These pointers lead into type.fields, so the type must outlive the table. find()
        // searches this list, which is why it is filled first.
        m_columns.push_back(&field);
        appendListed(names, quotedName(field.name));
    }
    m_id = find(Role::StoreId) ? find(Role::StoreId) : &require(Role::ProgramId);
    m_replacingKey = find(Role::UniqueReplacing);
    m_idColumn = quotedName(m_id->name);
    m_selectSql = "SELECT " + names + " FROM " + m_name;
    m_upsertSql = upsertSql();
}

// For columns id, name and a revision rev this gives VALUES (?, ?, 1), and on a conflict `name` =
// excluded.`name`, `rev` = `rev` + 1. The revision is thus counted by the database and not taken
// from the record.
std::string Table::upsertSql() const
{
    std::string names;
    std::string values;
    std::string changes;
    for (const Field* field : m_columns) {
        const std::string name = quotedName(field->name);
        const bool isRevision = field->role == Role::Revision;
        appendListed(names, name);
        appendListed(values, isRevision ? "1" : "?");
        if (field != m_id)
            appendListed(changes, name + " = " + (isRevision ? name + " + 1" : "excluded." + name));
    }
    return "INSERT INTO " + m_name + " (" + names + ") VALUES (" + values + ") ON CONFLICT ("
           + m_idColumn + ") DO UPDATE SET " + changes;
}

// Only the id is written back. The revision in memory stays as it was, so markSynced() needs a
// record read after the put.
qint64 Table::put(void* record)
{
    const qint64 id = write(record);
    const FieldPointer member = m_id->locate(record);
    if (qint64* const* plain = std::get_if<qint64*>(&member))
        **plain = id;
    else
        *std::get<std::optional<qint64>*>(member) = id;
    return id;
}

qint64 Table::write(const void* record)
{
    noteChange();
    const SqlValue heldId = valueOf(*m_id, record);
    // No id and id 0 both mean a new record.
    const qint64 id = std::holds_alternative<qint64>(heldId.value) ? get<qint64>(heldId.value) : 0;
    if (!m_replacingKey)
        return upsert(id, record);
    // The upsert resolves conflicts on the id alone, so another row with the same unique key must
    // go first. If row 4 holds key "A" and a new record brings "A", row 4 is deleted and the
    // record gets an id of its own. The transaction keeps row 4 if the insert fails.
    return m_database.transaction([&] {
        const std::string sql = "DELETE FROM " + m_name + " WHERE "
                                + quotedName(m_replacingKey->name) + " = ? AND " + m_idColumn
                                + " <> ?";
        m_database.prepare(sql, {valueOf(*m_replacingKey, record), id}).run();
        return upsert(id, record);
    });
}

qint64 Table::upsert(qint64 id, const void* record)
{
    Statement statement = m_database.prepare(m_upsertSql);
    for (int parameter = 0; const Field* field : m_columns) {
        // The revision has no "?" in the SQL, so it must not use up a parameter number. A new
        // record binds NULL as its id, for which SQLite picks one.
        if (field->role != Role::Revision)
            statement.bind(++parameter,
                           field == m_id && id == 0 ? SqlValue() : valueOf(*field, record));
    }
    statement.run();
    return id != 0 ? id : m_database.lastInsertedId();
}

void Table::read(const Statement& row, void* record) const
{
    for (int column = 0; const Field* field : m_columns)
        std::visit([&](auto* target) { load(*target, row, column++); }, field->locate(record));
}

// The flag is set only if the row still has the revision the record was read with. If it was read
// at 3 and a put has since made it 4, no row matches and the result is false.
bool Table::markSynced(const void* record)
{
    noteChange();
    const Field& revision = require(Role::Revision);
    const std::string sql = "UPDATE " + m_name + " SET " + syncColumn() + " = 1 WHERE " + m_idColumn
                            + " = ? AND " + quotedName(revision.name) + " = ?";
    return m_database.prepare(sql, {valueOf(*m_id, record), valueOf(revision, record)}).run() > 0;
}

std::string Table::syncColumn() const
{
    return quotedName(require(Role::SyncFlag).name);
}

std::string Table::columnOf(FieldPointer member, void* record) const
{
    for (const Field* field : m_columns) {
        // Members are compared by address, so `member` must point into this same `record`.
        if (field->locate(record) == member)
            return quotedName(field->name);
    }
    throw StoreError(QString("%1: query by a member that is not stored").arg(m_type.entity.name));
}

const Field* Table::find(Role role) const
{
    const auto found = std::ranges::find(m_columns, role, &Field::role);
    return found == m_columns.end() ? nullptr : *found;
}

const Field& Table::require(Role role) const
{
    if (const Field* field = find(role))
        return *field;
    throw StoreError(QString("%1 lacks an id, sync flag or revision").arg(m_type.entity.name));
}

SqlValue Table::valueOf(const Field& field, const void* record) const
{
    SqlValue value = std::visit([](const auto* source) { return sqlValue(*source); },
                                field.locate(const_cast<void*>(record)));
    // SQLite would store NaN as NULL and so lose it silently; the write fails instead. Optional
    // numbers are covered too, being unwrapped by now.
    if (const double* real = std::get_if<double>(&value.value); real && !std::isfinite(*real))
        throw StoreError(
            QString("%1: %2 is not a finite number").arg(m_type.entity.name, field.name));
    return value;
}

} // namespace vanu
