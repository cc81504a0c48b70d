/*
 * Opens the side store and the object store, schedules the recurring jobs and holds signals back
 * until the commit; store() throws until initialiseDbs has opened the object store.
 */
#include "data/database_controller.h"

#include "data/edit_stamp.h"
#include "store/store_model.h"

namespace vanu {

DatabaseController::DatabaseController(Prompts& prompts) : m_prompts(prompts) {}

DatabaseController::~DatabaseController() = default;

void DatabaseController::initialiseDbs(const Folders& folders)
{
    m_sideStore.initSideStore(folders.documents);
    m_store.emplace(folders.applicationSupport + "/store/objects.sqlite", getStoreModel());
    // Comes before the first write below, so that a clock set back cannot give out a key that a
    // stored record already has.
    Clock::keepUniqueAbove(newestStoredKeyMs(m_store->database()));
    m_customers.markCreditBases();
    emit databaseOpened();
}

void DatabaseController::startJobs()
{
    m_menu.preloadProducts();
    m_purgeJob.emplace("* 4 * * *", [this]() -> Task<> {
        constexpr Milliseconds salesAreKeptFor = std::chrono::days(10);
        m_housekeeping.cleanup(Clock::nowMs() - salesAreKeptFor.count());
        co_return;
    });
    m_resendJob.emplace("*/2 * * * *", [this] { return m_relay.resendUnacknowledged(); });
}

ObjectStore& DatabaseController::store()
{
    if (!m_store)
        throw StoreError("The store is not open");
    return *m_store;
}

void DatabaseController::announce(Signal signal)
{
    if (std::ranges::find(m_dueSignals, signal) == m_dueSignals.end())
        m_dueSignals.push_back(signal);
    // Registered on every call, even when the signal is already due: two calls in one transaction
    // leave two callbacks, the first erases the entry and emits, and the second finds nothing.
    store().database().afterCommit([this, signal] {
        if (std::erase(m_dueSignals, signal) > 0)
            emit(this->*signal)();
    });
}

} // namespace vanu
