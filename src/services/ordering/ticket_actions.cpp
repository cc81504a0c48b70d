/*
 * Saves, prints, voids and changes an order, keeping the cart and the stored ticket in step.
 * Unsent lines are changed in the cart alone, while changes to stored lines go through
 * changeSentLines, which also renews the ticket's subtotal. Before a stored ticket is changed,
 * isStillOpen reads it again, because other terminals work on the same tickets. Most writes run
 * inside attempt, which turns an exception into a message and false. Reloading the cart and
 * printing come after the write has succeeded.
 */
#include "services/ordering/ticket_actions.h"

#include "base/log.h"
#include "base/money.h"
#include "base/number_text.h"
#include "data/database_controller.h"
#include "model/entry_fields.h"
#include "model/pricing.h"
#include "services/ordering/ordering_prefs.h"
#include "services/printing/print_controller.h"
#include "services/promotions/customer_rewards.h"
#include "store/identity.h"

#include <algorithm>

namespace vanu {
namespace {

constexpr char notSaved[] = "The order could not be saved";
constexpr char notVoided[] = "failed to void order";
constexpr char emptyCartQuestion[] = "Sure you want to empty cart?";

bool needsPager(const QString& orderType)
{
    // Both the general switch and the one for this order type must be on. The general one is
    // tested first, so when it is off the type's key is not read.
    return Pref::get(prefs::pagerOnPos) && Pref::getPrefBool(orderType + prefs::pagerOnPos.key);
}

// Leaves the orders, customer and note unset, so that each caller fills in just what it wants to
// write.
TicketUpdate updateOf(const QString& ticketId, double subtotal)
{
    return {.ticketId = ticketId,
            .subtotal = subtotal,
            .createBy = utils::getCurrentStaff(),
            .terminalId = utils::getCurrentTerminal(),
            .userId = UiUtil::getUser()};
}

QString questionFor(const LineSelection& selection)
{
    QString question = "Sure you want to Void following products ?\n";
    for (const auto& [line, units] : selection)
        question += '\n' + compactText(units) + " x " + line.menu.name;
    return question;
}

} // namespace

TicketActions::TicketActions(DatabaseController& db, Cart& cart, CustomerRewards& rewards,
                             PrintController& printer, Prompts& prompts, OrderPrompts& orderPrompts)
    : m_db(db),
      m_cart(cart),
      m_rewards(rewards),
      m_printer(printer),
      m_prompts(prompts),
      m_orderPrompts(orderPrompts)
{}

Task<bool> TicketActions::save()
{
    if (m_cart.isEmpty())
        co_return false;
    try {
        // With a ticket open the lines are added to it, otherwise a new one is made. Exceptions
        // from either path end in the same message and false.
        co_return m_cart.ticket() ? addToTicket() : co_await createTicket();
    } catch (const std::exception& error) {
        showFailure(notSaved, error);
        co_return false;
    }
}

Task<bool> TicketActions::send()
{
    if (!co_await save())
        co_return false;
    // Printing waits for the save, since ticketId() reads the cart's ticket and a first save is
    // what gives the cart one.
    m_printer.printToKitchen(ticketId());
    co_return true;
}

Task<bool> TicketActions::saveForPayment()
{
    // The && keeps the order: the status is written only once the save has succeeded and the cart
    // has a ticket. It is a separate write after that save.
    co_return co_await save() && attempt(notSaved, [this] {
        m_db.tickets().updateTicketStatus(ticketId(), ticketStatuses::hold);
    });
}

Task<bool> TicketActions::createTicket()
{
    std::optional<QString> pager;
    // Asked before anything is written, so dismissing the question stores nothing and the cart
    // keeps its lines.
    if (needsPager(m_cart.header().orderType)) {
        pager = co_await m_orderPrompts.askPager();
        if (!pager) {
            m_prompts.toast("Please enter the pager no");
            co_return false;
        }
    }
    // Copied after the pager question, so the ticket gets the header as it stands once that wait
    // is over.
    const OrderHeader header = m_cart.header();
    const std::optional<QString> created =
        co_await m_db.tickets().createTicket({.orders = m_cart.unsent(),
                                              .subtotal = m_cart.subtotal(),
                                              .ticketType = header.orderType,
                                              .tableId = header.tableId,
                                              .guest = header.guests,
                                              .customerId = header.customerId,
                                              .co_ref_note = header.note,
                                              .createBy = utils::getCurrentStaff(),
                                              .terminalId = utils::getCurrentTerminal(),
                                              .userId = UiUtil::getUser(),
                                              .agreedDeliveryTime = Clock::nowMs(),
                                              .pagerNo = pager});
    // Without an id nothing is marked as sent, so the lines stay in the cart for another try.
    if (created)
        markSent(*created);
    co_return created.has_value();
}

bool TicketActions::addToTicket()
{
    // On false the cart has already been moved to a new order with its unsent lines, so nothing
    // may be written to the old ticket.
    if (!isStillOpen())
        return false;
    TicketUpdate update = updateOf(ticketId(), m_cart.subtotal());
    update.orders = m_cart.unsent();
    m_db.tickets().updateTicket(update);
    markSent(update.ticketId);
    return true;
}

void TicketActions::markSent(const QString& ticketId)
{
    // Copied before the cart marks its lines as sent, because saveProgress needs them after that
    // step.
    std::vector<OrderModel> stored = m_cart.unsent();
    m_cart.markSent(ticketId);
    // The order is stored, whatever becomes of the customer's progress.
    runReportingErrors([&] { m_rewards.saveProgress(m_cart.header().customerId, stored); });
}

// Another terminal may have settled, voided or merged the ticket, and what is added to it then
// would never be charged.
bool TicketActions::isStillOpen()
{
    // The cart's copy may be out of date, so the test below is made on what is stored now. After a
    // false result the cart has no ticket, and callers must stop, as ticketId() reads from it.
    m_cart.reload();
    if (m_cart.ticket() && !m_cart.ticket()->isClosed())
        return true;
    m_cart.switchTo({});
    m_prompts.errorAlert("This ticket has been closed. Items that were not sent yet stay in the "
                         "cart as a new order.");
    return false;
}

Task<bool> TicketActions::voidCart()
{
    // With nothing stored there is nothing to void: the unsent lines are dropped after a question,
    // and the result is false because no ticket was voided.
    if (!m_cart.ticket()) {
        if (!m_cart.isEmpty() && co_await m_prompts.confirmAlert(emptyCartQuestion))
            m_cart.clearUnsent();
        co_return false;
    }
    const LineSelection selection = m_cart.chosen();
    // Choosing every unit counts as voiding the whole ticket, so the ticket itself is voided and
    // not just its lines.
    const bool whole = selection.empty() || choiceCoversTicket();
    const std::optional<QString> reason =
        co_await authoriseVoid(whole ? emptyCartQuestion : questionFor(selection));
    // The order matters. The questions can take a while, so isStillOpen then reads the ticket
    // again, and the second payment check sees money taken elsewhere in the meantime.
    if (!reason || !isStillOpen() || !co_await paymentsAllowVoid())
        co_return false;
    if (whole)
        co_return voidTicket(*reason);
    // Read again, as a line may have been voided elsewhere during the questions.
    voidLines(m_cart.chosen(), *reason);
    co_return false;
}

bool TicketActions::choiceCoversTicket() const
{
    // An unsent line means the choice is not the whole order. Lines already void need no choice; a
    // line of 3 with 2 units chosen makes the void a partial one.
    return m_cart.unsent().empty() && std::ranges::all_of(m_cart.sent(), [this](const auto& line) {
               return line.isVoid() || m_cart.chosenUnits(*line.id) >= line.count;
           });
}

Task<bool> TicketActions::paymentsAllowVoid()
{
    // Compared in cents, so a remainder too small to make a cent does not count as a payment.
    if (toCents(m_cart.ticket()->paid) <= 0 || Pref::get(prefs::allowVoidInPaidTicket))
        co_return true;
    co_await m_prompts.notify("Sorry Paid Orders cant be void");
    co_return false;
}

/// Gives the reason, which may be empty, when the void may go ahead.
Task<std::optional<QString>> TicketActions::authoriseVoid(QString question)
{
    // Payments are checked first, so staff are not asked to identify themselves or confirm for a
    // void that would be refused anyway.
    if (!co_await paymentsAllowVoid())
        co_return std::nullopt;
    if (!co_await m_orderPrompts.mayVoid() || !co_await m_prompts.confirmAlert(question))
        co_return std::nullopt;
    // An empty reason means the void may go ahead, while nullopt means it may not. Callers must
    // test for a value and not for text. Dismissing the reason dialog below gives nullopt and
    // stops the void.
    if (!Pref::get(prefs::voidReasonMandatory))
        co_return QString();
    co_return co_await m_orderPrompts.askVoidReason();
}

void TicketActions::voidLines(const LineSelection& selection, const QString& reason)
{
    // The customer's progress and the voided units share one transaction, so neither is kept
    // without the other. The selection is cleared only on success and remains for another try
    // after a failure.
    const bool voided = changeSentLines(notVoided, [&] {
        m_rewards.customerPromoOnVoid(m_cart.header().customerId, selection);
        for (const auto& [line, units] : selection)
            m_db.lines().voidUnits(*line.id, units, reason);
    });
    if (voided) {
        m_cart.clearSelection();
        m_printer.printToKitchen(ticketId());
    }
}

bool TicketActions::voidTicket(const QString& reason)
{
    LineSelection everything;
    for (const OrderModel& line : m_cart.sent())
        everything.push_back({line, line.count});
    const bool voided = attempt(notVoided, [&] {
        m_rewards.customerPromoOnVoid(m_cart.header().customerId, everything);
        // The subtotal is taken from the sent lines alone, so unsent lines in the cart do not
        // count towards the voided ticket.
        m_db.tickets().updateTicket(updateOf(ticketId(), roundToCents(subtotalOf(m_cart.sent()))));
        m_db.tickets().voidTicket(ticketId(), reason);
    });
    // The unsent lines go only once the ticket is void; after a failure they are still in the
    // cart.
    if (voided) {
        m_cart.reload();
        m_cart.clearUnsent();
        m_printer.printToKitchen(ticketId(), {.reprintKot = true});
    }
    return voided;
}

bool TicketActions::changeHeader(const std::function<void(OrderHeader&)>& change)
{
    if (m_cart.ticket() && !isStillOpen())
        return false;
    // The change is made to a copy, so a failed write leaves the cart's header as it was.
    OrderHeader header = m_cart.header();
    change(header);
    // Reads the cart's ticket, so it may run only when there is one. The stored subtotal is passed
    // on unchanged, as a header change does not touch the lines.
    const auto write = [&] {
        TicketUpdate update = updateOf(ticketId(), m_cart.ticket()->subtotal);
        update.customerId = header.customerId;
        update.co_ref_note = header.note;
        m_db.tickets().updateTicket(update);
        m_db.tickets().updateTicketTicketTypeAndTableIdAndSeatCount(
            ticketId(), {.ticketType = header.orderType,
                         .tableId = header.tableId.value_or(0),
                         .guest = header.guests});
    };
    // Without a ticket the write is skipped and the new header lives in the cart until the order
    // is saved.
    if (m_cart.ticket() && !attempt(notSaved, write))
        return false;
    m_cart.setHeader(header);
    m_cart.reload();
    return true;
}

void TicketActions::discountLine(const QString& lineId, const QString& percent)
{
    // Text that gives no value changes nothing and shows the entry's own problem. An id that is
    // neither an unsent nor a stored line is ignored.
    const Entry entry = readEntry(percent, entryFields::discount);
    const std::optional<double> rate = entry.value;
    if (!rate) {
        m_prompts.toast(entry.problem);
    } else if (m_cart.unsentLine(lineId)) {
        m_cart.edit(lineId, [&](OrderModel& line) { line.rateOfDiscount = rate; });
    } else if (m_cart.line(lineId) && isStillOpen()) {
        changeSentLines("failed to discount order",
                        [&] { m_db.lines().discountOrder(lineId, *rate); });
    }
}

void TicketActions::changePrice(const QString& lineId, double price)
{
    // An unsent line needs no check of the ticket, as nothing is written. For a stored line,
    // isStillOpen comes first so that a closed ticket keeps its price.
    if (m_cart.unsentLine(lineId))
        m_cart.edit(lineId, [&](OrderModel& line) { line.tempRate = price; });
    else if (m_cart.line(lineId) && isStillOpen())
        changeSentLines(notSaved, [&] { m_db.lines().changePrice(lineId, price); });
}

bool TicketActions::changeSentLines(const QString& failure, const std::function<void()>& change)
{
    const bool changed = attempt(failure, [&] {
        change();
        // Read back from the database inside the transaction, after the change. The cart still
        // holds the old lines at this point and would give the old subtotal.
        const double subtotal = subtotalOf(m_db.tickets().getTicketLines(ticketId()));
        m_db.tickets().updateTicketPrice(ticketId(), roundToCents(subtotal));
        // A line voided or made cheaper may leave the money taken covering what is left.
        m_db.payments().receiveRecordsOf(ticketId());
    });
    if (changed) {
        // Only now does the cart take over the new lines; after a failure it is not reloaded here.
        m_cart.reload();
        m_cart.finishEdit();
    }
    return changed;
}

bool TicketActions::attempt(const QString& failure, const std::function<void()>& write)
{
    try {
        // A write reports failure by throwing. Whatever it did before that belongs to the same
        // transaction, so callers put steps that must hold together into one call.
        m_db.transaction(write);
        return true;
    } catch (const std::exception& error) {
        showFailure(failure, error);
        return false;
    }
}

void TicketActions::showFailure(const QString& failure, const std::exception& error)
{
    // The same text goes to the log and to the staff, with the failed action ahead of its cause.
    qCWarning(logStore) << failure << messageOf(error);
    m_prompts.errorAlert(failure + "\n\n" + messageOf(error));
}

} // namespace vanu
