/*
 * Rebuilds the head of the ticket pane from scratch for each ticket it is given. setTicket empties
 * the scroll area's column, then adds the title and id, the facts, the customer for order types
 * that have one, and the payment records. The buttons keep their own copies of the ticket or its
 * id, so they act on the ticket as it was when the rows were built.
 */
#include "screens/tickets/cart_header.h"

#include "base/date_text.h"
#include "base/money.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/shared/record_labels.h"
#include "screens/tickets/customer_data_fetch.h"
#include "screens/tickets/pay_record_list.h"
#include "services/backoffice/sync_controller.h"
#include "services/tables/ticket_sharing.h"
#include "ui/button.h"
#include "ui/layout.h"
#include "ui/loading.h"
#include "ui/navigator.h"
#include "ui/snackbar.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vanu {
namespace {

constexpr int greatestHeight = 200;
constexpr ui::TextStyle valueStyle = ui::text::body.sized(14);
constexpr ui::TextStyle accentStyle = ui::text::strong.sized(14).in(ui::Tone::AccentText);

// Takes the ticket by value, since the coroutine may wait on a dialog and the network long after
// the button's row has been replaced.
Task<> sendByEmail(TicketsObject ticket)
{
    auto& db = Registry::find<DatabaseController>();
    InvoiceRecipient recipient;
    // A stored customer is used without asking. Otherwise the dialog supplies a name and an
    // address, and closing it without a result ends here with nothing sent.
    if (const auto customer = db.customers().getCustomerById(ticket.customerId))
        recipient = InvoiceRecipient::of(*customer);
    else if (const auto typed = co_await navigator().show<CustomerDataFetch>())
        recipient = {.name = typed->name, .email = typed->email};
    else
        co_return;
    // Held in a local so that it lasts until the sending has finished, and goes however the
    // coroutine ends.
    const Waiting waiting = utils::showLoadingDialog();
    co_await Registry::find<SyncController>().shareTicketsToEmail(
        invoiceRequest(db, ticket, recipient));
}

QLayout* titleRow(const TicketsObject& ticket)
{
    QWidget* title = nullptr;
    if (ticket.ticketType == orderTypes::dining)
        title = new FutureTable(ticket.guest, ticket.tableId);
    else
        title = ui::label(ticket.ticketType.toUpper(), ui::text::strong);
    QLayout* pager = nullptr;
    // An absent pager number and an empty one are treated alike: pager stays null and the row gets
    // an empty item in its place.
    if (!ticket.pagerNo.value_or(QString()).isEmpty()) {
        pager =
            ui::row({ui::label("Pager No : ", accentStyle), ui::label(*ticket.pagerNo, valueStyle)},
                    {.between = 0});
    }
    return ui::row({ui::grow(title), pager ? ui::Item(pager) : nullptr,
                    ui::iconButton(ui::Icon::Email, "Send by e-mail",
                                   [ticket] { return sendByEmail(ticket); }),
                    ui::iconButton(ui::Icon::Share, "Send to other terminals", [ticket] {
                        relayWholeTicket(Registry::find<DatabaseController>(), ticket);
                    })});
}

QLayout* invoiceRow(const QString& ticketId)
{
    // Captures the id itself, as the button outlives this call and the reference passed in.
    const auto copy = [ticketId] {
        QGuiApplication::clipboard()->setText(ticketId);
        ui::showSnackbar("Alert", "Ticket Id copied");
    };
    return ui::row({ui::label("Invoice : ", accentStyle), ui::stretch(),
                    ui::button({.text = " #" + ticketId,
                                .icon = ui::Icon::ContentCopy,
                                .style = ui::ButtonStyle::Flat,
                                .name = "Copy ticket id",
                                .textSize = 14,
                                .iconSize = 16},
                               copy)},
                   {.between = 0});
}

QLayout* factRow(const QString& name, const QString& value)
{
    return ui::row(
        {ui::label(name, ui::text::caption), ui::stretch(), ui::label(value, valueStyle)},
        {.between = 0});
}

QString stampText(std::optional<qint64> stamp)
{
    // A missing time gives an empty text, so the row still shows its label and the staff name.
    return stamp ? dateText(*stamp, "yyy-MM-dd  hh:mm a") : QString();
}

void addFacts(QBoxLayout& rows, const TicketsObject& ticket)
{
    rows.addLayout(factRow("Created : ", stampText(ticket.createAt) + " , "
                                             + FutureStaff::textOf(ticket.createBy)));
    if (ticket.kioskBufferTime)
        rows.addLayout(
            factRow("Kiosk Promised Delivery Time : ", stampText(ticket.kioskBufferTime)));
    // The payer decides whether this row shows. A payer without a payment time leaves the time
    // blank.
    if (ticket.payBy) {
        rows.addLayout(
            factRow("Pay : ", stampText(ticket.payAt) + " , " + FutureStaff::textOf(ticket.payBy)));
    }
    // These three are stored as percentages of the subtotal and shown as money: a gratuity of 15
    // on a subtotal of 40 gives 15 * 40 / 100 = 6. Zero adds no row.
    for (const auto& [name, percent] : {std::pair{"Discount : ", ticket.discount},
                                        {"Gratuity : ", ticket.gratuity},
                                        {"Surcharge : ", ticket.surcharge}}) {
        if (percent > 0)
            rows.addLayout(factRow(name, amountText(percent * ticket.subtotal / 100)));
    }
}

bool showsCustomer(const TicketsObject& ticket)
{
    // Built once, on the first call. The comparison is case-sensitive, so the last entry matches
    // that exact spelling.
    static const QStringList types{orderTypes::onlineOrder,    orderTypes::onlineOrderNew,
                                   orderTypes::onlinePickup,   orderTypes::onlineDelivery,
                                   orderTypes::onlineTakeAway, orderTypes::pickup,
                                   orderTypes::delivery,       "DELIVERY"};
    return types.contains(ticket.ticketType);
}

/// The customer that the ticket carries, with any gaps filled from the stored one.
CustomerObject customerOf(const TicketsObject& ticket)
{
    // An unknown customer becomes an empty record, so the filling below needs no special case and
    // simply leaves the gaps empty.
    const CustomerObject stored = Registry::find<DatabaseController>()
                                      .customers()
                                      .getCustomerById(ticket.customerId)
                                      .value_or(CustomerObject());
    // What the ticket carries wins over the store, because it may hold details given for this
    // order alone.
    CustomerObject customer = ticket.customer.value_or(stored);
    // Goes through pointers to members so that one rule serves all three texts: a stored value
    // replaces an empty one and never a filled one.
    for (const auto field : {&CustomerObject::name, &CustomerObject::tel, &CustomerObject::email}) {
        if ((customer.*field).isEmpty())
            customer.*field = stored.*field;
    }
    // The address is optional, so the test is for its absence. An address that is present but
    // empty is kept.
    if (!customer.addressLine1)
        customer.addressLine1 = stored.addressLine1;
    return customer;
}

void addCustomer(QBoxLayout& rows, const TicketsObject& ticket)
{
    const CustomerObject customer = customerOf(ticket);
    QStringList contact{customer.name, customer.tel, customer.email};
    // Qt compares null and empty strings as equal, so this drops both. With a name, no phone and
    // an e-mail, the line reads name - e-mail without a doubled dash.
    contact.removeAll(QString());
    for (const QString& line : {contact.join(" - "), customer.addressLine1.value_or(QString())}) {
        if (!line.isEmpty())
            rows.addWidget(ui::label(line, valueStyle));
    }
    QString delivery = ticket.deliveryType.value_or(QString());
    // The time is added for scheduled deliveries that have one. Other delivery types show as they
    // are, and an empty type shows no panel.
    if (delivery == "SCHEDULED" && ticket.deliveryTime)
        delivery += " - " + dateText(*ticket.deliveryTime, "dd-MM-yyyy hh:mm aa");
    if (!delivery.isEmpty()) {
        rows.addWidget(new ui::Panel(ui::row({ui::label(delivery, accentStyle)}, {.around = 6}),
                                     ui::Tone::Raised, 8),
                       0, Qt::AlignLeft);
    }
}

} // namespace

CartHeader::CartHeader() : ScrollArea(ui::column({}, {.between = 4}))
{
    setAccessibleName("Ticket details");
    // Caps the header so that a ticket with many facts or payments scrolls here and does not push
    // the lines below out of the pane.
    setMaximumHeight(greatestHeight);
    widget()->layout()->setContentsMargins(0, 0, ui::gap, 0); // Clear of the scroll mark.
}

void CartHeader::setTicket(const TicketsObject& ticket)
{
    // The cast relies on the constructor having given the scrolled widget a ui::column. Another
    // kind of layout there would break it.
    auto& rows = static_cast<QBoxLayout&>(*widget()->layout());
    // Must come first, or the rows of the previous ticket would stay above the new ones.
    ui::clear(rows);
    rows.addLayout(ui::column({titleRow(ticket), invoiceRow(ticket.ticketId)}, {.between = 0}));
    addFacts(rows, ticket);
    if (showsCustomer(ticket))
        addCustomer(rows, ticket);
    rows.addWidget(new PayRecordList(ticket.ticketId));
}

} // namespace vanu
