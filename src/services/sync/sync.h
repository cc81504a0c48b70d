// The sync engine: when the terminal sends its records, when it fetches, and in which order.
#pragma once

#include "base/async_lock.h"
#include "base/prompts.h"
#include "base/task_owner.h"
#include "services/backoffice/sync_outcome.h"
#include "services/backoffice/up_table.h"

#include <QObject>

#include <functional>
#include <map>
#include <optional>

namespace vanu {

class DatabaseController;
class SyncController;

/// One progress notice of the full cycle.
struct ProgressEventSync {
    QString name;
    double percent = 0;
    bool done = false;
};

struct SyncOptions {
    /// Fetch every table whole.
    bool force = false;
    /// Empty the local tables first, provided that nothing would be lost.
    bool dropTables = false;
};

/// What a wipe of the tables has to allow for.
enum class CardPayment {
    None,
    /// Its ticket must still be there when the outcome comes.
    Running,
    /// It was interrupted, and only this terminal knows that it may have been charged.
    Unresolved,
};

/// A failed request never reaches the caller: the stored times and sync flags stay as they were,
/// and the next run tries again.
class Sync : public QObject, public TaskOwner {
    Q_OBJECT

public:
    Sync(DatabaseController& db, SyncController& backOffice, Prompts& prompts);

    /// Starts the periodic up-sync, down-sync and table-side print. Their settings are read once.
    void initSync();

    /// Sends what is unsynced, and gives the number of tables that failed. At most one run waits
    /// behind the running one; further callers share its result.
    Task<int> upSync();
    /// An up-sync, then the changes of the sales tables and the products.
    Task<> downSync();
    /// The full cycle over every table, after any that is already running. False when the terminal
    /// is not signed in.
    Task<bool> sync(SyncOptions options = {});

    /// Sends what it can, then wipes the preferences and the tables. False during a card payment,
    /// and when staff chose to keep what would be lost. Throws when the store cannot be written.
    [[nodiscard]] Task<bool> logout();
    /// Sends what it can, then empties the tables and makes the next sync fetch every table whole.
    /// False during a card payment, and when staff chose to keep what would be lost.
    [[nodiscard]] Task<bool> clearDatabase();
    /// Makes the next down-sync of every table fetch it whole.
    void resetTime();

    /// Asked before every wipe. Without it no card payment is ever under way.
    void setCardPaymentTest(std::function<CardPayment()> test) { m_cardPayment = std::move(test); }

    /// While it is on nothing goes up. It is off at every start.
    [[nodiscard]] bool offlineSync() const { return m_offlineSync; }
    void setOfflineSync(bool on) { m_offlineSync = on; }

    /// Whoever posts a table's records holds this from reading them until the reply is stored.
    [[nodiscard]] AsyncLock& lockOf(UpTable table) { return m_tableLocks[table]; }

signals:
    void progressed(const vanu::ProgressEventSync& notice);
    /// The settings, the theme among them, may have changed.
    void cycleFinished();
    /// For the account's event, so that the other terminals fetch what has just gone up.
    void pushNotice(const QString& text);
    /// A table-side ticket of this terminal may have lines that the kitchen has not seen.
    void kitchenPrintDue(const QString& ticketId);
    void signedOut();

private:
    [[nodiscard]] bool maySend() const;
    [[nodiscard]] Task<int> sendUnsynced();
    [[nodiscard]] Task<int> fetchAllTables();
    [[nodiscard]] Task<> dropTablesIfSafe();
    [[nodiscard]] Task<bool> staffAcceptLosses(QString question = "Sign out anyway?");
    [[nodiscard]] bool refusesSignOut(const QString& what = "sign out");
    void wipeTables();
    void forcePush();
    void printTableSideTickets();

    DatabaseController& m_db;
    SyncController& m_backOffice;
    Prompts& m_prompts;

    std::function<CardPayment()> m_cardPayment = [] { return CardPayment::None; };
    bool m_offlineSync = false;
    std::map<UpTable, AsyncLock> m_tableLocks;
    AsyncLock m_upSyncLock;
    std::optional<Completer<int>> m_waitingUpSync;
    AsyncLock m_cycleLock;

    Timer m_upSyncTimer;
    Timer m_tableSideTimer;
    Timer m_downSyncTimer;
};

} // namespace vanu
