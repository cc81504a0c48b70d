/*
 * Works out what a customer owes and how one payment spreads over their tickets. The account comes
 * from the back office as JSON, and its tickets are then weighed against the copies stored here.
 * Sums run in whole cents and become doubles again only for the result, so that rounding errors do
 * not add up. The ticket's remainder feeds both the debt total and, unless the caller gives
 * another measure, the spread.
 */
#include "services/customers/customer_account.h"

#include "base/log.h"
#include "base/money.h"
#include "config/constants.h"
#include "data/database_controller.h"
#include "model/copy_rule.h"
#include "model/pricing.h"
#include "model/ticket_status.h"
#include "services/backoffice/sync_controller.h"

#include <algorithm>

namespace vanu {

CustomerAggragationRoot CustomerAggragationRoot::fromJson(const Json& json)
{
    const JsonReader reader(json, "CustomerAggragationRoot");
    // A null list counts as empty, while "status" and "data" have no such fallback.
    const Json& records = reader["all_transaction"];
    const Json& tickets = reader["alltickets"];
    return {.status = reader.required<bool>("status"),
            .data = vanu::fromJson<CustomerObject>(reader.object("data")),
            .allTransaction = records.is_null() ? std::vector<PaymentRecordObject>()
                                                : listFromJson<PaymentRecordObject>(records),
            .alltickets = tickets.is_null() ? std::vector<TicketsObject>()
                                            : listFromJson<TicketsObject>(tickets)};
}

double ticketTotal(const TicketsObject& ticket)
{
    return roundToCents(vanu::ticketTotal(ticket.subtotal, adjustmentsOf(ticket)));
}

double ticketRemainder(const TicketsObject& ticket)
{
    // Both sides are rounded to cents first: a total of 25.50 with 30.00 paid gives 2550 - 3000,
    // so -4.50.
    return fromCents(toCents(ticketTotal(ticket)) - toCents(ticket.paid));
}

bool isDebt(const TicketsObject& ticket)
{
    // Void and refunded tickets pass as debts here; it is `accountTickets` that drops them.
    const QString status = ticket.ticketStatus.value_or("");
    return status != ticketStatuses::merged && status != ticketStatuses::paid
           && status != ticketStatuses::forceClose;
}

double amountToPay(const std::vector<TicketsObject>& tickets)
{
    // An overpaid ticket does not lower what the others owe: remainders of 12.50 and -3.00 add up
    // to 1250 + 0 cents.
    qint64 cents = 0;
    for (const TicketsObject& ticket : tickets) {
        if (isDebt(ticket))
            cents += std::max<qint64>(0, toCents(ticketRemainder(ticket)));
    }
    return fromCents(cents);
}

double totalPaid(const std::vector<PaymentRecordObject>& records)
{
    qint64 cents = 0;
    for (const PaymentRecordObject& record : records) {
        if (record.ticketId && !record.ticketId->isEmpty())
            cents += toCents(record.amount);
    }
    return fromCents(cents);
}

std::vector<TicketsObject> accountTickets(DatabaseController& db,
                                          std::vector<TicketsObject> downloaded)
{
    // Beside this terminal's copy, each shows what the rule of copies makes of the two, as the
    // down-sync would store it: the money as the records here have it, the rest as the newer.
    for (TicketsObject& ticket : downloaded) {
        const auto stored =
            db.box<TicketsObject>().findBy(&TicketsObject::ticketId, ticket.ticketId);
        ticket = db.payments().weighCopy(ticket, stored, copyRule::OnTie::stored).ticket;
    }
    // Runs after the weighing, so that a ticket which the weighed copy has as void or refunded
    // drops out even if the download had it open.
    std::erase_if(downloaded, [](const TicketsObject& ticket) {
        const QString status = ticket.ticketStatus.value_or("");
        return status == ticketStatuses::refund || status == ticketStatuses::voided;
    });
    // The times are compared crosswise for newest first, the ids straight, so that tickets of the
    // same moment keep a fixed order.
    std::ranges::sort(downloaded, [](const TicketsObject& one, const TicketsObject& other) {
        return std::tie(other.createAt, one.ticketId) < std::tie(one.createAt, other.ticketId);
    });
    return downloaded;
}

Task<std::optional<CustomerAggragationRoot>> loadAccount(SyncController& backOffice,
                                                         QString customerId)
{
    const std::optional<Json> reply = co_await backOffice.getCustomerData(customerId);
    if (!reply)
        co_return std::nullopt;
    // An unreadable reply ends like a failed download, so the caller has one case to handle and no
    // exception.
    try {
        co_return CustomerAggragationRoot::fromJson(*reply);
    } catch (const std::exception& error) {
        qCWarning(logNetwork).noquote() << "The account cannot be read:" << messageOf(error);
        co_return std::nullopt;
    }
}

Task<bool> makeTicketAvailable(DatabaseController& db, SyncController& backOffice,
                               TicketsObject ticket)
{
    // A ticket that is already stored is left as it is, and its lines are not fetched.
    if (db.box<TicketsObject>().findBy(&TicketsObject::ticketId, ticket.ticketId))
        co_return true;
    std::optional<std::vector<OrderObject>> lines =
        co_await backOffice.fetchLinesOf(ticket.ticketId);
    if (!lines)
        co_return false;
    try {
        db.downSync().storeAccountTicket(ticket, *std::move(lines));
    } catch (const std::exception&) {
        reportCurrentException();
        co_return false;
    }
    co_return true;
}

// Example: 60.00 on tickets that owe 30.00, 50.00 and 20.00 pays the first, puts 30.00 on the
// second, which stays "later", and does not reach the third. With 120.00 all three are paid and
// 20.00 becomes credit.
PayAllSpread spreadPayment(const std::vector<TicketsObject>& tickets, double amount,
                           const std::function<qint64(const TicketsObject&)>& dueOf)
{
    PayAllSpread spread;
    qint64 rest = toCents(amount);
    for (const TicketsObject& ticket : tickets) {
        const qint64 due =
            std::max<qint64>(0, dueOf ? dueOf(ticket) : toCents(ticketRemainder(ticket)));
        // A ticket that owes nothing also comes here while the rest is 0 or more, and gets a share
        // of 0 that marks it paid.
        if (rest >= due) {
            spread.shares.push_back({ticket.ticketId, ticketStatuses::paid,
                                     fromCents(toCents(ticket.paid) + due), fromCents(due)});
        } else if (rest <= 0) {
            break;
        } else {
            spread.shares.push_back({ticket.ticketId, ticketStatuses::later,
                                     fromCents(toCents(ticket.paid) + rest), fromCents(rest)});
        }
        // After a part payment the rest falls below 0. That ends the loop at the next ticket, and
        // is why the credit is held at 0 below.
        rest -= due;
    }
    spread.credit = fromCents(std::max<qint64>(0, rest));
    return spread;
}

} // namespace vanu
