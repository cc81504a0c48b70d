#include "data/edit_stamp.h"

#include "base/number_text.h"
#include "base/random.h"
#include "model/tickets_object.h"
#include "store/database.h"
#include "store/pref_keys.h"

namespace vanu {

Author Author::current()
{
    const auto idUnder = [](TextPref key) { return parseInt64(Pref::get(key, "1")).value_or(1); };
    return {.terminalId = idUnder(prefs::terminalId),
            .userId = idUnder(prefs::userId),
            .staffId = idUnder(prefs::staffId)};
}

QString newTransId()
{
    return QString::number(Clock::uniqueMs()) + QString::number(randomBelow(999));
}

QString newRecordKey(qint64 terminalId)
{
    return QString::number(terminalId) + QString::number(Clock::uniqueMs());
}

qint64 newestStoredKeyMs(Database& database)
{
    struct Keyed {
        const char* table;
        const char* key;
        const char* letters = "";
        /// A table of a few rows a shift, made here alone, has no index of its keys: its rows
        /// written last hold the newest.
        bool indexed = true;
    };
    static constexpr Keyed keyed[] = {
        {"TicketsObject", "ticketId"},       {"TicketsObject", "ticketId", kioskTicketPrefix},
        {"OrderObject", "orderId"},          {"PaymentRecordObject", "recordId"},
        {"MoneyAttemptObject", "attemptId"}, {"DrawerObject", "drawerId", "", false},
        {"CustomerObject", "customerId"}};
    constexpr int rowsRead = 500;
    constexpr int timeDigits = 13;
    // A key from elsewhere that happens to read as a far future would hold every id hostage.
    const qint64 latest =
        Clock::nowMs() + std::chrono::milliseconds(std::chrono::days(366)).count();
    qint64 newest = 0;
    // The time that follows `terminal` in `key`, past the letters that a ticket's key may carry.
    const auto consider = [&](const QString& key, const QString& terminal) {
        qsizetype digitsFrom = 0;
        while (digitsFrom < key.size() && !key[digitsFrom].isDigit())
            ++digitsFrom;
        if (QStringView(key).mid(digitsFrom).startsWith(terminal) == false)
            return false;
        bool isNumber = false;
        const qint64 ms = key.mid(digitsFrom + terminal.size(), timeDigits).toLongLong(&isNumber);
        if (!isNumber || key.size() < digitsFrom + terminal.size() + timeDigits || ms > latest)
            return false;
        newest = std::max(newest, ms);
        return true;
    };
    const QString own = QString::number(Author::current().terminalId);
    for (const Keyed& table : keyed) {
        // This terminal's newest key of the table, by the key's own index: however many copies
        // from other terminals came after it, and whatever the clock said when it was made.
        if (table.indexed) {
            const QString from = table.letters + own;
            const std::string sql = std::string("SELECT ") + table.key + " FROM " + table.table
                                    + " WHERE " + table.key + " >= ? AND " + table.key
                                    + " < ? ORDER BY " + table.key + " DESC LIMIT 8";
            Statement mine = database.prepare(sql);
            mine.bind(1, from + QString(timeDigits, '0'));
            mine.bind(2, from + QString::number(latest + 1));
            while (mine.step() && !consider(mine.text(0), own)) {
            }
        }
        if (*table.letters != '\0')
            continue;
        // Keys made here for another terminal's records, such as a part cut from its line, begin
        // with that terminal's id; the newest of them are among the rows written last, where a
        // clock set back makes older keys later.
        const std::string recent = std::string("SELECT ") + table.key + ", terminalId FROM "
                                   + table.table + " ORDER BY rowid DESC LIMIT "
                                   + std::to_string(rowsRead);
        for (Statement row = database.prepare(recent); row.step();)
            std::ignore = consider(row.text(0), QString::number(row.integer(1)));
    }
    return newest;
}

} // namespace vanu
