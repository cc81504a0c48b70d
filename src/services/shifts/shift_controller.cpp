/*
 * Keeps this terminal's view of the shop's shift and decides when the shifts screen holds the
 * terminal. The state is restored from a preference at construction and then follows the back
 * office: starting or ending a shift posts the times and launches checkShiftStatus, whose reply,
 * through read, is what flips the open flag. A check that finds no shift holds the screen and
 * marks a release as due, and the mark stays until the screen has really closed.
 */
#include "services/shifts/shift_controller.h"

#include "base/clock.h"
#include "config/constants.h"
#include "data/database_controller.h"
#include "services/backoffice/network_util.h"
#include "services/links/event_controller.h"
#include "services/printing/print_controller.h"
#include "services/tables/table_prefs.h"

#include <cmath>

namespace vanu {
namespace {

// Takes JSON integers only: null, text or 12.0 gives no value.
std::optional<qint64> integerOf(const Json& value)
{
    return value.is_number_integer() ? std::optional(value.get<qint64>()) : std::nullopt;
}

// An absent value is written as null, which integerOf reads back as absent, so the kept state
// survives a round trip.
Json orNull(std::optional<qint64> value)
{
    return value ? Json(*value) : Json();
}

// Only a status of exactly false refuses. A reply object without a status counts as accepted; no
// reply, or one that is not an object, does not.
bool accepted(const std::optional<Json>& reply)
{
    return reply && reply->is_object() && member(*reply, "status") != false;
}

} // namespace

qint64 nowInMicroseconds()
{
    return Clock::nowMs() * 1000;
}

QString relativeTime(qint64 elapsedMs)
{
    const double seconds = std::max<qint64>(elapsedMs, 0) / 1000.0;
    const double minutes = seconds / 60;
    const double hours = minutes / 60;
    const double days = hours / 24;
    const auto count = [](double value, const char* unit) {
        return QString::number(std::llround(value)) + unit;
    };
    // The first limit that fits wins, and each limit is set so that a rounded count is at least 2:
    // 89 seconds read "a minute", 90 seconds are 1.5 minutes and round to "2 minutes", 60 days
    // give "2 months" and 730 days "2 years".
    if (seconds < 45)
        return "a moment";
    if (seconds < 90)
        return "a minute";
    if (minutes < 45)
        return count(minutes, " minutes");
    if (minutes < 90)
        return "about an hour";
    if (hours < 24)
        return count(hours, " hours");
    if (hours < 48)
        return "a day";
    if (days < 30)
        return count(days, " days");
    if (days < 60)
        return "about a month";
    if (days < 365)
        return count(days / 30, " months");
    if (days < 730)
        return "about a year";
    return count(days / 365, " years");
}

ShiftController::ShiftController(DatabaseController& db, EventController& events,
                                 PrintController& printer, ShiftPrompts& prompts)
    : m_db(db), m_events(events), m_printer(printer), m_prompts(prompts)
{
    // Text that does not parse to an object leaves the defaults, with no shift open.
    const std::optional<Json> kept = parseJson(Pref::get(prefs::lastShiftState).toUtf8());
    if (kept && kept->is_object()) {
        m_isShiftStarted = member(*kept, "open") == true;
        m_shiftId = integerOf(member(*kept, "id"));
        m_shiftStartTime = integerOf(member(*kept, "start"));
        m_shiftEndTime = integerOf(member(*kept, "end"));
    }
    // Only so that the times shown as "ago" move on.
    m_refreshTimer.startRepeating(600s, [this] { emit changed(); });
}

QDate ShiftController::workingDay() const
{
    // Microseconds become milliseconds for Qt. A shift opened at 22:00 still yields its first day
    // at 01:00 the next morning.
    if (m_isShiftStarted && m_shiftStartTime)
        return QDateTime::fromMSecsSinceEpoch(*m_shiftStartTime / 1000).date();
    return Clock::now().date();
}

void ShiftController::setLoading(bool loading)
{
    // Emitted even when the flag keeps its value: read changes the times without a signal, and the
    // setLoading(false) that follows it tells the listeners.
    m_isLoading = loading;
    emit changed();
}

void ShiftController::read(const Json& record)
{
    // A record without an end is the open shift. A closed one updates just the end and the flag,
    // so the id and start read earlier stay.
    if (member(record, "end_shift").is_null()) {
        m_shiftStartTime = integerOf(member(record, "start_shift"));
        m_shiftId = integerOf(member(record, "id"));
        m_isShiftStarted = true;
    } else {
        m_shiftEndTime = integerOf(member(record, "end_shift"));
        m_isShiftStarted = false;
    }
    keep();
}

void ShiftController::keep() const
{
    const Json state{{"open", m_isShiftStarted},
                     {"id", orNull(m_shiftId)},
                     {"start", orNull(m_shiftStartTime)},
                     {"end", orNull(m_shiftEndTime)}};
    Pref::set(prefs::lastShiftState, QString::fromStdString(state.dump()));
}

void ShiftController::release()
{
    // When the screen lies beneath another page the mark stays, and a later releaseWhenFree tries
    // again.
    if (m_prompts.releaseShiftsScreen())
        m_releaseDue = false;
}

void ShiftController::releaseWhenFree()
{
    // The mark matters while shifts are on: without it, a user who opened the shifts screen during
    // an open shift would be put out of it by the next check.
    if (!Pref::get(prefs::shiftOption) || (m_isShiftStarted && m_releaseDue))
        release();
}

Task<> ShiftController::checkShiftStatus(bool eventEmission)
{
    if (!Pref::get(prefs::shiftOption)) {
        releaseWhenFree();
        co_return;
    }
    setLoading(true);
    const std::optional<Json> reply = co_await NetworkUtil::get(Constants::GET_SHIFT_STATUS.url());
    if (reply && member(*reply, "data").is_object())
        read((*reply)["data"]);
    if (m_isShiftStarted && eventEmission)
        release();
    else
        releaseWhenFree();
    setLoading(false);
    // This also runs without a reply, and then judges by the state kept from before.
    if (!m_isShiftStarted) {
        m_releaseDue = true;
        m_prompts.holdAtShiftsScreen();
    }
}

Task<> ShiftController::startShift()
{
    setLoading(true);
    m_shiftStartTime = nowInMicroseconds();
    const std::optional<Json> reply = co_await NetworkUtil::post(
        Constants::POST_SHIFT_STATUS.url(),
        Json{{"date", nowInMicroseconds()}, {"start_shift", *m_shiftStartTime}});
    setLoading(false);
    if (!accepted(reply)) {
        co_await m_prompts.showError("The shift could not be started. Please try again.");
        co_return;
    }
    m_shiftId = integerOf(member(member(*reply, "data"), "id")).value_or(0);
    m_events.emitShiftChange();
    m_printer.openDrawer(true);
    // The shift is already open at the back office, so giving up the count does not undo it.
    std::ignore = co_await m_prompts.countDrawers(ShiftType::START, {}, {});
    // Called directly because releaseWhenFree needs the open flag, which is set by the check
    // launched next.
    release();
    launch([this] { return checkShiftStatus(); });
}

Task<> ShiftController::endShift()
{
    if (validateUnpaidTickets() && co_await m_prompts.keepUnpaidTickets())
        co_return;
    m_shiftEndTime = nowInMicroseconds();
    setLoading(true);
    m_printer.openDrawer(true);
    // Giving up the count ends the attempt before anything is posted, so the back office still has
    // the shift open.
    if (!co_await m_prompts.countDrawers(ShiftType::END, m_shiftStartTime, m_shiftEndTime)) {
        setLoading(false);
        co_return;
    }
    const Json body{{"date", nowInMicroseconds()},
                    {"start_shift", orNull(m_shiftStartTime)},
                    {"id", orNull(m_shiftId)},
                    {"end_shift", *m_shiftEndTime}};
    // The same body is sent at each try, so the end stays the moment taken before the drawers were
    // counted, however long the retries last.
    while (!accepted(co_await NetworkUtil::post(Constants::POST_SHIFT_STATUS.url(), body))) {
        if (!co_await m_prompts.askToResend("The end of the shift could not be sent.")) {
            setLoading(false);
            co_return;
        }
    }
    setLoading(false);
    m_events.emitShiftChange();
    launch([this] { return checkShiftStatus(); });
}

// True means that unpaid tickets exist, not that the tickets are in order.
bool ShiftController::validateUnpaidTickets() const
{
    return !m_db.ticketLists().getAllUnpaidTickets().empty();
}

} // namespace vanu
