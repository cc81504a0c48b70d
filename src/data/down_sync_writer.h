// Stores the records of a down-sync reply, a batch at a time, in its transaction. The record
// type selects the rule, so one routine can serve every table: `write(listFromJson<T>(data))`.
#pragma once

#include "base/task.h"
#include "data/customer_access.h"
#include "model/payment_record_object.h"
#include "store/object_store.h"

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace vanu {

class DatabaseController;
struct AttendanceObject;
struct CategoryAvailability;
struct CategoryObject;
struct CustomerObject;
struct CustomerPromotions;
struct ModifiersObject;
struct OrderModifierObject;
struct OrderObject;
struct PrinterObject;
struct ProductObject;
struct StaffObject;
struct SubCategoryObject;
struct SurchargeObject;
struct TicketsObject;

class DownSyncWriter {
public:
    explicit DownSyncWriter(DatabaseController& db) : m_db(db) {}

    /// Stores one reply of the back office: `work` hands its lists over, whole or in batches, in
    /// one transaction over both stores, so that a reply refused halfway changes neither. The
    /// tickets and accounts that its payment records touch are reckoned once, after its last
    /// batch, so that they end as a whole read of the reply leaves them, however it was cut.
    void storeReply(const std::function<void()>& work);

    /// Tells whether a ticket is on this terminal's payment screen. Without it none is.
    void setLockTest(std::function<bool(const QString& ticketId)> isLocked)
    {
        m_isLocked = std::move(isLocked);
    }

    /// A record of the menu or the set-up replaces the one with its id. The rest stay.
    template <DescribedRecord T>
    void write(std::vector<T> records)
    {
        store().box<T>().putAll(records);
    }

    // A record of these kinds is skipped while the stored one has a change that is not sent yet.
    void write(std::vector<ProductObject> products);
    void write(std::vector<ModifiersObject> modifiers);
    void write(std::vector<PrinterObject> printers);
    void write(std::vector<CategoryObject> categories);
    void write(std::vector<OrderModifierObject> modifiers);
    /// A customer whose credit differs from the one the back office sent last gets it as a new
    /// base. The credit records of the same reply are in it, before or after the customer.
    void write(std::vector<CustomerObject> customers);
    /// An amount beyond the till's limit is left out. The tickets and accounts that the records
    /// touch are reckoned again at the end of the reply, or at once outside one.
    void write(std::vector<PaymentRecordObject> payments);
    void write(std::vector<AttendanceObject> days);

    void write(std::vector<SubCategoryObject> subCategories);
    /// Where a list stored in several writes lies among them.
    enum class Batch { First, Later };
    /// Replaces all stored hours, as they always come down whole: a reply's first batch replaces
    /// them, and its later ones add to it.
    void write(std::vector<CategoryAvailability> hours, Batch batch = Batch::First);
    void write(std::vector<StaffObject> staff);
    void write(std::vector<SurchargeObject> rules);
    void write(std::vector<CustomerPromotions> rules);

    /// Each line as the rule of copies has it (`copyRule::line`); the tickets they leave or join
    /// are reckoned again, at the end of the reply.
    void write(std::vector<OrderObject> lines);
    /// Only a newer ticket replaces the fields of a stored one that carry no money; paid and
    /// the status follow the records, whichever copy is newer (`copyRule::ticket`). The
    /// ticket on the payment screen comes last, and only when staff agree, which is why this one
    /// is awaited.
    [[nodiscard]] Task<> write(std::vector<TicketsObject> tickets);
    /// `write` in two steps: this one stores all but the ticket on the payment screen, and gives
    /// that back, for `writeIfAgreed` once any transaction around it has ended.
    [[nodiscard]] std::vector<TicketsObject> writeUnlessLocked(std::vector<TicketsObject> tickets);
    [[nodiscard]] Task<> writeIfAgreed(std::vector<TicketsObject> locked);

    /// The lines of one reloaded ticket, stored as `write` stores lines, and relayed.
    void refreshTicket(std::vector<OrderObject> lines);
    /// A ticket of a customer's account that was downloaded, with its lines: stored together, or
    /// neither, and relayed. A ticket that is stored already stays as it is.
    void storeAccountTicket(TicketsObject ticket, std::vector<OrderObject> lines);

private:
    [[nodiscard]] ObjectStore& store();
    void mergeTickets(std::vector<TicketsObject> tickets);
    /// What the payment records and lines of a reply touched, to be reckoned again once it is all
    /// stored, in an order that does not hang on how the reply was cut.
    struct Touched {
        std::set<QString> tickets;
        /// By record, the tickets that its copies replaced here named: those that the record is
        /// not on once the reply is stored are tickets that it moved off.
        std::map<QString, std::set<QString>> earlierTickets;
        std::set<QString> customers;
        /// The customers whose base the reply took from the credit that it sent, each with its
        /// own reckoning as the reply found it.
        std::map<QString, OwnCredit> bases;
        /// This terminal's records that the reply showed to be up, whose up-sync reply was lost.
        std::vector<PaymentRecordObject> sentUp;
    };
    void reckon(const Touched& touched);

    DatabaseController& m_db;
    std::function<bool(const QString&)> m_isLocked;
    /// While a reply is being stored.
    std::optional<Touched> m_reply;
};

} // namespace vanu
