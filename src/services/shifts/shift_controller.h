// The shop's shift as the back office keeps it: whether one is open, its times and its id, and
// the start and end of shifts from the main terminal.
#pragma once

#include "base/clock.h"
#include "base/json.h"
#include "base/task_owner.h"
#include "store/pref.h"

#include <QObject>

#include <optional>

namespace vanu {

class EventController;
class PrintController;
class DatabaseController;

enum class ShiftType { START, END };

namespace prefs {
/// The last state read, for a restart while the back office cannot be reached.
inline constexpr TextPref lastShiftState{"LAST_SHIFT_STATE"};
} // namespace prefs

/// What the controller asks of the screens. The window implements it; tests script it.
class ShiftPrompts {
public:
    virtual ~ShiftPrompts() = default;
    /// Opens the shifts screen unless it is the current screen already.
    virtual void holdAtShiftsScreen() = 0;
    /// Closes the shifts screen when it is the current screen. False while one is held beneath
    /// another page, as beneath the settings, and could not close yet.
    [[nodiscard]] virtual bool releaseShiftsScreen() = 0;
    /// True stops the end of the shift.
    [[nodiscard]] virtual Task<bool> keepUnpaidTickets() = 0;
    /// A page for each terminal. False when the user gave up without counting.
    [[nodiscard]] virtual Task<bool> countDrawers(ShiftType type, std::optional<qint64> start,
                                                  std::optional<qint64> end) = 0;
    virtual Task<> showError(QString message) = 0;
    /// True to send the same again.
    [[nodiscard]] virtual Task<bool> askToResend(QString message) = 0;
};

/// Shift times are epoch microseconds, as the back office keeps them.
class ShiftController : public QObject, public TaskOwner {
    Q_OBJECT

public:
    ShiftController(DatabaseController& db, EventController& events, PrintController& printer,
                    ShiftPrompts& prompts);

    [[nodiscard]] bool isShiftStarted() const { return m_isShiftStarted; }
    [[nodiscard]] std::optional<qint64> shiftStartTime() const { return m_shiftStartTime; }
    [[nodiscard]] std::optional<qint64> shiftEndTime() const { return m_shiftEndTime; }
    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] std::optional<qint64> shiftId() const { return m_shiftId; }

    /// While "SHIFT_OPTION" is off it asks nothing. Without a reply the state stays as it was,
    /// read last, also before a restart. A shift found open lets go of a terminal that was held for
    /// want of one, as `releaseWhenFree` does.
    Task<> checkShiftStatus(bool eventEmission = false);
    /// Closes the shifts screen where nothing holds the terminal there any more: shifts have been
    /// switched off, or a shift has opened since it was held, heard of while another page was on
    /// top of it.
    void releaseWhenFree();
    Task<> startShift();
    Task<> endShift();
    [[nodiscard]] bool validateUnpaidTickets() const;

    /// The day on which attendance is recorded: the open shift's first day, else today.
    [[nodiscard]] QDate workingDay() const;

signals:
    void changed();

private:
    void setLoading(bool loading);
    void read(const Json& record);
    void keep() const;
    void release();

    DatabaseController& m_db;
    EventController& m_events;
    PrintController& m_printer;
    ShiftPrompts& m_prompts;

    bool m_isShiftStarted = false;
    std::optional<qint64> m_shiftStartTime;
    std::optional<qint64> m_shiftEndTime;
    bool m_isLoading = false;
    std::optional<qint64> m_shiftId;
    /// Since a check last found no shift open, the shifts screen has held this terminal.
    bool m_releaseDue = false;
    Timer m_refreshTimer;
};

[[nodiscard]] qint64 nowInMicroseconds();

/// "a moment", "5 minutes", "about an hour" ... "3 years": how long ago, without the "ago". A time
/// to come reads as "a moment".
[[nodiscard]] QString relativeTime(qint64 elapsedMs);

} // namespace vanu
