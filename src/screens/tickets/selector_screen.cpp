/*
 * Paints tickets as rows of a list and lets staff tap one or, with a long press, set its order
 * state. Each Selector works out its texts on first use and keeps them, so painting and the spoken
 * description share one set of lookups. A changed ticket therefore needs a new Selector, which
 * setTickets and updateTicket provide. The state change goes to the store first, then to the row,
 * and for a ready order to the back office.
 */
#include "screens/tickets/selector_screen.h"

#include "base/date_text.h"
#include "base/money.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "data/database_helper.h"
#include "screens/shared/record_labels.h"
#include "services/backoffice/sync_controller.h"
#include "services/payment/payment_texts.h"
#include "ui/choice_dialog.h"
#include "ui/painting.h"

#include <QPointer>

namespace vanu {
namespace {

using ui::Tone;

constexpr int rowHeight = 64;

QString kindOf(const TicketsObject& ticket)
{
    // Turns a stored type into words: TAKE_AWAY becomes take away, then Take away.
    const QString words = ticket.ticketType.toLower().replace('_', ' ');
    const QString type = words.left(1).toUpper() + words.mid(1);
    // A table id of 0 means no table, just as an absent one does. A dining ticket gets the table
    // text even without an id.
    const bool seated = ticket.ticketType == orderTypes::dining || ticket.tableId.value_or(0) != 0;
    return seated ? type + " · " + FutureTableName::textOf(ticket.tableId) : type;
}

bool isMarked(const TicketsObject& ticket)
{
    return ticket.ticketStatus == ticketStatuses::voided
           || ticket.ticketStatus == ticketStatuses::refund;
}

QString describeTicket(const Selector& row)
{
    const TicketsObject& ticket = row.ticket();
    // The names bind by position, so their order must follow the fields of Texts.
    const auto& [customer, kind, time, total, overpaid] = row.texts();
    // The same facts as the painted row, one to a line, with the status in words because the
    // painted mark is just a colour and an icon.
    QStringList lines{ticket.shortId.value_or(QString()),
                      customer,
                      kind,
                      time,
                      total,
                      overpaid,
                      ticket.order_state.value_or(QString()),
                      isMarked(ticket) ? *ticket.ticketStatus : QString()};
    lines.removeAll(QString());
    return lines.join('\n');
}

void paintMark(QPainter& painter, const TicketsObject& ticket, const ui::Cell& cell)
{
    const bool isVoid = ticket.ticketStatus == ticketStatuses::voided;
    const Tone tone = isVoid ? Tone::Danger : Tone::Success;
    painter.setOpacity(0.1);
    // A selected row keeps its accent background, so the tint is left out and the icon alone tells
    // the status.
    if (!cell.selected)
        ui::fillRounded(painter, cell.area, tone);
    painter.setOpacity(0.3);
    // Limits the icon to the left three fifths of the row, away from the amounts at the right.
    ui::drawIcon(painter, cell.area.adjusted(0, 0, -cell.area.width() * 2 / 5, 0),
                 isVoid ? ui::Icon::Close : ui::Icon::Replay, cell.selected ? Tone::OnAccent : tone,
                 48);
    // The caller draws the texts with this painter next, and they would come out faint without the
    // reset.
    painter.setOpacity(1);
}

void paintTicket(QPainter& painter, const Selector& row, const ui::Cell& cell)
{
    const TicketsObject& ticket = row.ticket();
    const Selector::Texts& texts = row.texts();
    // The background comes first, then the mark, then the texts, as each is drawn over the one
    // before.
    ui::fillRounded(painter, cell.area,
                    cell.selected ? ui::accentGradient(cell.area) : ui::colour(Tone::Surface));
    if (isMarked(ticket))
        paintMark(painter, ticket, cell);

    // Replaces the tone of any text on a selected row, including the danger and success tones, to
    // stay readable on the accent.
    const auto in = [&](const ui::TextStyle& style) {
        return cell.selected ? style.in(Tone::OnAccent) : style;
    };
    // The outer columns keep room for a long number and a large total on a narrow screen.
    const QRect area = cell.area.adjusted(ui::padding, 0, -ui::padding, 0);
    const int outer = std::max(area.width() / 11, 76);
    // Nine parts share what the two outer columns leave. At a width of 1000, outer is 90 and part
    // is (1000 - 180) / 9 = 91, giving columns of 90, 273, 364 and 182 and leaving 91 for the
    // total. At 600 the minimum of 76 applies.
    const int part = (area.width() - 2 * outer) / 9;
    // Starts with no width, so right() + 1 equals the left edge and the first column begins
    // exactly there.
    QRect column(area.left(), area.top(), 0, area.height());
    const auto next = [&](int width) {
        column = {column.right() + 1, area.top(), width, area.height()};
        // The gap is taken from the returned rectangle and not from the stored one, so the columns
        // still add up. Each call moves on by a column, which makes the order of the calls below
        // the order on screen.
        return column.adjusted(0, 0, -ui::gap, 0);
    };
    ui::drawText(painter, next(outer), ticket.shortId.value_or(QString()), in(ui::text::strong));
    ui::drawText(painter, next(3 * part), texts.customer, in(ui::text::body));
    ui::drawText(painter, next(4 * part), texts.kind, in(ui::text::body));
    const int half = area.height() / 2;
    // A mark under the total may reach under the time, which then moves up beside the total.
    constexpr int upperLine = 24;
    QRect time = next(2 * part);
    if (!texts.overpaid.isEmpty())
        time = {time.left(), area.top() + half + 6 - upperLine, time.width(), upperLine};
    ui::drawIcon(painter, {time.topLeft(), QSize(16, time.height())}, ui::Icon::Schedule,
                 in(ui::text::caption).tone, 16);
    // Starts 22 in, which leaves 6 between the 16 wide icon and the text.
    ui::drawText(painter, time.adjusted(22, 0, 0, 0), texts.time, in(ui::text::caption));
    if (texts.overpaid.isEmpty()) {
        // Uses the whole area with end alignment, so a long total can spread to the left instead
        // of being cut to a column.
        ui::drawText(painter, area, texts.total, in(ui::text::strong), ui::alignEnd);
    } else {
        // Not simply paid: the money to give back shows under the total.
        ui::drawText(painter, area.adjusted(0, 0, 0, -half + 6), texts.total, in(ui::text::strong),
                     Qt::AlignRight | Qt::AlignBottom);
        ui::drawText(painter, area.adjusted(0, half, 0, 0), texts.overpaid,
                     in(ui::text::caption.in(Tone::Danger)), Qt::AlignRight | Qt::AlignTop);
    }
    // Sits in the top right corner, above the total.
    ui::drawText(painter, area.adjusted(0, 4, 0, 0), ticket.order_state.value_or(QString()),
                 in(ui::text::strong.sized(12).in(Tone::Success)), Qt::AlignRight | Qt::AlignTop);
}

} // namespace

const Selector::Texts& Selector::texts() const
{
    // Filled at the first call and kept for the life of this Selector. The price and payment
    // lookups would otherwise run at every repaint.
    if (!m_texts) {
        DatabaseController& db = Registry::find<DatabaseController>();
        const qint64 overpaid = db.payments().overpaidCents(m_ticket);
        const qint64 overRefunded = db.payments().overRefundedCents(m_ticket.ticketId);
        // The name on the ticket comes first, and the lookup by id serves tickets that carry no
        // customer.
        m_texts = {.customer = m_ticket.customer ? m_ticket.customer->name
                                                 : FutureCustomer::textOf(m_ticket.customerId),
                   .kind = kindOf(m_ticket),
                   .time = dateText(m_ticket.updateAt, "hh:mm"),
                   .total = moneyText(db.tickets().ticketPrice(m_ticket)),
                   .overpaid = moneyMarkText(overpaid, overRefunded)};
    }
    return *m_texts;
}

SelectorScreen::SelectorScreen(const QString& emptyText, ui::Handler<TicketsObject> tapped)
    : ListOf({.name = "Tickets",
              .emptyText = emptyText,
              .emptyIcon = ui::Icon::ReceiptLong,
              .itemHeight = rowHeight},
             {describeTicket, paintTicket})
{
    onTap([tapped](const Selector& row, int) { return tapped(row.ticket()); });
    onLongPress([this](const Selector& row, int) { return offerOrderStates(row.ticket()); });
}

void SelectorScreen::setTickets(std::vector<TicketsObject> tickets)
{
    // Moves each ticket into its Selector to spare a copy of it. The rows keep the order of the
    // vector.
    setItems({std::make_move_iterator(tickets.begin()), std::make_move_iterator(tickets.end())});
}

void SelectorScreen::updateTicket(const TicketsObject& ticket)
{
    // A ticket that is not in the list is ignored. The new Selector starts without texts, so they
    // are worked out afresh.
    if (const int index = indexOf(ticket.ticketId); index >= 0)
        setItem(index, Selector(ticket));
}

int SelectorScreen::indexOf(const QString& ticketId) const
{
    const auto row = std::ranges::find_if(
        items(), [&](const Selector& each) { return each.ticket().ticketId == ticketId; });
    return row == items().end() ? -1 : static_cast<int>(row - items().begin());
}

// Takes the ticket by value because the row it came from may be replaced while the dialog is open.
Task<> SelectorScreen::offerOrderStates(TicketsObject ticket)
{
    const QPointer self(this);
    const std::optional<int> choice =
        co_await ui::choose({.title = ("Order " + ticket.shortId.value_or(QString())).trimmed(),
                             .rows = {{.title = "Ready", .icon = ui::Icon::Check},
                                      {.title = "Completed", .icon = ui::Icon::DoneAll}}});
    if (!choice)
        co_return;
    // The choice is the index of the row in the dialog, so 0 stands for Ready. Reordering the rows
    // above would change the meaning.
    const bool ready = *choice == 0;
    // Taken from the registry and not from this list, so the change is stored even if the list has
    // gone while the dialog was open.
    TicketAccess& tickets = Registry::find<DatabaseController>().tickets();
    tickets.changeTicketStatus(ticket.ticketId,
                               ready ? orderStates::ready : orderStates::completed);
    DatabaseHelper::fireDatabaseEvent(DatabaseHelper::Event::UiUpdate);
    // Read back after the change, so the row shows what was stored and not the copy from before.
    // The list itself is touched only if it still exists.
    if (const auto stored = tickets.getTicketById(ticket.ticketId); stored && self)
        updateTicket(*stored);
    // Last, so that the store and the row are up to date before the wait on the back office.
    // Completed stays local to this call and sends nothing.
    if (ready)
        co_await Registry::find<SyncController>().markOrderAsTakeOut(ticket.ticketId);
}

} // namespace vanu
