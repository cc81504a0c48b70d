// What staff can still change on the payment screen: percentages, the customer, lines and splits.
#include "base/error_report.h"
#include "base/money.h"
#include "base/prompts.h"
#include "data/database_controller.h"
#include "model/entry_fields.h"
#include "services/payment/checkout.h"
#include "services/payment/payment_texts.h"

#include <algorithm>

namespace vanu {
namespace {

constexpr char discountFailed[] = "failed to discount order";

// value() throws on Json that is not an object, so a discount without preset data gives null here
// and then counts as one for the whole ticket.
Json entryOf(const Json& metaData, const char* key)
{
    return metaData.is_object() ? metaData.value(key, Json()) : Json();
}

/// The back office writes ids as numbers or as text.
bool lists(const Json& ids, std::optional<qint64> id)
{
    // An id of 12 matches both 12 and "12"; a missing id, or a list that is not an array, matches
    // nothing.
    return id && ids.is_array() && std::ranges::any_of(ids, [&](const Json& listed) {
               return listed == *id || listed == std::to_string(*id);
           });
}

/// The lines that a preset is for; nothing when it is for the ticket as a whole.
std::optional<std::vector<OrderModel>> linesReachedBy(const Json& metaData,
                                                      std::vector<OrderModel> lines)
{
    // Nothing and an empty list differ: a preset for products of which the ticket has none gives
    // an empty list, so no line is discounted and the ticket's own percentage stays. The lines are
    // a copy, so erasing leaves the caller's alone.
    const Json type = entryOf(metaData, "type");
    const bool byProduct = type == "product";
    if (!byProduct && type != "category")
        return std::nullopt;
    const Json ids = entryOf(metaData, byProduct ? "products" : "category");
    std::erase_if(lines, [&](const OrderModel& line) {
        return !lists(ids, byProduct ? line.menu.id : line.menu.categoryId);
    });
    return lines;
}

} // namespace

// The other two percentages are taken from the store, where a peer may have changed them.
void Checkout::storePercent(double Adjustments::* which, double percent,
                            const std::optional<QString>& discountReason)
{
    TicketAccess& tickets = m_database.tickets();
    // If a peer stored a gratuity of 10 meanwhile, setting a surcharge of 5 here keeps both. The
    // ticket on screen is the fallback when the store gives none.
    Adjustments adjustments = adjustmentsOf(tickets.getTicketById(m_ticketId).value_or(ticket()));
    adjustments.*which = percent;
    tickets.updateTicketParams(m_ticketId,
                               {.adjustments = adjustments, .discountReason = discountReason});
}

// Not `loadData`, which would put the automatic surcharge back as soon as it is taken off.
void Checkout::changePercent(double Adjustments::* which, double percent)
{
    try {
        storePercent(which, percent);
    } catch (const MoneyTaken& refused) {
        m_prompts.notify(messageOf(refused));
    }
    // Runs after a refusal too, so the screen shows what is stored. checkPaidUp needs the fresh
    // bill, and the offered amount follows last; unlike changeLines, this keeps the selection.
    read();
    checkPaidUp();
    followAmountDue();
}

std::optional<double> Checkout::accepted(const Entry& entry)
{
    if (!entry.ok())
        m_prompts.notify(entry.problem);
    return entry.value;
}

void Checkout::setSurcharge(double percent)
{
    if (accepted(checkEntry(percent, entryFields::surcharge)))
        changePercent(&Adjustments::surcharge, percent);
}

void Checkout::setGratuity(const QString& percent)
{
    // Tests whether a value was accepted, not whether it is above 0, so an accepted 0 takes the
    // gratuity off.
    if (const std::optional<double> number = accepted(readEntry(percent, entryFields::gratuity)))
        changePercent(&Adjustments::gratuity, *number);
}

void Checkout::discountTicket(const TicketDiscount& discount)
{
    const std::optional<double> percent =
        accepted(readEntry(discount.percent, entryFields::discount));
    if (!percent)
        return;
    const auto reached = linesReachedBy(discount.metaData, m_lines);
    changeLines(discountFailed, [&] {
        for (const OrderModel& line : reached.value_or(std::vector<OrderModel>()))
            m_database.lines().discountOrder(line.id.value(), *percent);
        // A preset of 10 for one category puts 10 on its lines and writes the ticket's present
        // discount back, so the 10 does not reach the other lines. The reason is stored either
        // way.
        storePercent(&Adjustments::discount, reached ? ticket().discount : *percent,
                     discount.reason);
    });
}

bool Checkout::mayChangeCustomer()
{
    const bool online = isOnlineOrderType(ticket().ticketType);
    if (online)
        m_prompts.notify("You cannot change online order customer");
    return !online;
}

void Checkout::updateTicketCustomer(const CustomerObject& customer)
{
    m_database.tickets().updateTicketCustomer(m_ticketId, customer.customerId);
    m_customer = customer;
}

void Checkout::changeLines(const QString& failure, const std::function<void()>& change)
{
    try {
        // Lines are read again after the change, inside the same transaction, so the subtotal
        // comes from the new lines and a failure in either step does not leave the two apart.
        m_database.transaction([&] {
            change();
            TicketAccess& tickets = m_database.tickets();
            tickets.updateTicketPrice(m_ticketId, subtotalOf(tickets.getTickets(m_ticketId)));
        });
    } catch (const MoneyTaken& refused) {
        m_prompts.notify(messageOf(refused));
    } catch (const std::exception&) {
        reportCurrentException();
        m_prompts.toast(failure);
    }
    // Runs after success and failure alike, and drops the selection; a caller that needs the
    // chosen units must read them inside change.
    loadData();
}

void Checkout::discountOrder(const OrderModel& line, const QString& percent)
{
    // id.value() is called inside the change, so a line without an id ends in the failure text
    // instead of an escaping exception.
    if (const std::optional<double> rate = accepted(readEntry(percent, entryFields::discount)))
        changeLines(discountFailed,
                    [&] { m_database.lines().discountOrder(line.id.value(), *rate); });
}

bool Checkout::mayVoid()
{
    const bool allowed = toCents(ticket().paid) <= 0 || Pref::get(prefs::allowVoidInPaidTicket);
    if (!allowed)
        m_prompts.notify("Sorry Paid Orders cant be void");
    return allowed;
}

void Checkout::voidOrder(const OrderModel& line, const QString& reason)
{
    changeLines("failed to void order",
                [&] { m_database.lines().voidOrder(line.id.value(), reason); });
}

void Checkout::changePrice(const OrderModel& line, const QString& unitPrice)
{
    if (const std::optional<double> price = accepted(readEntry(unitPrice, entryFields::price)))
        changeLines(paymentText::somethingWentWrong,
                    [&] { m_database.lines().changePrice(line.id.value(), *price); });
}

Task<std::optional<QString>> Checkout::splitBill()
{
    if (m_selection.empty())
        co_return std::nullopt;
    // With lines of 2 and 1 units, choosing 2 and 1 is refused, as nothing would stay behind,
    // while 1 and 1 goes on.
    if (std::ranges::all_of(m_lines,
                            [&](const auto& line) { return selectedUnits(line) == line.count; })) {
        m_prompts.toast("You cannot split whole orders");
        co_return std::nullopt;
    }
    // A peer may have taken a payment since the screen was loaded.
    if (!read()) {
        m_prompts.alertAlert("Invalid Ticket");
        co_return std::nullopt;
    }
    // read, unlike loadData, has kept the chosen units. With 30.00 paid of 50.00, units worth
    // 25.00 exceed the 20.00 due and are not moved.
    if (toCents(selectionAmount(m_selection)) > m_bill.dueCents()) {
        m_prompts.showAlert("You have already paid more on this ticket", "Warning");
        co_return std::nullopt;
    }
    try {
        const Waiting waiting = m_prompts.showLoadingDialog();
        co_return co_await m_database.tickets().splitBill(m_ticketId, m_selection);
    } catch (const std::exception& error) {
        reportCurrentException();
        m_prompts.alertAlert("Unable to split \n" + messageOf(error));
    }
    // Only a failed split gets here; success has already returned the new ticket's id.
    loadData();
    co_return std::nullopt;
}

bool Checkout::maySplitOrder()
{
    if (m_selection.empty())
        return false;
    const bool several = m_selection.size() > 1;
    const bool partlyPaid = m_selection.front().line.paidCount > 0;
    if (several)
        m_prompts.errorAlert(
            "You can only split one order at a time please select only one order to proceed");
    else if (partlyPaid)
        m_prompts.errorAlert("An item that is partly paid cannot be split");
    return !several && !partlyPaid;
}

void Checkout::splitOrder(int parts)
{
    changeLines("Unable to split ", [&] {
        // Throwing leaves the change before changeLines stores a subtotal. at(0) throws too when
        // nothing is chosen, which ends in the failure text.
        if (!m_database.lines().splitLine(m_selection.at(0).line.id.value(), parts))
            throw Error("The line was paid for while it was being split");
    });
}

} // namespace vanu
