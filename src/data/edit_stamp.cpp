#include "data/edit_stamp.h"

#include "base/number_text.h"
#include "base/random.h"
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
    };
    static constexpr Keyed keyed[] = {
        {"TicketsObject", "ticketId"},       {"OrderObject", "orderId"},
        {"PaymentRecordObject", "recordId"}, {"MoneyAttemptObject", "attemptId"},
        {"DrawerObject", "drawerId"},        {"CustomerObject", "customerId"}};
    // The newest keys are among the rows written last; a clock set back makes older keys later.
    constexpr int rowsRead = 500;
    constexpr int timeDigits = 13;
    // A key from elsewhere that happens to read as a far future would hold every id hostage.
    const qint64 latest =
        Clock::nowMs() + std::chrono::milliseconds(std::chrono::days(366)).count();
    qint64 newest = 0;
    for (const Keyed& table : keyed) {
        const std::string sql = std::string("SELECT ") + table.key + ", terminalId FROM "
                                + table.table + " ORDER BY rowid DESC LIMIT "
                                + std::to_string(rowsRead);
        for (Statement row = database.prepare(sql); row.step();) {
            const QString key = row.text(0);
            const QString terminal = QString::number(row.integer(1));
            // A ticket's key may carry letters before the terminal's id.
            qsizetype digitsFrom = 0;
            while (digitsFrom < key.size() && !key[digitsFrom].isDigit())
                ++digitsFrom;
            if (QStringView(key).mid(digitsFrom).startsWith(terminal) == false)
                continue;
            bool isNumber = false;
            const qint64 ms =
                key.mid(digitsFrom + terminal.size(), timeDigits).toLongLong(&isNumber);
            if (isNumber && key.size() >= digitsFrom + terminal.size() + timeDigits && ms <= latest)
                newest = std::max(newest, ms);
        }
    }
    return newest;
}

} // namespace vanu
