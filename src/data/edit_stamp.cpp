#include "data/edit_stamp.h"

#include "base/number_text.h"
#include "base/random.h"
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

} // namespace vanu
