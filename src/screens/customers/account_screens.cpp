/*
 * Shows customers' unpaid and past tickets and takes money against them. TransactionScreen loads
 * one account from the back office, keeps its tickets and sum owed, and hands copies to the
 * statement dialog and to PayAll; after a payment or a visit to a ticket it loads the account
 * again. PayLaterScreen does the same kind of work from the local database, with a filter. Both
 * share a list beside a detail pane, of which a portrait screen shows one at a time. A row number
 * from the list is used directly as an index into the tickets, so the list and the tickets have to
 * be set together.
 */
#include "screens/customers/account_screens.h"

#include "base/date_text.h"
#include "base/money.h"
#include "base/number_text.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "model/entry_fields.h"
#include "model/ticket_status.h"
#include "platform/uuid.h"
#include "screens/customers/payment_flow_screen.h"
#include "screens/customers/ticket_detail.h"
#include "services/backoffice/sync_controller.h"
#include "services/customers/account_payment.h"
#include "services/customers/statement_print.h"
#include "services/payment/payment_controller.h"
#include "services/payment/payment_texts.h"
#include "services/printing/notice_layouts.h"
#include "services/printing/print_controller.h"
#include "store/pref_keys.h"
#include "ui/alert_box.h"
#include "ui/app_bar.h"
#include "ui/choice_dialog.h"
#include "ui/field.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/loading.h"
#include "ui/month_calendar.h"
#include "ui/navigator.h"
#include "ui/painting.h"
#include "ui/snackbar.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

namespace vanu {
namespace {

constexpr char somethingWentWrong[] = "Something went wrong";
// PayLaterScreen writes picked dates into its fields in this form and parses them back with it, so
// both uses have to change together.
constexpr char dateForm[] = "yyyy-MM-dd";

// Also used to find the title under a tap, so what it returns has to be the same as what was
// painted.
ui::RowText ticketRow(const TicketsObject& ticket)
{
    const double total = ticketTotal(ticket);
    const double rest = ticketRemainder(ticket);
    QString value = "Paid " + amountText(ticket.paid);
    // A settled ticket gets a single line. One of 50.00 with 20.00 paid adds a second line for the
    // remaining 30.00, in red only where the ticket counts as a debt.
    if (rest > 0)
        value += "\nRemaining " + amountText(rest);
    return {.title = ticket.ticketId + " ( " + ticket.shortId.value_or("") + " ) ",
            .subtitle = dateText(ticket.createAt, "dd MMM yyyy") + "   " + amountText(total) + "   "
                        + ticket.ticketStatus.value_or(""),
            .value = value,
            .icon = ticket.ticketStatus == ticketStatuses::later ? ui::Icon::MoreTime
                                                                 : ui::Icon::ReceiptLong,
            .valueTone = rest > 0 && isDebt(ticket) ? ui::Tone::Danger : ui::Tone::Text,
            .faded = ticket.ticketStatus != ticketStatuses::later};
}

/// An account's rows alternate between shaded and clear.
ui::ListOf<TicketsObject>* ticketList(const QString& emptyText, bool alternate = false)
{
    ui::ItemLook<TicketsObject> look = ui::rowLook<TicketsObject>(ticketRow);
    if (alternate) {
        // Only the painting is replaced; the rest of the look stays as rowLook made it.
        look.paint = [](QPainter& painter, const TicketsObject& ticket, const ui::Cell& cell) {
            ui::RowText row = ticketRow(ticket);
            // Rows 1, 3, 5 and so on are painted bare.
            row.bare = cell.index % 2 == 1;
            ui::paintRow(painter, row, cell);
        };
    }
    return new ui::ListOf<TicketsObject>({.name = "Tickets",
                                          .emptyText = emptyText,
                                          .emptyIcon = ui::Icon::ReceiptLong,
                                          .itemHeight = 72},
                                         std::move(look));
}

/// The statement's four columns of equal width, and the print button's place at the end.
std::vector<QRect> statementColumns(QRect area)
{
    // Header, rows and tap handling all ask this function, which keeps the names above their cells
    // and the print button where it is painted.
    area.adjust(ui::padding, 0, -ui::padding, 0);
    // The button's place is set aside before dividing: 800 pixels left after the padding and a
    // button of 48 would give four columns of 188, each giving up the gap at its end.
    const int width = (area.width() - ui::touchSize) / 4;
    std::vector<QRect> columns;
    for (int index = 0; index < 4; ++index)
        columns.emplace_back(area.left() + index * width, area.top(), width - ui::gap,
                             area.height());
    // QRect::right() is the last pixel inside the area, so the 1 is needed to end the button flush
    // with that edge.
    columns.emplace_back(area.right() - ui::touchSize + 1, area.top(), ui::touchSize,
                         area.height());
    return columns;
}

// The order has to match the names in StatementHeader. A record without a date is passed on as 0.
QStringList statementCells(const PaymentRecordObject& record)
{
    return {dateText(record.date.value_or(0), "dd-MM-yyyy"), amountText(record.amount),
            record.ticketId.value_or(""), record.name};
}

/// The names of the statement's columns, above its rows.
class StatementHeader : public QWidget {
public:
    StatementHeader() { setFixedHeight(40); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const std::vector<QRect> columns = statementColumns(rect());
        const QStringList names{"Date", "Amount", "Ticket ID", "Type"};
        // Runs over the four names and not the five columns, so the print button's place has no
        // heading.
        for (int index = 0; index < names.size(); ++index)
            ui::drawText(painter, columns[index], names[index], ui::text::strong.sized(17));
    }
};

} // namespace

// Has to run before the page is arranged or shows a detail, since showPanes uses both pointers
// without a check. On a wide screen the list gets three fifths of the width and the detail two.
QWidget* TicketListPage::setPanes(QWidget* listPane, TicketDetail* detail)
{
    m_listPane = listPane;
    m_detail = detail;
    return ui::group(
        ui::row({ui::grow(listPane, 3), ui::grow(detail, 2)}, {.around = ui::padding}));
}

// In landscape both panes are visible already, so only the remembered state changes; it decides
// what is seen once the screen is turned upright.
void TicketListPage::showDetail()
{
    m_detailShown = true;
    showPanes();
}

void TicketListPage::arrange(bool portrait)
{
    // The argument is not needed, because showPanes asks the page for its orientation itself and
    // is also called without one.
    std::ignore = portrait;
    showPanes();
}

void TicketListPage::back()
{
    // In portrait the first step back goes from the detail to the list, and the next one leaves
    // the page. The exchange clears the flag and tests its old value in one go.
    if (!std::exchange(m_detailShown, false))
        return Page::back();
    showPanes();
}

void TicketListPage::showPanes()
{
    // Landscape shows both panes. Portrait shows exactly one, chosen by the flag.
    const bool portrait = isPortrait();
    m_listPane->setVisible(!portrait || !m_detailShown);
    m_detail->setVisible(!portrait || m_detailShown);
}

TransactionScreen::TransactionScreen(const CustomerTransactionsRoute& route)
    : m_customerId(route.customerId),
      m_fromDate(Clock::now().addDays(-1)),
      m_toDate(Clock::now()),
      m_toPay(new ui::Label({}, ui::text::title)),
      m_credits(new ui::Label({}, ui::text::title)),
      m_list(ticketList("No tickets", true)),
      m_detail(new TicketDetail({.print = [this] { print(); },
                                 .open = [this] { return open(false); },
                                 .pay = [this] { return open(true); }})),
      m_addCredit(ui::button({.text = "Add Credit", .icon = ui::Icon::AttachMoney},
                             [this] { return addCredit(); }))
{
    m_list->onTap([this](const TicketsObject& ticket, int index) {
        // The title copies the id; the rest of the row selects the ticket.
        const QRect item({0, 0}, m_list->itemArea(index).size());
        if (ui::rowTitleArea(ticketRow(ticket), item).contains(m_list->tapPoint())) {
            QGuiApplication::clipboard()->setText(ticket.ticketId);
            ui::showSnackbar("Alert", "Ticket Id copied to clipboard");
            return;
        }
        select(index);
        showDetail();
    });
    ui::Button* recordsButton =
        ui::button({.text = "Records", .icon = ui::Icon::Receipt}, [this] { return records(); });
    // arrange() removes the button's text in portrait, and without this name a screen reader would
    // then have nothing to say.
    m_addCredit->setAccessibleName("Add Credit");
    QWidget* listPane = ui::group(ui::column(
        {m_toPay, m_credits,
         ui::row({periodButton(&TransactionScreen::m_fromDate, "dd MMM yy"), new ui::Label("To"),
                  periodButton(&TransactionScreen::m_toDate, "dd MMM yyyy"), ui::stretch()}),
         ui::grow(m_list)}));
    m_body = setPanes(listPane, m_detail);
    // Stays hidden until the first successful load, so no empty list or blank totals appear before
    // the account is known.
    m_body->hide();
    setLayout(ui::column({new ui::AppBar("Transactions", {recordsButton, m_addCredit}),
                          ui::grow(ui::group(ui::column({ui::grow(m_body)}, {.between = 0})))},
                         {.between = 0}));
    select(-1);
}

void TransactionScreen::arrange(bool portrait)
{
    TicketListPage::arrange(portrait);
    m_addCredit->setText(portrait ? QString() : QString("Add Credit"));
    // The button's width changes with its text, so the layout has to measure it again.
    m_addCredit->updateGeometry();
}

// Takes a pointer to the member, so one function serves both ends of the period and each button
// changes its own date.
ui::Button* TransactionScreen::periodButton(QDateTime TransactionScreen::* end, const char* form)
{
    auto* button = ui::button({.text = dateText(this->*end, form), .icon = ui::Icon::Event}, {});
    // Set after the button is made, because the action needs the pointer to rewrite the button's
    // text.
    button->setAction([this, end, form, button]() -> Task<> {
        const std::optional<QDate> picked = co_await ui::pickDate(
            "Period",
            {.first = {2015, 8, 1}, .last = {2101, 1, 1}, .selected = (this->*end).date()});
        // A cancelled pick, or the day already set, ends here without another load.
        if (!picked || *picked == (this->*end).date())
            co_return;
        (this->*end).setDate(*picked);
        button->setText(dateText(this->*end, form));
        co_await loadDataFromApi();
    });
    return button;
}

void TransactionScreen::print()
{
    // With no row selected the index is -1 and nothing is printed.
    if (const int index = m_list->selectedIndex(); index >= 0)
        Registry::find<PrintController>().printToPrinter(m_tickets.at(index));
}

void TransactionScreen::opened()
{
    launch([this] { return loadDataFromApi(); });
}

// Loads the account and replaces all that the page shows. It runs when the page opens and again
// after each action that may have changed the account.
Task<> TransactionScreen::loadDataFromApi()
{
    std::optional<CustomerAggragationRoot> account;
    {
        // Lives only in this inner block, so the overlay is gone before the error message below
        // opens.
        const Waiting overlay =
            utils::showLoadingDialog("Please wait we are cooking customer data");
        account = co_await loadAccount(Registry::find<SyncController>(), m_customerId);
    }
    // A failed load leaves the former tickets, totals and selection as they were.
    if (!account) {
        co_await utils::alertAlert(somethingWentWrong);
        co_return;
    }
    m_aggregate = std::move(account);
    // The sum owed and the list both derive from m_tickets, so it is set first. print(), select()
    // and open() index it with the list's row number, which holds only while both have the same
    // order.
    m_tickets = accountTickets(Registry::find<DatabaseController>(), m_aggregate->alltickets);
    m_amountToPay = amountToPay(m_tickets);
    m_toPay->setText("Amount to Pay : " + moneyText(m_amountToPay));
    m_credits->setText("Total Credits : " + QString(currencySymbol)
                       + decimalText(m_aggregate->data.credit));
    m_list->setItems(m_tickets);
    // Each reload puts the selection back on the first ticket, since the old row number may now
    // mean another one.
    select(m_tickets.empty() ? -1 : 0);
    m_body->show();
}

void TransactionScreen::select(int index)
{
    m_list->setSelectedIndex(index);
    // Clears the detail pane; the index must not reach m_tickets when it is -1.
    if (index < 0)
        return m_detail->showTicket(std::nullopt, false);
    const TicketsObject& ticket = m_tickets.at(index);
    // A part-paid ticket is settled with "Add Credit".
    m_detail->showTicket(ticket, isDebt(ticket) && toCents(ticket.paid) <= 0);
}

// Opens the selected ticket, for payment or for viewing, after making sure that the local database
// holds it.
Task<> TransactionScreen::open(bool toPay)
{
    const int index = m_list->selectedIndex();
    if (index < 0)
        co_return;
    // A copy and not a reference, because other code can run during the awaits and a reload
    // replaces m_tickets.
    const TicketsObject ticket = m_tickets.at(index);
    auto& db = Registry::find<DatabaseController>();
    if (!co_await makeTicketAvailable(db, Registry::find<SyncController>(), ticket)) {
        co_await utils::alertAlert(somethingWentWrong);
        co_return;
    }
    if (toPay) {
        // A reloaded ticket comes without its modifiers, which would be charged for nothing.
        const double lines = subtotalOf(db.tickets().getTickets(ticket.ticketId));
        // Compared in cents, so that rounding in the doubles cannot block a complete ticket. Lines
        // of 22.00 against a subtotal of 25.00 are 2200 and 2500, and the payment is refused.
        if (toCents(lines) < toCents(ticket.subtotal)) {
            co_await utils::alertAlert("This ticket's items could not all be loaded. Pay it with "
                                       "\"Add Credit\".");
            co_return;
        }
        co_await navigator().push(PaymentRoute{.ticketId = ticket.ticketId});
    } else if (ticket.ticketStatus == ticketStatuses::paid) {
        // A paid ticket opens on its own page, and one in another state opens as an order with its
        // table and type.
        co_await navigator().push(PaidTicketRoute{.ticketId = ticket.ticketId});
    } else {
        co_await navigator().push(OrderRoute{.orderType = ticket.ticketType,
                                             .tableId = ticket.tableId,
                                             .ticketId = ticket.ticketId});
    }
    // The ticket may have been paid or changed on the page just left, so list, totals and
    // selection are built anew.
    co_await loadDataFromApi();
}

Task<> TransactionScreen::addCredit()
{
    // Without a loaded account there are neither tickets nor a customer to pay for.
    if (!m_aggregate)
        co_return;
    std::vector<TicketsObject> later;
    // Only pay-later tickets are handed to the dialog, so its sum can differ from the page's
    // amount to pay, which is worked out from every ticket.
    std::ranges::copy_if(m_tickets, std::back_inserter(later), [](const TicketsObject& ticket) {
        return ticket.ticketStatus == ticketStatuses::later;
    });
    auto& db = Registry::find<DatabaseController>();
    // Before any money is taken: the tickets, and the customer who gets the rest as credit.
    for (const TicketsObject& ticket : later) {
        // One ticket that cannot be fetched stops the whole payment, and the dialog does not open.
        if (!co_await makeTicketAvailable(db, Registry::find<SyncController>(), ticket)) {
            co_await utils::alertAlert(somethingWentWrong);
            co_return;
        }
    }
    // Written only where the customer is missing, so a local record that exists is not overwritten
    // by the account's copy. PayAll looks the customer up here as it is built.
    if (!db.customers().getCustomerById(m_customerId))
        db.downSync().write(std::vector<CustomerObject>{m_aggregate->data});
    // The list is moved into the dialog and must not be used afterwards.
    co_await navigator().show<PayAll>(std::move(later), m_customerId);
    co_await loadDataFromApi();
}

Task<> TransactionScreen::records()
{
    const auto customer =
        Registry::find<DatabaseController>().customers().getCustomerById(m_customerId);
    if (!m_aggregate)
        co_return;
    // The customer's local record is preferred, and the one that came with the account stands in
    // where there is none.
    co_await navigator().show<CustomerStatement>(customer.value_or(m_aggregate->data), *m_aggregate,
                                                 m_amountToPay);
}

// Takes customer and account by value, so the statement keeps its figures whatever the page behind
// it loads.
CustomerStatement::CustomerStatement(CustomerObject customer, CustomerAggragationRoot aggregate,
                                     double amountToPay)
    : m_customer(std::move(customer)), m_aggregate(std::move(aggregate)), m_amountToPay(amountToPay)
{
    auto* list = new ui::ListOf<PaymentRecordObject>(
        {.name = "Records", .emptyText = "No transactions", .itemHeight = 56, .spacing = 0},
        {.describe =
             [](const PaymentRecordObject& record) {
                 QStringList cells = statementCells(record);
                 // A record without a ticket id would otherwise be described with an empty line.
                 cells.removeAll(QString());
                 return cells.join('\n');
             },
         .paint =
             [](QPainter& painter, const PaymentRecordObject& record, const ui::Cell& cell) {
                 const std::vector<QRect> columns = statementColumns(cell.area);
                 const QStringList cells = statementCells(record);
                 for (int index = 0; index < cells.size(); ++index)
                     ui::drawText(painter, columns[index], cells[index], ui::text::body);
                 // The icon is only a picture; the tap handler below finds the same place through
                 // statementColumns.
                 ui::drawIcon(painter, columns.back(), ui::Icon::Print, ui::Tone::AccentText);
                 // One pixel high on the row's last line, which divides the rows without needing
                 // space between them.
                 painter.fillRect(QRect(cell.area.left(), cell.area.bottom(), cell.area.width(), 1),
                                  ui::colour(ui::Tone::Line));
             }});
    list->setItems(m_aggregate.allTransaction);
    list->onTap([this, list](const PaymentRecordObject& record, int index) {
        const QRect item({0, 0}, list->itemArea(index).size());
        // Only a tap on the print column does something; the rest of the row is for reading.
        if (!statementColumns(item).back().contains(list->tapPoint()))
            return;
        // The record is printed with the amount owed and credit as they stand now, not as they
        // stood on the record's date.
        Registry::find<PrintController>().printSingle(
            {.record = record, .amountToPay = m_amountToPay, .totalCredits = m_customer.credit});
    });
    ui::Button* print = ui::iconButton(ui::Icon::Print, "Print", [this] { printTo(); });
    setLayout(ui::column(
        {new ui::AppBar(m_customer.name + "'s Transactions", {print}),
         ui::grow(ui::group(ui::column(
             {new ui::Label("Amount to Pay : " + moneyText(m_amountToPay), ui::text::title),
              new ui::Label("Total Credits : " + moneyText(m_customer.credit), ui::text::title),
              new StatementHeader, ui::grow(list)},
             {.around = ui::padding})))},
        {.between = 0}));
}

void CustomerStatement::printTo()
{
    const std::vector<PrinterObject> printers =
        Registry::find<DatabaseController>().setUp().loadPrinterByType(printerTypes::receipt);
    // Checked first, because front() on an empty list is undefined.
    if (printers.empty()) {
        utils::alertAlert("No printer available.");
        return;
    }
    const QDate today = Clock::now().date();
    const AccountStatement statement{.customer = m_customer,
                                     .records = m_aggregate.allTransaction,
                                     .amountToPay = m_amountToPay,
                                     .from = QDateTime(today, QTime(0, 0)),
                                     .to = QDateTime(today, QTime(23, 0))};
    // The layout is made for the first receipt printer in the list; any others are not considered.
    Registry::find<PrintController>().reportPrint(statementLayout(printers.front(), statement),
                                                  true);
}

// The later members read m_customerId and m_tickets and not the parameters, which have been moved
// from by then.
PayAll::PayAll(std::vector<TicketsObject> tickets, QString customerId)
    : Dialog({.title = "Pay all", .width = 480, .closeButton = true}),
      m_tickets(std::move(tickets)),
      m_customerId(std::move(customerId)),
      m_customer(Registry::find<DatabaseController>().customers().getCustomerById(m_customerId)),
      m_pending(amountToPay(m_tickets)),
      m_amount(new ui::TextField({.hint = "Amount", .icon = ui::Icon::AttachMoney}))
{
    m_amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // A customer missing from the database is shown with a credit of 0.
    addContent(ui::row(
        {new ui::Label("Total Credits : ", ui::text::title), ui::stretch(),
         new ui::Label(QString(currencySymbol) + decimalText(m_customer ? m_customer->credit : 0),
                       ui::text::title)}));
    addContent(new ui::Label("To pay " + moneyText(m_pending), ui::text::muted));
    addContent(m_amount);
    addContent(ui::button(
        {.text = "Others", .icon = ui::Icon::ArrowDropDown, .height = 50}, [this]() -> Task<> {
            // Read at each press, so the choice follows the payment types that the database holds
            // at that moment.
            QStringList names;
            for (const PaymentTypeObject& type :
                 Registry::find<DatabaseController>().payments().getAllPaymentType())
                names << type.name;
            // Closing the choice gives no index, and then no payment begins.
            if (const auto chosen = co_await ui::choose("Others", names))
                co_await paymentUpdate(names.at(*chosen));
        }));
    addContent(ui::button({.text = "EFTPOS", .style = ui::ButtonStyle::Danger, .height = 50},
                          [this] { return paymentUpdate(paymentNames::card); }));
    addContent(ui::button({.text = "Cash", .style = ui::ButtonStyle::Primary, .height = 50},
                          [this] { return paymentUpdate(paymentNames::cash); }));
}

// Asked only for the card payment, before a charge is attempted. False leads paymentUpdate to show
// its failure message and leave the dialog open.
Task<bool> PayAll::mayTakeCard(double amount)
{
    // With the terminal switched off, cards are taken without it.
    if (!Pref::get(prefs::eftposEnable))
        co_return true;
    // Applies only with the terminal switched on; with it off, the function has already returned
    // true.
    if (toCents(amount) == 0) {
        co_await AlertBox::showAlert("Cant process zero in EFTPOS", "Error");
        co_return false;
    }
    // Here, unlike on the payment screen, a card needs a device.
    const QString device = Pref::get(prefs::paymentType);
    // Any other setting gives false, so the card is refused before anything is sent for charging.
    co_return device == cardBackEnd::tcpTerminal || device == cardBackEnd::windcave
        || device == cardBackEnd::smartConnect;
}

// Takes one payment from start to end: reads the amount, checks the card set-up, charges, records,
// prints and shows the remaining credit. Every step that can refuse returns early, and all those
// before payAll do so without money having moved.
Task<> PayAll::paymentUpdate(QString paymentType)
{
    // A second press during the awaits below ends here. The guard that clears the flag is created
    // after this line, so that second press cannot release the first one's hold.
    if (std::exchange(m_running, true))
        co_return;
    // Runs on every way out from here, an exception included, so the buttons cannot stay blocked.
    const auto ended = qScopeGuard([this] { m_running = false; });
    const Entry typed = readEntry(m_amount->text(), entryFields::credit);
    // Text that does not read as a valid credit amount only shows its problem, and the dialog
    // stays open for correction.
    if (!typed.ok()) {
        Toast::show(typed.problem);
        co_return;
    }
    // Rounded before the checks and the charge, so both work with the same amount in whole cents.
    const double amount = roundToCents(*typed);
    if (paymentType == paymentNames::card && !co_await mayTakeCard(amount)) {
        Toast::show("Payment Failed");
        co_return;
    }
    auto& controller = Registry::find<PaymentController>();
    const ChargeOptions options{.honoursEftposSwitch = true};
    // Nothing has been charged at this point, so a refusal can simply end the payment.
    if (!co_await controller.resolveOpenDevice(paymentType, options))
        co_return;
    PayAllResult paid;
    // Carries the message out of the handler, because C++ does not allow co_await inside a catch
    // block.
    QString stillOpen;
    try {
        paid = co_await Registry::find<AccountPayment>().payAll(m_customerId, m_tickets, amount,
                                                                paymentType, options);
    } catch (const AttemptStillOpen& open) {
        stillOpen = stillOpenText(open.open);
    }
    if (!stillOpen.isEmpty()) {
        co_await AlertBox::showAlert(stillOpen, "Error");
        co_return;
    }
    const ChargeResult& charge = paid.charge;
    const PayAllSpread& spread = paid.spread;
    auto& db = Registry::find<DatabaseController>();
    // Announced before the result is tested, so a failed charge is announced as well.
    co_await controller.taker().announce(charge, paymentType, options);
    // The dialog stays open after a failed charge, so staff can try again or choose another way to
    // pay.
    if (!charge.isTaken()) {
        Toast::show("Payment Failed");
        co_return;
    }
    // The money has moved here, so the dialog closes and does not invite a second charge. This
    // path prints no receipt.
    if (!paid.recorded) {
        co_await AlertBox::showAlert("The money was taken, but it could not be recorded. It is "
                                     "recorded at the next start.",
                                     "Alert");
        co_return close();
    }
    Toast::show("Successfully added credit");
    // The receipt is built from the customer's latest record, and is left out if there is none.
    // Its amount to pay is the sum worked out when the dialog opened.
    if (const auto record = db.customers().getLastPaymentRecordsByCustomer(m_customerId))
        Registry::find<PrintController>().printSingle(
            {.record = *record, .amountToPay = m_pending, .totalCredits = spread.credit});
    // As the records have it now, with what another terminal added or spent meanwhile.
    const std::optional<CustomerObject> now = db.customers().getCustomerById(m_customerId);
    const double balance = now ? now->credit : spread.credit;
    co_await AlertBox::showAlert(amountText(balance), "Remaining Credits");
    close();
}

// Builds the search fields, list and detail pane. The tickets come later, in opened().
PayLaterScreen::PayLaterScreen()
    : m_start(new ui::TextField({.hint = "Start Date"})),
      m_end(new ui::TextField({.hint = "End Date"})),
      m_customer(new ui::TextField({.hint = "Customer"})),
      m_list(ticketList("No pay-later tickets")),
      m_detail(new TicketDetail({.pay = [this] { return pay(); }}))
{
    m_list->onTap([this](const TicketsObject&, int index) {
        select(index);
        showDetail();
    });
    for (ui::TextField* field : {m_start, m_end}) {
        // Text can come only from the calendar, so a field is either empty or holds a date in
        // dateForm.
        field->setReadOnly(true);
        field->onTap([field]() -> Task<> {
            // An empty field parses to an invalid date, which is handed to the calendar as no
            // usable selection.
            const QDate shown = QDate::fromString(field->text(), dateForm);
            const std::optional<QDate> picked = co_await ui::pickDate(
                field->placeholderText(),
                {.first = {1900, 1, 1}, .last = {2100, 1, 1}, .selected = shown});
            if (picked)
                field->setText(picked->toString(dateForm));
        });
    }
    // Passes true, so a search started by hand confirms itself with a message.
    ui::Button* search = ui::button({.text = "Search", .style = ui::ButtonStyle::Primary},
                                    [this] { filterTickets(true); });
    QWidget* listPane =
        ui::group(ui::column({ui::row({ui::grow(m_start), new ui::Label("To"), ui::grow(m_end),
                                       ui::grow(m_customer, 2), search}),
                              ui::grow(m_list)}));
    setLayout(ui::column({new ui::AppBar("Pay Later"), ui::grow(setPanes(listPane, m_detail))},
                         {.between = 0}));
    select(-1);
}

// Uses the list's own items, as this page keeps no second copy of the tickets.
void PayLaterScreen::select(int index)
{
    m_list->setSelectedIndex(index);
    m_detail->showTicket(index < 0 ? std::nullopt : std::optional(m_list->items().at(index)), true);
}

Task<> PayLaterScreen::pay()
{
    const int index = m_list->selectedIndex();
    if (index < 0)
        co_return;
    co_await navigator().push(PaymentRoute{.ticketId = m_list->items().at(index).ticketId});
    // What was paid there has left the list.
    filterTickets(false);
}

void PayLaterScreen::opened()
{
    // Opening shows the full list of pay-later tickets, whatever the fields hold.
    showTickets(Registry::find<DatabaseController>().ticketLists().getPayLaterTickets());
}

void PayLaterScreen::showTickets(std::vector<TicketsObject> tickets)
{
    m_list->setItems(std::move(tickets));
    // Selecting after the items are set keeps the index within the new list, and -1 clears the
    // detail when it is empty.
    select(m_list->items().empty() ? -1 : 0);
}

void PayLaterScreen::filterTickets(bool announce)
{
    auto& lists = Registry::find<DatabaseController>().ticketLists();
    const QDate start = QDate::fromString(m_start->text(), dateForm);
    const QDate end = QDate::fromString(m_end->text(), dateForm);
    const QString customer = m_customer->text();
    // The dates count only together with a customer. A customer alone searches without a period,
    // and an empty customer field gives the full list.
    if (start.isValid() && end.isValid() && !customer.isEmpty()) {
        // Equal dates pass and mean a single day. A reversed period leaves the list as it was.
        if (start > end) {
            Toast::show("start date must be lower than end date");
            return;
        }
        // The end is moved to the next midnight so that the last day counts in full: 3 to 5 March
        // runs from the 3rd at 0:00 to the 6th at 0:00.
        showTickets(lists.getLaterTickets(
            {QDateTime(start, QTime(0, 0)), QDateTime(end.addDays(1), QTime(0, 0))}, customer));
    } else if (!customer.isEmpty()) {
        showTickets(lists.getLaterTicketsByCustomers(customer));
    } else {
        showTickets(lists.getPayLaterTickets());
    }
    if (announce)
        Toast::show("success");
}

} // namespace vanu
