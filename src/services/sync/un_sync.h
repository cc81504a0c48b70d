// Sends unsynced tickets or order lines one at a time, so that one bad record cannot hold up the
// rest.
#pragma once

#include "base/prompts.h"
#include "services/backoffice/sync_outcome.h"
#include "services/backoffice/up_table.h"

#include <vector>

namespace vanu {

class DatabaseController;
class Sync;
class SyncController;

class UnSyncPrompts {
public:
    virtual ~UnSyncPrompts() = default;

    /// True for the button with that caption, false for the one that ignores the record.
    [[nodiscard]] virtual Task<bool> askToSendAgain(QString title, QString message,
                                                    QString caption) = 0;
};

/// It ignores the engine's `offlineSync`, but sends nothing in training mode.
class UnSync {
public:
    UnSync(DatabaseController& db, SyncController& backOffice, Sync& sync, Prompts& prompts,
           UnSyncPrompts& ownPrompts);

    /// Each ends once the last record has been tried and the result is showing.
    [[nodiscard]] Task<> managedTicketSync();
    [[nodiscard]] Task<> managedOrderSync();

private:
    struct Pending {
        QString id;
        QString ticketId;
    };
    struct Kind {
        UpTable table;
        const char* progressText;
        const char* sendAgainCaption;
        Task<SyncOutcome> (UnSync::*sendIfUnsynced)(QString id);
    };

    [[nodiscard]] Task<> sendEach(Kind kind, std::vector<Pending> records);
    [[nodiscard]] Task<SyncOutcome> sendOrAsk(Kind kind, Pending record);
    [[nodiscard]] Task<SyncOutcome> send(Kind kind, QString id);
    [[nodiscard]] Task<SyncOutcome> sendTicket(QString ticketId);
    [[nodiscard]] Task<SyncOutcome> sendOrder(QString orderId);

    DatabaseController& m_db;
    SyncController& m_backOffice;
    Sync& m_sync;
    Prompts& m_prompts;
    UnSyncPrompts& m_ownPrompts;
};

} // namespace vanu
