/*
 * Keeps the back office's buffer minutes in the settings and turns them into a ready time, asking
 * again once the cached value is too old.
 */
#include "services/kiosk/ready_time.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/number_text.h"
#include "config/constants.h"
#include "services/backoffice/network_util.h"
#include "services/kiosk/kiosk_prefs.h"

namespace vanu::utils {

int lastFetchedKioskBufferTime()
{
    return parseInt(Pref::get(prefs::kioskBufferTime)).value_or(0);
}

Task<int> kioskBufferTime()
{
    const qint64 last = parseInt64(Pref::get(prefs::kioskBufferFetchedAt)).value_or(0);
    if (last == 0)
        co_return co_await getBufferTimeFromApi();
    // Whole minutes are compared, so a value fetched 10 minutes 59 seconds ago still counts as 10
    // and is used.
    const qint64 minutes = (Clock::nowMs() - last) / 60'000;
    if (minutes <= 10)
        co_return lastFetchedKioskBufferTime();
    co_return co_await getBufferTimeFromApi();
}

Task<int> getBufferTimeFromApi()
{
    constexpr int unknown = 30;
    try {
        const Json reply = co_await NetworkUtil::fetch(Constants::KIOSK_BUFFER_TIME.url());
        const Json& data = member(reply, "data");
        if (data.is_null())
            co_return 0;
        const Json& minutes = member(data, "kiosk_buffer_time");
        // Only a whole number is cached. The other outcomes leave the old timestamp in place, so
        // they do not put off the next request.
        if (!minutes.is_number_integer())
            co_return unknown;
        const int value = minutes.get<int>();
        Pref::setAll({{prefs::kioskBufferTime, QString::number(value)},
                      {prefs::kioskBufferFetchedAt, QString::number(Clock::nowMs())}});
        co_return value;
    } catch (const std::exception& error) {
        qCWarning(logNetwork) << "Kiosk buffer time" << error.what();
        co_return unknown;
    }
}

std::optional<qint64> readyTime(std::optional<int> bufferMinutes, qint64 now)
{
    if (!bufferMinutes || *bufferMinutes == 0 || !Pref::get(prefs::kioskBufferTimeUsage))
        return std::nullopt;
    // Widened before multiplying, since in `int` the product would overflow from 35,792 minutes
    // on. A buffer of 15 adds 900,000 ms.
    return now + qint64(*bufferMinutes) * 60'000;
}

} // namespace vanu::utils
