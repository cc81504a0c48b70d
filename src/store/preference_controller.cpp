#include "store/preference_controller.h"

#include "base/error_report.h"
#include "base/number_text.h"
#include "store/pref_keys.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <map>

namespace vanu {
namespace {

PreferenceController* openController = nullptr;

const QStringList& secretKeys()
{
    static const QStringList keys{prefs::token.key, prefs::cardServiceKey.key};
    return keys;
}

std::optional<QString> textIn(const std::optional<PrefValue>& value)
{
    const auto* text = value ? std::get_if<QString>(&*value) : nullptr;
    return text ? std::optional(*text) : std::nullopt;
}

void validate(const PrefChange& change)
{
    if (change.key == prefs::staffId.key && change.value
        && !parseInt64(textIn(change.value).value_or(""))) {
        throw Error("A staff id must be a whole number");
    }
}

/// A row holds its value in the column of its kind.
enum Column { KeyColumn, TextColumn, FlagColumn, NumberColumn };

PrefValue readValue(const SQLite::Statement& row)
{
    if (!row.isColumnNull(FlagColumn))
        return row.getColumn(FlagColumn).getInt() != 0;
    if (!row.isColumnNull(NumberColumn))
        return qint64(row.getColumn(NumberColumn).getInt64());
    return QString::fromStdString(row.getColumn(TextColumn).getString());
}

void bindValue(SQLite::Statement& statement, const PrefValue& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        statement.bind(TextColumn + 1, text->toStdString());
    else if (const auto* flag = std::get_if<bool>(&value))
        statement.bind(FlagColumn + 1, int(*flag));
    else
        statement.bind(NumberColumn + 1, std::int64_t(std::get<qint64>(value)));
}

} // namespace

PreferenceController::PreferenceController(const Folders& folders) : m_secrets(folders)
{
    const QString path = folders.applicationSupport + "/preferences.db";
    m_database = std::make_unique<SQLite::Database>(path.toStdString(),
                                                    SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    m_database->exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
    m_database->exec("CREATE TABLE IF NOT EXISTS Preference (key TEXT PRIMARY KEY, text TEXT, "
                     "flag INTEGER, number INTEGER) WITHOUT ROWID");
    SQLite::Statement rows(*m_database, "SELECT key, text, flag, number FROM Preference");
    while (rows.executeStep())
        m_values.insert(QString::fromStdString(rows.getColumn(KeyColumn).getString()),
                        readValue(rows));
    openController = this;
}

PreferenceController::~PreferenceController()
{
    if (openController == this)
        openController = nullptr;
}

Task<> PreferenceController::loadSecrets()
{
    return m_secrets.load(secretKeys());
}

bool PreferenceController::isOpen()
{
    return openController != nullptr;
}

PreferenceController& PreferenceController::current()
{
    if (!openController)
        throw Error("The preferences are not open");
    return *openController;
}

std::optional<PrefValue> PreferenceController::value(const QString& key) const
{
    if (secretKeys().contains(key))
        return m_secrets.value(key);
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::nullopt : std::optional(*found);
}

QStringList PreferenceController::keys() const
{
    QStringList keys = m_values.keys();
    for (const QString& key : secretKeys()) {
        if (m_secrets.value(key))
            keys << key;
    }
    keys.sort();
    return keys;
}

void PreferenceController::apply(const std::vector<PrefChange>& changes)
{
    std::map<QString, const PrefChange*> pending;
    for (const PrefChange& change : changes) {
        validate(change);
        pending[change.key] = &change;
    }
    std::erase_if(pending,
                  [&](const auto& entry) { return value(entry.first) == entry.second->value; });
    if (pending.empty())
        return;

    SQLite::Transaction transaction(*m_database);
    for (const auto& [key, change] : pending)
        save(*change);
    transaction.commit();

    for (const auto& [key, change] : pending) {
        if (change->value && !secretKeys().contains(key))
            m_values.insert(key, *change->value);
        else
            m_values.remove(key);
    }
    for (const auto& [key, change] : pending)
        emit changed(key);
}

void PreferenceController::save(const PrefChange& change)
{
    if (secretKeys().contains(change.key)) {
        m_secrets.set(change.key, textIn(change.value));
        return;
    }
    SQLite::Statement statement(*m_database, change.value
                                                 ? "REPLACE INTO Preference VALUES (?, ?, ?, ?)"
                                                 : "DELETE FROM Preference WHERE key = ?");
    statement.bind(KeyColumn + 1, change.key.toStdString());
    if (change.value)
        bindValue(statement, *change.value);
    statement.exec();
}

} // namespace vanu
