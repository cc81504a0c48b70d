// A customer's account as the back office holds it: their tickets and payments, what they still
// owe, and paying off their pay-later tickets in one go.
#pragma once

#include "base/task.h"
#include "model/customer_object.h"
#include "model/payment_record_object.h"
#include "model/tickets_object.h"

#include <functional>
#include <vector>

namespace vanu {

class DatabaseController;
class SyncController;

struct CustomerAggragationRoot {
    bool status = false;
    CustomerObject data;
    std::vector<PaymentRecordObject> allTransaction;
    std::vector<TicketsObject> alltickets;

    /// Throws JsonError without a boolean "status" and a customer in "data".
    [[nodiscard]] static CustomerAggragationRoot fromJson(const Json& json);
};

/// With the ticket's percentages, in cents.
[[nodiscard]] double ticketTotal(const TicketsObject& ticket);
/// Below 0 when overpaid.
[[nodiscard]] double ticketRemainder(const TicketsObject& ticket);
/// "MERGED" tickets live on in another, "PAID" and "FORCE_CLOSE" ones are settled.
[[nodiscard]] bool isDebt(const TicketsObject& ticket);
/// What the tickets still owe, none counting below 0.
[[nodiscard]] double amountToPay(const std::vector<TicketsObject>& tickets);
/// The payments of tickets; top-ups and voucher sales belong to none.
[[nodiscard]] double totalPaid(const std::vector<PaymentRecordObject>& records);

/// The account's tickets, newest first, without void and refunded ones. Where this terminal has
/// a ticket too, each is what the rule of copies makes of the two.
[[nodiscard]] std::vector<TicketsObject> accountTickets(DatabaseController& db,
                                                        std::vector<TicketsObject> downloaded);

/// Nothing when the download failed.
[[nodiscard]] Task<std::optional<CustomerAggragationRoot>> loadAccount(SyncController& backOffice,
                                                                       QString customerId);

/// Stores a downloaded ticket that this terminal lacks, with its lines, which are fetched first.
/// True when it is stored now; false, with nothing stored, when the lines did not come.
[[nodiscard]] Task<bool> makeTicketAvailable(DatabaseController& db, SyncController& backOffice,
                                             TicketsObject ticket);

/// What one payment does to a ticket of pay-all.
struct TicketShare {
    QString ticketId;
    QString status;
    /// The ticket's paid total after it.
    double paid = 0;
    /// This payment's part; no record is written for 0.
    double amount = 0;
};

struct PayAllSpread {
    std::vector<TicketShare> shares;
    /// What is left over, for the customer's credit; never below 0.
    double credit = 0;
};

/// In list order, in cents: each ticket that the rest covers is paid, the first that it does not
/// gets the rest, and what remains becomes credit. `dueOf` gives what a ticket owes, in cents; by
/// default, its remainder as the given copy has it.
[[nodiscard]] PayAllSpread
spreadPayment(const std::vector<TicketsObject>& tickets, double amount,
              const std::function<qint64(const TicketsObject&)>& dueOf = {});

} // namespace vanu
