// The request layer: every exchange with the back office, and what its reply does to the store.
#pragma once

#include "base/json.h"
#include "base/task.h"
#include "data/data_neighbours.h"
#include "model/modifiers_object.h"
#include "model/product_object.h"
#include "model/terminal_object.h"
#include "protocol/http/http_client.h"
#include "services/backoffice/coupon.h"
#include "services/backoffice/down_table.h"
#include "services/backoffice/kiosk_images.h"
#include "services/backoffice/skipped_records.h"
#include "services/backoffice/sync_outcome.h"
#include "services/backoffice/up_table.h"
#include "services/backoffice/voucher.h"

namespace vanu {

class DatabaseController;
struct OrderObject;
struct TicketsObject;

/// Nothing is retried or shown to the user. Unless an operation says that it throws, a failure is
/// logged and comes back as nothing, false or a failed outcome.
class SyncController : public ShortIdCounter, public RecordFetcher {
public:
    explicit SyncController(DatabaseController& db) : m_db(db) {}

    // Down. A table's stored time moves only once its records are committed.

    Task<SyncOutcome> downSync(DownTable table);
    /// The sales tables and the products, in one request.
    Task<SyncOutcome> totalDownSync();
    /// Replaces the stored lines of one ticket with the back office's.
    Task<SyncOutcome> reloadTicket(QString ticketId);

    /// "0", which asks for everything, until the table has come down once.
    [[nodiscard]] static QString getLastSyncTime(const QString& key);
    /// Replies to the requests made so far will store nothing. Call it with every time reset, wipe
    /// and sign-out.
    void discardPendingReplies()
    {
        ++m_generation;
        m_skipped.clear();
    }
    /// What downloads left out since, as it could not be read.
    [[nodiscard]] const SkippedRecords& skippedRecords() const { return m_skipped; }
    /// How many records of a reply are stored at a time as it is read. However many, a reply is
    /// stored as though it had been read whole.
    void setBatchSize(std::size_t records) { m_batchSize = records; }

    // Up. The sync engine holds the table's lock and decides whether anything may be sent.

    Task<SyncOutcome> upSync(UpTable table);
    Task<SyncOutcome> ticketUpSyncOne(TicketsObject ticket);
    Task<SyncOutcome> orderUpSyncOne(OrderObject line);
    /// Sends the settings if they have changed since they were last accepted.
    Task<SyncOutcome> prefUpSync();

    // The account and its terminals.

    /// Stores a fresh bearer token, and gives the reply that brought it.
    Task<std::optional<Json>> reInintToken();
    /// Nothing when no readable reply came; empty unless its status is true.
    [[nodiscard]] Task<std::optional<std::vector<TerminalObject>>> getAllTerminals();
    /// Asks the back office to make the other terminals sync.
    Task<bool> syncRefresh();
    [[nodiscard]] Task<std::optional<Json>> getpermissions();
    /// Confirms that staff have seen the back office's message.
    Task<bool> acknowledged();
    [[nodiscard]] Task<std::optional<Json>> getConfigurationData(qint64 accountId);
    [[nodiscard]] Task<std::optional<Json>> getLastCashups();

    // For the data layer.

    /// The account's next short id. Gives up after a second, since a sale is waiting.
    [[nodiscard]] Task<std::optional<qint64>> getCounterLock() override;
    [[nodiscard]] Task<std::optional<ProductObject>> singleProduct(qint64 id) override;
    [[nodiscard]] Task<std::optional<ModifiersObject>> singleModifier(qint64 id) override;

    // Customers, vouchers and the kiosk.

    /// Throws Error on any failure.
    [[nodiscard]] Task<ListVouchers> getVouchers(QString customerId);
    /// Throws Error on any failure.
    [[nodiscard]] Task<ListVouchers> getVoucherViaCode(QString code);
    /// The reply whatever its status; the body is never logged, as it holds the code.
    [[nodiscard]] Task<HttpResponse> claimVoucher(Json body);
    [[nodiscard]] Task<VoucherCreation> createVouchers(QString code,
                                                       std::optional<QString> customerId,
                                                       QString paymentRecordId, double value);
    /// The lines of a ticket as the back office has them, without storing them. Nothing when
    /// there is no readable reply.
    [[nodiscard]] Task<std::optional<std::vector<OrderObject>>> fetchLinesOf(QString ticketId);
    [[nodiscard]] Task<std::optional<CouponRoot>> getCoupons();
    [[nodiscard]] Task<std::optional<Json>> getCustomerData(QString customerId);
    Task<bool> shareTicketsToEmail(Json body);
    /// Also keeps the reply as "KIOSK_IMAGES", for when the kiosk is offline.
    [[nodiscard]] Task<std::optional<KioskImages>> kioskImages();

    // Table bookings, whose status is "PENDING", "ACCEPT" or "REJECT".

    [[nodiscard]] Task<std::optional<Json>> getTableBookings(QString status);
    Task<bool> acceptOrRejectTableBooking(QString reservationId, QString status);

    /// Says that the order is ready to leave.
    Task<bool> markOrderAsTakeOut(QString ticketId);

    // The payment gateway.

    [[nodiscard]] Task<std::optional<Json>> razorpayInit(Json body);
    [[nodiscard]] Task<std::optional<Json>> checkPayment(QString orderId);

private:
    // These throw, and `attempt` turns that into an outcome.
    [[nodiscard]] Task<SyncOutcome> fetchTable(DownTableRow row);
    [[nodiscard]] Task<SyncOutcome> fetchSalesTables();
    [[nodiscard]] Task<SyncOutcome> fetchTicketLines(QString ticketId);
    [[nodiscard]] Task<SyncOutcome> sendUnsynced(UpTableRow row);
    [[nodiscard]] Task<SyncOutcome> sendPreferences();

    /// Throws when pending replies have been discarded since `m_generation` had that value.
    void requireCurrent(quint64 generation) const;

    DatabaseController& m_db;
    quint64 m_generation = 0;
    SkippedRecords m_skipped;
    std::size_t m_batchSize = defaultBatchSize;
};

} // namespace vanu
