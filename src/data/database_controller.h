// The one door to the stored records. It owns the stores and an access class for each concern.
#pragma once

#include "base/cron.h"
#include "base/prompts.h"
#include "data/attendance_access.h"
#include "data/cart_line_access.h"
#include "data/customer_access.h"
#include "data/data_neighbours.h"
#include "data/down_sync_writer.h"
#include "data/housekeeping.h"
#include "data/menu_access.h"
#include "data/modifier_access.h"
#include "data/offer_access.h"
#include "data/order_line_access.h"
#include "data/payment_access.h"
#include "data/payment_journal.h"
#include "data/peer_relay.h"
#include "data/set_up_access.h"
#include "data/side_store_controller.h"
#include "data/staff_access.h"
#include "data/ticket_access.h"
#include "data/ticket_list_access.h"
#include "data/up_sync_ledger.h"
#include "platform/folders.h"
#include "store/object_store.h"

#include <QObject>

namespace vanu {

/// Store calls are synchronous and throw a StoreError, having changed nothing, when they fail.
class DatabaseController : public QObject {
    Q_OBJECT

public:
    using Signal = void (DatabaseController::*)();

    /// Opens nothing.
    explicit DatabaseController(Prompts& prompts);
    ~DatabaseController() override;

    /// Opens both stores. A StoreError says why it could not; the files are left as they are.
    void initialiseDbs(const Folders& folders);
    [[nodiscard]] bool databaseReady() const { return m_store.has_value(); }
    /// Schedules the loading of the products, the nightly purge and the re-send to peer terminals.
    void startJobs();

    void setTicketPrompts(TicketPrompts* prompts) { m_ticketPrompts = prompts; }
    void setRelaySender(RelaySender* sender) { m_relaySender = sender; }
    void setShortIdCounter(ShortIdCounter* counter) { m_shortIdCounter = counter; }
    void setRecordFetcher(RecordFetcher* fetcher) { m_recordFetcher = fetcher; }

    [[nodiscard]] MenuAccess& menu() { return m_menu; }
    [[nodiscard]] ModifierAccess& modifiers() { return m_modifiers; }
    [[nodiscard]] OfferAccess& offers() { return m_offers; }
    [[nodiscard]] SetUpAccess& setUp() { return m_setUp; }
    [[nodiscard]] StaffAccess& staff() { return m_staff; }
    [[nodiscard]] AttendanceAccess& attendance() { return m_attendance; }
    [[nodiscard]] DownSyncWriter& downSync() { return m_downSync; }
    [[nodiscard]] UpSyncLedger& upSync() { return m_upSync; }

    [[nodiscard]] TicketAccess& tickets() { return m_tickets; }
    [[nodiscard]] TicketListAccess& ticketLists() { return m_ticketLists; }
    [[nodiscard]] OrderLineAccess& lines() { return m_lines; }
    [[nodiscard]] CartLineAccess& cartLines() { return m_cartLines; }
    [[nodiscard]] PaymentAccess& payments() { return m_payments; }
    [[nodiscard]] PaymentJournal& journal() { return m_journal; }
    [[nodiscard]] CustomerAccess& customers() { return m_customers; }
    [[nodiscard]] PeerRelay& relay() { return m_relay; }
    [[nodiscard]] Housekeeping& housekeeping() { return m_housekeeping; }
    [[nodiscard]] SideStoreController& sideStore() { return m_sideStore; }

    /// Makes several operations one: all of them are stored, or, when `work` throws, none. Relays
    /// and signals follow the outermost commit. `work` must not be a coroutine.
    template <typename Work>
    decltype(auto) transaction(Work&& work)
    {
        return store().database().transaction(std::forward<Work>(work));
    }
    /// The same over the side store too, for work that may write either: what one store refuses
    /// undoes both. The side store commits last.
    template <typename Work>
    decltype(auto) transactionWithSideStore(Work&& work)
    {
        return m_sideStore.store().database().transaction([&] { return transaction(work); });
    }

    /// Emits one of the signals below after the outermost commit, once however often it is asked.
    void announce(Signal signal);

    // For the access classes only.

    template <DescribedRecord T>
    [[nodiscard]] Box<T> box()
    {
        return store().box<T>();
    }
    [[nodiscard]] ObjectStore& store();
    [[nodiscard]] Prompts& prompts() const { return m_prompts; }
    [[nodiscard]] TicketPrompts* ticketPrompts() const { return m_ticketPrompts; }
    [[nodiscard]] RelaySender* relaySender() const { return m_relaySender; }
    [[nodiscard]] ShortIdCounter* shortIdCounter() const { return m_shortIdCounter; }
    [[nodiscard]] RecordFetcher* recordFetcher() const { return m_recordFetcher; }

signals:
    void databaseOpened();
    /// A ticket was written: the table floor reloads.
    void ticketsChanged();
    /// Lines came from a peer or the back office: the kitchen display reloads.
    void orderLinesReceived();
    /// A kiosk's order that its customer took to the counter came from the kiosk, on hold while
    /// its payment is awaited, or voided there because no payment came. A copy that comes
    /// again is announced again.
    void kioskOrderAtCounter(const TicketsObject& ticket);

private:
    Prompts& m_prompts;
    TicketPrompts* m_ticketPrompts = nullptr;
    RelaySender* m_relaySender = nullptr;
    ShortIdCounter* m_shortIdCounter = nullptr;
    RecordFetcher* m_recordFetcher = nullptr;

    MenuAccess m_menu{*this};
    ModifierAccess m_modifiers{*this};
    OfferAccess m_offers{*this};
    SetUpAccess m_setUp{*this};
    StaffAccess m_staff{*this};
    AttendanceAccess m_attendance{*this};
    DownSyncWriter m_downSync{*this};
    UpSyncLedger m_upSync{*this};

    TicketAccess m_tickets{*this};
    TicketListAccess m_ticketLists{*this};
    OrderLineAccess m_lines{*this};
    CartLineAccess m_cartLines{*this};
    PaymentAccess m_payments{*this};
    PaymentJournal m_journal{*this};
    CustomerAccess m_customers{*this};
    PeerRelay m_relay{*this};
    Housekeeping m_housekeeping{*this};

    std::optional<ObjectStore> m_store;
    SideStoreController m_sideStore;
    std::vector<Signal> m_dueSignals;
    std::optional<CronJob> m_purgeJob;
    std::optional<CronJob> m_resendJob;
};

} // namespace vanu
