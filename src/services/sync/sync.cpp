/*
 * Moves data between this terminal and the back office: unsent records go up on a short timer, and
 * tables come down on a longer one or in a full cycle with progress. Down-sync, the full cycle,
 * sign-out and clearing the database all run upSync first, so local records get a chance to leave
 * before anything is replaced or deleted. The steps are coroutines, and the user, a card payment
 * or the unsent count can change during a co_await, which is why such tests are repeated.
 */
#include "services/sync/sync.h"

#include "base/date_text.h"
#include "base/log.h"
#include "base/number_text.h"
#include "data/database_controller.h"
#include "services/backoffice/sync_controller.h"
#include "services/sync/cycle_steps.h"
#include "services/sync/failure_tally.h"
#include "store/identity.h"
#include "store/pref_keys.h"
#include "store/sync_stamps.h"

namespace vanu {
namespace {

constexpr Milliseconds upSyncInterval = 5s;
constexpr Milliseconds tableSideInterval = 30s;
constexpr Milliseconds pauseBeforeReset = 3s;

// Carries the verb too, since both callers go on with "not reached the back office": "1 record
// has", "3 records have".
QString recordsHave(qint64 count)
{
    return count == 1 ? "1 record has" : QString("%1 records have").arg(count);
}

// Text that is no number, or a number below 1, falls back to 5, so the timer never gets a zero
// interval. The preference is read once, in initSync.
int downSyncMinutes()
{
    constexpr int usualMinutes = 5;
    const int minutes = parseInt(Pref::get(prefs::syncDuration)).value_or(0);
    return minutes >= 1 ? minutes : usualMinutes;
}

} // namespace

Sync::Sync(DatabaseController& db, SyncController& backOffice, Prompts& prompts)
    : m_db(db), m_backOffice(backOffice), m_prompts(prompts)
{}

void Sync::initSync()
{
    if (!UiUtil::isLocalSyncEnabled())
        m_upSyncTimer.startRepeating(upSyncInterval,
                                     [this] { launch([this] { return upSync(); }); });
    m_tableSideTimer.startRepeating(tableSideInterval, [this] { printTableSideTickets(); });

    const int minutes = downSyncMinutes();
    m_downSyncTimer.startRepeating(std::chrono::minutes(minutes), [this, minutes] {
        qCInfo(logSync).nospace() << "Sync Timer Triggered with duration " << minutes;
        launch([this] { return downSync(); });
    });
}

// At most one run waits for the lock, and callers that arrive meanwhile share its result.
Task<int> Sync::upSync()
{
    if (m_waitingUpSync)
        co_return co_await m_waitingUpSync->wait();

    const Completer<int> result = m_waitingUpSync.emplace();
    const AsyncLock::Guard turn = co_await m_upSyncLock.acquire();
    // Cleared before sending starts: a caller that comes during the run may have a record in a
    // table already passed, so it must queue a new run and not join this one. The local handle
    // still completes the result for those who waited.
    m_waitingUpSync.reset();
    int failures = co_await sendUnsynced();
    result.complete(failures);
    co_return failures;
}

bool Sync::maySend() const
{
    return !UiUtil::trainingMode() && CheckUser::checkUser() && !m_offlineSync;
}

Task<int> Sync::sendUnsynced()
{
    FailureTally tally;
    bool hadRecords = false;
    for (const UpTableRow& row : upTables()) {
        // The table's lock is held until its reply is in, and the tests follow the wait for the
        // lock because the answer may have changed by then.
        const AsyncLock::Guard lock = co_await lockOf(row.table).acquire();
        // Asked for each table, as training can begin while the run waits for a reply.
        if (!maySend() || tally.serverIsSilent())
            break;
        const SyncOutcome outcome = co_await m_backOffice.upSync(row.table);
        tally.add(outcome);
        hadRecords |= outcome != SyncOutcome::NotNeeded;
        if (row.table == UpTable::Drawers)
            tally.add(co_await m_backOffice.prefUpSync());
    }
    if (hadRecords && CheckUser::checkUser())
        forcePush();
    co_return tally.failures();
}

void Sync::forcePush()
{
    emit pushNotice(Pref::get(prefs::terminalId) + "PREFIX" + timestampText(Clock::now()));
}

Task<> Sync::downSync()
{
    if (!CheckUser::checkUser())
        co_return;
    co_await upSync();
    // The upload may have taken long enough for the user to be signed out.
    if (CheckUser::checkUser())
        co_await m_backOffice.totalDownSync();
}

// Full cycles run one at a time. False means that no user was signed in, at the start or after the
// fetch; failed requests still end in true, with a toast such as "Sync incomplete: 2 requests
// failed".
Task<bool> Sync::sync(SyncOptions options)
{
    const AsyncLock::Guard turn = co_await m_cycleLock.acquire();
    if (!CheckUser::checkUser())
        co_return false;
    if (UiUtil::isLocalSyncEnabled())
        qCInfo(logSync) << "Sync Triggered On Local Sync Enabled Machine";

    int failures = co_await upSync();
    emit progressed({"Loading...", 8});
    if (options.force) {
        co_await delay(pauseBeforeReset);
        resetTime();
    }
    // Comes after the upload, as records still unsent stop the wipe, and before the fetch, which
    // fills the emptied tables again.
    if (options.dropTables)
        co_await dropTablesIfSafe();
    failures += co_await fetchAllTables();
    if (!CheckUser::checkUser())
        co_return false;

    emit cycleFinished();
    m_prompts.toast(failures == 0 ? "Sync Finished" : failureText(failures));
    co_return true;
}

Task<int> Sync::fetchAllTables()
{
    FailureTally tally;
    for (const CycleStep& step : cycleSteps) {
        if (!CheckUser::checkUser())
            break;
        if (step.table == DownTable::Products)
            emit progressed({"Staff...", 24});
        // After two time-outs in a row the remaining tables are booked as timed out without a
        // request, while the progress still runs on to its last step.
        tally.add(tally.serverIsSilent() ? SyncOutcome::TimedOut
                                         : co_await m_backOffice.downSync(step.table));
        emit progressed({.name = step.notice,
                         .percent = static_cast<double>(step.percent),
                         .done = &step == &cycleSteps.back()});
    }
    co_return tally.failures();
}

Task<> Sync::dropTablesIfSafe()
{
    // The staff table is the test: without it nobody could unlock the emptied terminal.
    const bool answered = co_await m_backOffice.downSync(DownTable::Staff) == SyncOutcome::Done;

    // Nothing is awaited from here on, so no sale can slip in between the count and the wipe.
    QString obstacle;
    if (!answered)
        obstacle = "the back office did not answer";
    else if (m_cardPayment() == CardPayment::Running)
        obstacle = "a card payment is in progress";
    else if (const qint64 unsent = countUnsynced(m_db); unsent > 0)
        obstacle = QString("%1 not reached the back office yet").arg(recordsHave(unsent));

    if (obstacle.isEmpty())
        wipeTables();
    else
        m_prompts.showAlert("The data on this terminal was kept, because " + obstacle + '.',
                            "Warning..");
}

// The card payment is tested twice, because one can begin during the upload or while a question is
// open.
Task<bool> Sync::logout()
{
    if (refusesSignOut())
        co_return false;
    {
        const Waiting waiting = m_prompts.showLoadingDialog();
        co_await upSync();
    }
    if (!co_await staffAcceptLosses() || refusesSignOut())
        co_return false;

    // The tables go first: should that fail, the next account must not inherit this one's sales.
    wipeTables();
    Pref::clearAll();
    resetTime();
    emit signedOut();
    co_return true;
}

// Goes through the same tests as logout, but the preferences stay and signedOut is not emitted.
Task<bool> Sync::clearDatabase()
{
    const QString what = "clear its database";
    if (refusesSignOut(what))
        co_return false;
    {
        const Waiting waiting = m_prompts.showLoadingDialog();
        co_await upSync();
    }
    if (!co_await staffAcceptLosses("Clear the database anyway?") || refusesSignOut(what))
        co_return false;

    wipeTables();
    resetTime();
    co_return true;
}

bool Sync::refusesSignOut(const QString& what)
{
    const bool paying = m_cardPayment() == CardPayment::Running;
    if (paying)
        m_prompts.snackbar("Sorry", "The terminal cannot " + what + " during a card payment");
    return paying;
}

Task<bool> Sync::staffAcceptLosses(QString question)
{
    // A running payment is refused elsewhere; an unresolved one is left to staff, and a no here
    // ends the matter before the records are counted.
    if (m_cardPayment() == CardPayment::Unresolved
        && !co_await m_prompts.confirmAlert("An interrupted card payment may have been charged, "
                                            "and will never be recorded. "
                                            + question))
        co_return false;

    // Asked again if a sale was made, or came from a peer, while the question was open.
    for (qint64 accepted = 0, unsent; (unsent = countUnsynced(m_db)) > accepted;
         accepted = unsent) {
        // With 3 unsent records staff are asked once. If the count is then still 3 or less the
        // loop ends; if it has become 4 they are asked again with the new number. With none unsent
        // there is no question.
        const QString warning =
            QString("%1 not reached the back office and will be lost for good. %2")
                .arg(recordsHave(unsent), question);
        if (!co_await m_prompts.confirmAlert(warning))
            co_return false;
    }
    co_return true;
}

// Pending replies are discarded first, so that an answer asked for earlier does not land in the
// emptied tables.
void Sync::wipeTables()
{
    m_backOffice.discardPendingReplies();
    m_db.housekeeping().deleteDb();
}

void Sync::resetTime()
{
    m_backOffice.discardPendingReplies();
    resetDownSyncStamps();
}

// Nothing is marked here, so a ticket is announced again at each tick for as long as the query
// returns it.
void Sync::printTableSideTickets()
{
    for (const TicketsObject& ticket : m_db.ticketLists().getTableSideTickets())
        emit kitchenPrintDue(ticket.ticketId);
}

} // namespace vanu
