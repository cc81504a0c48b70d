// Loading, choosing units and paying. The changes to the ticket are in checkout_changes.cpp.
#include "services/payment/checkout.h"

#include "base/error_report.h"
#include "base/money.h"
#include "base/number_text.h"
#include "base/prompts.h"
#include "config/config.h"
#include "data/database_controller.h"
#include "model/entry_fields.h"
#include "services/payment/payment_texts.h"

#include <algorithm>

namespace vanu {
namespace {

bool awaitsPayment(const TicketsObject& ticket)
{
    return ticket.isOpen() || ticket.ticketStatus == ticketStatuses::later
           || ticket.ticketStatus == ticketStatuses::tab;
}

// Qt counts days from 1 for Monday to 7 for Sunday, so a list of "6,7" applies on Saturday and
// Sunday.
bool appliesToday(const SurchargeObject& surcharge)
{
    const int today = Clock::now().date().dayOfWeek();
    return std::ranges::any_of(surcharge.activeDays.value_or("").split(','),
                               [&](const QString& day) { return parseInt(day) == today; });
}

// Matches by line id, as the selection holds copies of lines that a later read does not refresh.
// Gives the end iterator when the line is not chosen.
auto findLine(auto& selection, const OrderModel& line)
{
    return std::ranges::find(selection, line.id,
                             [](const LineUnits& chosen) { return chosen.line.id; });
}

} // namespace

// Nothing is read until loadData. The database and prompts are kept as references and must outlive
// this object; paidUp is called without a check, so it must hold a function.
Checkout::Checkout(DatabaseController& database, Prompts& prompts, QString ticketId,
                   std::function<void()> paidUp)
    : m_database(database),
      m_prompts(prompts),
      m_ticketId(std::move(ticketId)),
      m_paidUp(std::move(paidUp))
{}

// The order matters: the surcharge can raise what is owed, so it is stored before payments are
// compared with the total, and the selection is cleared last so that an offered amount follows the
// final due.
bool Checkout::loadData()
{
    if (!read())
        return false;
    applyAutomaticSurcharge();
    checkPaidUp();
    clearSelection();
    return true;
}

// A missing ticket leaves the earlier bill, lines and customer in place. Selection and entry are
// not touched, which splitBill relies on.
bool Checkout::read()
{
    std::optional<TicketsObject> stored = m_database.tickets().getTicketById(m_ticketId);
    if (!stored)
        return false;
    m_lines = m_database.tickets().getTicketLines(m_ticketId);
    // Worked out before the bill is built, because the ticket is moved out of stored there.
    const qint64 due = m_database.payments().dueCents(*stored);
    m_bill = {std::move(*stored), subtotalOf(m_lines), due, keptSubtotalOf(m_lines)};
    m_customer = m_database.customers().getCustomerById(ticket().customerId);
    return true;
}

void Checkout::applyAutomaticSurcharge()
{
    if (ticket().surcharge != 0 || !awaitsPayment(ticket()))
        return;
    const std::vector<SurchargeObject> automatic = m_database.sideStore().getSurcharges();
    if (automatic.empty() || !appliesToday(automatic.front()))
        return;
    // storePercent writes to the store only, so the second read brings the new percentage and due
    // into the bill.
    storePercent(&Adjustments::surcharge, static_cast<double>(automatic.front().value.value_or(0)));
    read();
}

// Under a full discount 0 is owed and 0 recorded, which counts as covered, so the ticket becomes
// paid without a payment. Once the discount is taken off, 0 no longer covers the total and the
// remembered status returns.
void Checkout::checkPaidUp()
{
    const double recorded = roundToCents(m_database.payments().recordedAmount(m_ticketId));
    // A ticket without lines is not free: they are still on their way here.
    const bool covered =
        !m_lines.empty() && toCents(recorded) >= m_database.payments().owedTotalCents(ticket());
    if (covered && awaitsPayment(ticket())) {
        m_database.payments().updateTicketPayment({.ticketId = m_ticketId,
                                                   .ticketStatus = ticketStatuses::paid,
                                                   .subtotal = subtotal(),
                                                   .paid = recorded,
                                                   .adjustments = adjustmentsOf(ticket())});
        // Kept before read replaces the ticket with the paid one. Only a status remembered here is
        // put back, so a ticket that was already paid when loaded is not reopened.
        m_statusBeforePaidUp = ticket().ticketStatus;
        read();
        m_paidUp();
    } else if (!covered && m_statusBeforePaidUp && !m_bill.isWithdrawn()) {
        // Such as a full discount that staff have taken back.
        m_database.tickets().updateTicketStatus(m_ticketId, *m_statusBeforePaidUp);
        m_statusBeforePaidUp.reset();
        read();
    }
}

double Checkout::total() const
{
    return ticketTotal(subtotal(), adjustmentsOf(ticket()));
}

qint64 Checkout::overpaidCents() const
{
    return m_database.payments().overpaidCents(ticket());
}

qint64 Checkout::overRefundedCents() const
{
    return m_database.payments().overRefundedCents(ticket().ticketId);
}

double Checkout::due() const
{
    return fromCents(m_bill.dueCents());
}

// Each call adds a unit until none are left to add: with 3 ordered and 1 paid, the calls give 1, 2
// and then none, as 3 exceeds the 2 unpaid. A line with 0.5 unpaid starts at 0.5 and is dropped by
// the next call.
void Checkout::selectOrder(const OrderModel& line)
{
    const double unpaid = line.count - line.paidCount;
    if (line.isVoid() || unpaid <= 0)
        return;
    const auto chosen = findLine(m_selection, line);
    if (chosen == m_selection.end())
        m_selection.push_back({line, std::min(1.0, unpaid)});
    else if (++chosen->units > unpaid)
        m_selection.erase(chosen);
    // On an open keypad an emptied selection falls back to the ticket's due; when closed, only the
    // selection's total is offered.
    m_entry.offer(m_entry.isOpen() ? exactAmount() : selectionTotal());
}

void Checkout::clearSelection()
{
    m_selection.clear();
    followAmountDue();
}

double Checkout::selectedUnits(const OrderModel& line) const
{
    const auto chosen = findLine(m_selection, line);
    return chosen == m_selection.end() ? 0 : chosen->units;
}

double Checkout::selectionTotal() const
{
    return roundToCents(ticketTotal(selectionAmount(m_selection), adjustmentsOf(ticket())));
}

double Checkout::exactAmount() const
{
    return m_selection.empty() ? std::max(0.0, due()) : selectionTotal();
}

// An amount that staff typed is theirs; one that the screen offered must not go stale.
void Checkout::followAmountDue()
{
    if (m_entry.isOffered())
        showAmountDue();
}

void Checkout::showAmountDue()
{
    if (m_entry.isOpen() || !m_selection.empty())
        m_entry.offer(exactAmount());
    else
        m_entry.clear();
}

void Checkout::choosePayment(const QString& paymentName)
{
    m_entry.open(paymentName, exactAmount());
}

void Checkout::dismissKeypad()
{
    // Closed first, because showAmountDue offers the due while the keypad is open.
    m_entry.close();
    showAmountDue();
}

// A refused entry or one of 0 cents also removes a cash-out set earlier.
void Checkout::setCashOut(const QString& amount)
{
    m_cashOut = accepted(readEntry(amount, entryFields::cashOut));
    if (m_cashOut && toCents(*m_cashOut) <= 0)
        m_cashOut.reset();
}

ScreenPayment Checkout::paymentBy(const QString& paymentName) const
{
    return {.ticketId = m_ticketId,
            .paymentName = paymentName,
            .tendered = m_entry.tendered(),
            .cashOut = m_cashOut,
            .selection = m_selection,
            .selectionTotal = selectionTotal(),
            .shownPaid = ticket().paid};
}

void Checkout::paymentRecorded()
{
    m_entry.clear();
    m_cashOut.reset();
    const auto records = m_database.payments().getPaymentRecordByTicket(m_ticketId);
    m_lastCashOut = records.empty() ? std::nullopt : records.back().cashOut;
}

bool Checkout::mayPayLater()
{
    // Loaded from the store, since m_bill may predate a peer's change.
    const std::optional<Bill> bill = Bill::load(m_database, m_ticketId);
    if (!bill || bill->isWithdrawn()) {
        m_prompts.alertAlert("Invalid Ticket ");
        return false;
    }
    return true;
}

void Checkout::dropCashOutForPayLater()
{
    if (!m_cashOut)
        return;
    m_prompts.notify(QString("The cash out of %1 is dropped: pay later charges no card")
                         .arg(moneyText(*std::exchange(m_cashOut, std::nullopt))));
}

void Checkout::sayCreditUsed(double used)
{
    const std::optional<CustomerObject> customer =
        m_database.customers().getCustomerById(m_customer->customerId);
    const QString name = customer ? customer->name : m_customer->name;
    const qint64 owed = m_database.payments().dueCents(m_ticketId);
    QString text;
    if (toCents(used) <= 0)
        text = QString("%1 is owed on the account of %2").arg(moneyText(fromCents(owed)), name);
    else if (owed > 0)
        text = QString("%1 was paid from the credit of %2; %3 is owed on the account")
                   .arg(moneyText(used), name, moneyText(fromCents(owed)));
    else
        text = QString("%1 was paid from the credit of %2; %3 of credit is left")
                   .arg(moneyText(used), name, moneyText(customer ? customer->credit : 0));
    m_creditNote = text;
}

// Hands the note over once; a second call gives nothing until another pay later sets one.
std::optional<QString> Checkout::takeCreditNote()
{
    return std::exchange(m_creditNote, std::nullopt);
}

std::optional<NextScreen> Checkout::completePayLater()
{
    if (!m_customer) {
        m_prompts.alertAlert("Invalid Customer");
        return std::nullopt;
    }
    try {
        const std::optional<Bill> bill = Bill::load(m_database, m_ticketId);
        if (!bill || bill->isWithdrawn()) {
            m_prompts.alertAlert("Invalid Ticket ");
            return std::nullopt;
        }
        // A paid ticket leaves nothing to owe, and must not be opened again.
        if (bill->ticket.ticketStatus != ticketStatuses::paid)
            sayCreditUsed(m_database.payments().payLater(m_ticketId, m_customer->customerId));
    } catch (const std::exception&) {
        reportCurrentException();
        m_prompts.alertAlert(paymentText::somethingWentWrong);
        return std::nullopt;
    }
    if (Config::isRetail())
        return NextScreen{.kind = NextScreen::Kind::RetailOrder, .orderType = orderTypes::retail};
    return NextScreen{.kind = NextScreen::Kind::Floor};
}

} // namespace vanu
