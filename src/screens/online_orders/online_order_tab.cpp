/*
 * Shows the back office's orders of one status and date range as a list, with an accept pane for
 * the selected one. Picking a status, picking a day or clearing a date leads to loadData, which
 * fetches the orders through OnlineOrderRequests and has OnlineOrderController turn them into
 * tickets. showTickets then redraws the list, the empty text and the pane from m_tickets and
 * m_selected, so those two are set before it is called. Loads can overlap, so each takes a number
 * from m_lastLoad and only the newest one stores its result.
 */
#include "screens/online_orders/online_order_tab.h"

#include "base/log.h"
#include "base/money.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "model/pricing.h"
#include "screens/online_orders/online_order_accept.h"
#include "screens/shared/routes.h"
#include "services/backoffice/sync_controller.h"
#include "services/online_orders/online_order_controller.h"
#include "services/online_orders/online_order_requests.h"
#include "ui/app_bar.h"
#include "ui/choice_dialog.h"
#include "ui/field.h"
#include "ui/flow_layout.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/loading.h"
#include "ui/month_calendar.h"
#include "ui/navigator.h"
#include "ui/painting.h"

namespace vanu {
namespace {

using namespace ui;

constexpr int rowHeight = 72;

const char* const statuses[] = {onlineStatuses::accepted, onlineStatuses::pending,
                                onlineStatuses::rejected, onlineStatuses::processing};

QString customerText(const TicketsObject& ticket)
{
    // A ticket without a customer and a customer with an empty name both get the fallback text.
    return ticket.customer && !ticket.customer->name.isEmpty() ? ticket.customer->name
                                                               : QString("Tablside");
}

QString describeOrderRow(const TicketsObject& ticket)
{
    return QStringList{ticket.ticketId, customerText(ticket), ticket.ticketType,
                       moneyText(utils::ticketPrice(ticket, ticket.orders))}
        .join('\n');
}

void paintOrderRow(QPainter& painter, const TicketsObject& ticket, const Cell& cell)
{
    fillRounded(painter, cell.area, cell.selected ? Tone::Raised : Tone::Surface);
    if (cell.selected)
        outlineRounded(painter, cell.area, Tone::AccentText);
    // An area 72 high leaves 52 inside the margins, so the name and the id line get 26 each, while
    // the price is centred on the whole 52.
    const QRect inner = cell.area.adjusted(padding, 10, -padding, -10);
    const QRect upper = inner.adjusted(0, 0, 0, -inner.height() / 2);
    const QRect lower = inner.adjusted(0, inner.height() / 2, 0, 0);
    drawText(painter, upper, customerText(ticket), text::strong);
    drawText(painter, lower, ticket.ticketId + "  ·  " + ticket.ticketType, text::caption);
    drawText(painter, inner, moneyText(utils::ticketPrice(ticket, ticket.orders)), text::title,
             alignEnd);
}

/// Ready or completed, for the ticket that the order became here.
Task<> offerOrderStates(TicketsObject ticket)
{
    // The ticket is a by-value parameter, so the coroutine keeps its own copy while the dialog is
    // open, even if the list replaces its rows meanwhile.
    const std::optional<int> choice =
        co_await ui::choose({.title = "Order " + ticket.ticketId,
                             .rows = {{.title = "Ready", .icon = Icon::Check},
                                      {.title = "Completed", .icon = Icon::DoneAll}}});
    // Dismissing the dialog leaves the ticket's status as it was.
    if (!choice)
        co_return;
    // The choice is an index into the rows above, so "Ready" has to stay the first of them.
    const bool ready = *choice == 0;
    Registry::find<DatabaseController>().tickets().changeTicketStatus(
        ticket.ticketId, ready ? orderStates::ready : orderStates::completed);
    // The reload comes after the status change; the other way round it would read the table with
    // the old status.
    Registry::find<OnlineOrderController>().loadFromTable();
    // Only "Ready" goes on to the sync controller; "Completed" ends with the local change.
    if (ready)
        co_await Registry::find<SyncController>().markOrderAsTakeOut(ticket.ticketId);
}

} // namespace

OnlineOrderTab::OnlineOrderTab()
    : m_status(onlineStatuses::pending),
      m_from(dateField("Start Date", true)),
      m_to(dateField("End Date", false)),
      m_list(new ListOf<TicketsObject>({.name = "Tickets", .itemHeight = rowHeight},
                                       {describeOrderRow, paintOrderRow})),
      m_empty(label({}, text::muted, Qt::AlignCenter)),
      m_paneHolder(column({}))
{
    // The empty text fills the body, so that the status row stays at the top.
    m_empty->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_from->setText(orderRange::todayFrom());
    m_to->setText(orderRange::todayTo());
    m_list->onTap([this](const TicketsObject& ticket, int) { ticketClicked(ticket); });
    m_list->onLongPress([](const TicketsObject& ticket, int) { return offerOrderStates(ticket); });
    QBoxLayout* body = row({grow(m_list, 3), grow(m_empty, 3), grow(m_paneHolder, 2)},
                           {.between = padding, .around = padding});
    setLayout(
        column({new AppBar("Pending Online Orders"), statusRow(), grow(body)}, {.between = 0}));
    // This comes after the layout because choose uses the status buttons and m_range, which
    // statusRow creates. The page is not visible yet, so choose only sets the state here and the
    // first load is left to opened.
    choose(m_status);
}

QWidget* OnlineOrderTab::statusRow()
{
    // The range goes under the statuses where the width cannot hold both.
    auto* flow = new FlowLayout(gap);
    for (const char* status : statuses) {
        // The handler captures the status by value, since the loop variable is gone by the time of
        // a tap.
        Button* made = button({.text = status, .style = ButtonStyle::Chip},
                              [this, status] { choose(status); });
        m_statusButtons.emplace_back(status, made);
        flow->addWidget(made);
    }
    // Both dates share one group, so that they wrap together and choose can show or hide them with
    // a single call.
    m_range =
        group(row({withWidth(260, m_from), clearButton(m_from, "Start Date"),
                   label("To", text::body), withWidth(260, m_to), clearButton(m_to, "End Date")}));
    flow->addWidget(m_range);
    QBoxLayout* line =
        row({grow(group(flow)),
             iconButton(Icon::Settings, "Online Order Settings",
                        [] { return navigator().push(OnlineOrderSettingsRoute{}); })},
            {.between = gap, .around = gap});
    return new Panel(line, Tone::Surface, 0);
}

TextField* OnlineOrderTab::dateField(const QString& hint, bool start)
{
    auto* field = new TextField({.hint = hint, .icon = Icon::CalendarMonth});
    // Read-only, so that a tap opens the picker; a read-only field's own clear button is off, so
    // the clear button is one of ours beside it.
    field->setReadOnly(true);
    // A date that does not fit shows its day, not its milliseconds.
    connect(field, &QLineEdit::textChanged, field, [field] { field->setCursorPosition(0); });
    field->onTap([this, field, start]() -> Task<> {
        // The first ten characters of the field are the day. After a clear they do not parse, and
        // the picker opens on today instead.
        const QDate shown = QDate::fromString(field->text().left(10), "yyyy-MM-dd");
        const std::optional<QDate> day =
            co_await pickDate(start ? "Start Date" : "End Date",
                              {.first = {1900, 1, 1},
                               .last = {2100, 1, 1},
                               .selected = shown.isValid() ? shown : Clock::now().date()});
        // Closing the picker without a day keeps the old text and starts no load.
        if (!day)
            co_return;
        // The same day gives a different text for each end of the range: dayFrom for the start
        // field, dayTo for the end field.
        field->setText(start ? orderRange::dayFrom(*day) : orderRange::dayTo(*day));
        co_await loadData();
    });
    return field;
}

QWidget* OnlineOrderTab::clearButton(TextField* field, const QString& hint)
{
    // The next request sends that date as the empty text.
    Button* clear = iconButton(Icon::Close, "Clear " + hint, [this, field]() -> Task<> {
        field->clear();
        co_await loadData();
    });
    // The signal below reports only later changes, and the constructor has already filled the
    // dates, so the first state is read from the field itself.
    clear->setVisible(!field->text().isEmpty());
    connect(field, &QLineEdit::textChanged, clear,
            [clear](const QString& text) { clear->setVisible(!text.isEmpty()); });
    return clear;
}

void OnlineOrderTab::opened()
{
    launch([this] { return loadData(); });
}

void OnlineOrderTab::choose(const QString& status)
{
    m_status = status;
    for (const auto& [buttonStatus, button] : m_statusButtons)
        button->setSelected(buttonStatus == status);
    // Pending orders hide the range, but loadData still passes both date texts with the request.
    m_range->setVisible(status != onlineStatuses::pending);
    // Before the page is shown there is nothing to refresh, and opened loads with the status set
    // here.
    if (isVisible())
        launch([this] { return loadData(); });
}

Task<> OnlineOrderTab::loadData()
{
    // With load 2 still waiting, a tap on another status starts load 3. When load 2 returns it
    // finds m_lastLoad at 3 and drops its tickets, whichever reply arrives first.
    const int load = ++m_lastLoad;
    // The old rows go at once, so that orders of the previous status never stand under the newly
    // chosen one. m_selected may still hold an old id, which matches nothing in the empty list.
    m_tickets.clear();
    showTickets();
    std::vector<TicketsObject> tickets;
    try {
        // The loading dialog's guard lives inside the try block, so it ends on success and on an
        // error alike.
        const Waiting waiting = utils::showLoadingDialog();
        auto orders = co_await Registry::find<OnlineOrderRequests>().onlineOrder(
            m_status, m_from->text(), m_to->text());
        tickets =
            co_await Registry::find<OnlineOrderController>().displayTickets(std::move(orders));
    } catch (const Error& error) {
        // A failed load goes on with no tickets, so the page shows the same text as for an empty
        // result.
        qCWarning(logSync) << "Online orders not loaded:" << messageOf(error);
    }
    // A later load has the say.
    if (load != m_lastLoad)
        co_return;
    m_tickets = std::move(tickets);
    // A fresh load selects the last ticket, so the pane is filled without a tap.
    m_selected = m_tickets.empty() ? std::nullopt : std::optional(m_tickets.back().ticketId);
    showTickets();
}

void OnlineOrderTab::ticketClicked(const TicketsObject& ticket)
{
    // The id is copied first, and the ticket is not read again once showTickets has replaced the
    // list's items.
    m_selected = ticket.ticketId;
    showTickets();
}

void OnlineOrderTab::showTickets()
{
    m_list->setItems(m_tickets);
    m_list->setVisible(!m_tickets.empty());
    m_empty->setText("You have no " + m_status.toLower() + " Orders");
    m_empty->setVisible(m_tickets.empty());
    // The pane is rebuilt on every call, so the old one has to go first or panes would pile up in
    // the holder.
    clear(*m_paneHolder);
    // An empty m_selected equals no ticket id, so the search ends at end(), which gives index -1
    // and no pane.
    const auto selected = std::ranges::find(m_tickets, m_selected, &TicketsObject::ticketId);
    m_list->setSelectedIndex(
        selected == m_tickets.end() ? -1 : static_cast<int>(selected - m_tickets.begin()));
    // The callback handed to the pane closes this whole page, not just the pane.
    if (selected != m_tickets.end())
        m_paneHolder->addWidget(new OnlineOrderAccept(*selected, [this] { close(); }));
}

} // namespace vanu
