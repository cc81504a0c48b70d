/*
 * Answers reads from a map filled once from SQLite, while a change goes to disk first and enters
 * the map after the commit. The keys in secretKeys() take another path: value(), keys() and save()
 * send them to m_secrets instead of the map and the table. The controller built last is the one
 * that current() hands out.
 */
#include "store/preference_controller.h"

#include "base/error_report.h"
#include "base/number_text.h"
#include "store/pref_keys.h"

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

// save() fills one column beside the key and leaves the others NULL, so the first column that is
// not NULL tells the kind. Text comes last, as the fallback.
PrefValue readValue(const Statement& row)
{
    if (!row.isNull(FlagColumn))
        return row.integer(FlagColumn) != 0;
    if (!row.isNull(NumberColumn))
        return row.integer(NumberColumn);
    return row.text(TextColumn);
}

template <typename Kind>
SqlValue columnFor(const PrefValue& value)
{
    const auto* held = std::get_if<Kind>(&value);
    return held ? SqlValue(*held) : SqlValue();
}

} // namespace

PreferenceController::PreferenceController(const Folders& folders)
    : m_secrets(folders), m_database(folders.applicationSupport + "/preferences.sqlite")
{
    // The column order must match the Column enum, since rows are read by position and written
    // without column names.
    m_database.execute("CREATE TABLE IF NOT EXISTS Preference (key TEXT PRIMARY KEY, text TEXT, "
                       "flag INTEGER, number INTEGER) WITHOUT ROWID");
    for (Statement row = m_database.prepare("SELECT * FROM Preference"); row.step();)
        m_values.insert(row.text(KeyColumn), readValue(row));
    openController = this;
}

PreferenceController::~PreferenceController()
{
    // If a second controller was built meanwhile, it stays the open one when the first goes.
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

// Every change is validated before the first is saved, so one bad staff id stops the whole batch.
void PreferenceController::apply(const std::vector<PrefChange>& changes, bool waitForDisk)
{
    std::map<QString, const PrefChange*> pending;
    for (const PrefChange& change : changes) {
        validate(change);
        // A later change to the same key wins: with A=1 and then A=2, only A=2 is saved.
        pending[change.key] = &change;
    }
    // A change to the value already held is dropped, so it causes neither a write nor a signal.
    std::erase_if(pending,
                  [&](const auto& entry) { return value(entry.first) == entry.second->value; });
    if (pending.empty())
        return;

    const auto write = [&] {
        for (const auto& [key, change] : pending)
            save(*change);
    };
    if (waitForDisk)
        m_database.transaction(write);
    else
        m_database.transactionWithoutFlush(write);

    // Reached only once the transaction has returned; if it throws, the map still holds the old
    // values. Secrets fall to the else branch and so stay out of it.
    for (const auto& [key, change] : pending) {
        if (change->value && !secretKeys().contains(key))
            m_values.insert(key, *change->value);
        else
            m_values.remove(key);
    }
    // A loop of its own, so that a slot reading another key of the batch already finds its new
    // value.
    for (const auto& [key, change] : pending)
        emit changed(key);
}

void PreferenceController::save(const PrefChange& change)
{
    if (secretKeys().contains(change.key)) {
        m_secrets.set(change.key, textIn(change.value));
    } else if (const std::optional<PrefValue>& value = change.value) {
        // The number 7 becomes (key, NULL, NULL, 7).
        const std::vector<SqlValue> row{change.key, columnFor<QString>(*value),
                                        columnFor<bool>(*value), columnFor<qint64>(*value)};
        m_database.prepare("REPLACE INTO Preference VALUES (?, ?, ?, ?)", row).run();
    } else {
        m_database.prepare("DELETE FROM Preference WHERE key = ?", {change.key}).run();
    }
}

} // namespace vanu
