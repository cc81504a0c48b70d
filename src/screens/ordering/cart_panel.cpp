/*
 * Lays out the order header, the cart lines, the totals and the finishing buttons once, in the
 * constructor, and from then on only changes what they show. The cart's follow callback drives
 * this: showTotals runs on each call, showHeader only when the header differs from the copy in
 * m_shownHeader. Buttons for seating, guests and customer hand over to orderCommands with the
 * session, while hold, send, pay and the fast payments run the actions that the owner passed in.
 * m_finishers gathers the widgets that are disabled while the cart is empty.
 */
#include "screens/ordering/cart_panel.h"

#include "model/order_type.h"
#include "model/payment_record_object.h"
#include "screens/ordering/order_commands.h"
#include "screens/shared/amount_dialogs.h"
#include "screens/shared/record_labels.h"
#include "services/ordering/order_session.h"
#include "services/ordering/ordering_prefs.h"
#include "ui/alert_box.h"
#include "ui/label.h"
#include "ui/navigator.h"

namespace vanu {
namespace {

using namespace ui;

constexpr int inset = 12;
constexpr int finishHeight = 64;

/// What lies between the sum of the lines and the amount due.
QString adjustmentsText(const Cart& cart)
{
    if (!cart.ticket())
        return {};
    const TicketsObject& ticket = *cart.ticket();
    // Discount, surcharge and gratuity are rates, so a subtotal of 40 makes percent 0.4 and a
    // discount of 10 shows as -4. What was paid is already a sum and is taken as it is.
    const double percent = cart.subtotal() / 100;
    const std::pair<const char*, double> amounts[] = {{"Discount ", -ticket.discount * percent},
                                                      {"Surcharge ", ticket.surcharge * percent},
                                                      {"Gratuity ", ticket.gratuity * percent},
                                                      {"Paid ", ticket.paid}};
    QStringList parts;
    for (const auto& [name, amount] : amounts) {
        // Compared in cents, so that a fraction too small to show does not add a part. When no
        // part is left the joined text is empty, and showText hides the label.
        if (toCents(amount) != 0)
            parts << name + moneyText(amount);
    }
    return parts.join("  ·  ");
}

// An empty label is hidden and not just blank, because a layout still keeps room and spacing for a
// visible one.
void showText(Label& label, const QString& text)
{
    label.setText(text);
    label.setVisible(!text.isEmpty());
}

// The handler is taken by value because the coroutine goes on after the dialog closes, when the
// key's own copy can't be counted on. A dialog left without an entry pays nothing, and an entry
// that can't be read shows its problem instead of paying.
Task<> payTypedCash(Handler<QString, std::optional<double>> fastPay)
{
    const auto typed =
        co_await navigator().show<PaymentButtons>("Cash", "0", entryFields::tendered);
    if (!typed)
        co_return;
    if (const Entry amount = readEntry(*typed, entryFields::tendered); amount.ok())
        co_await fastPay(paymentNames::cash, amount.value);
    else
        Toast::show(amount.problem);
}

} // namespace

QString itemsText(const Cart& cart)
{
    return quantityText(cart.itemCount()) + (cart.itemCount() == 1 ? " item" : " items");
}

// Keeps references to the session and its cart, so both must outlive the panel. The layout is
// built before the cart is followed, since showHeader uses the buttons that makeHeader creates and
// showTotals goes through m_finishers.
CartPanel::CartPanel(OrderSession& session, const Actions& actions)
    : Panel(nullptr),
      m_cart(session.cart()),
      m_note(label({}, {14, QFont::Normal, Tone::AccentText, true})),
      m_adjustments(label({}, text::caption, Qt::AlignRight)),
      m_items(label({}, text::muted)),
      m_totalTitle(label({}, text::muted)),
      m_total(label({}, text::headline, Qt::AlignRight))
{
    setAccessibleName("Cart");
    m_total->setAccessibleName("Amount due");
    QBoxLayout* totals = column(
        {m_note, m_adjustments, row({m_items, stretch(), m_totalTitle, m_total})}, {.between = 4});
    totals->setContentsMargins(inset, 2, inset, 2);
    setLayout(column({makeHeader(session), grow(new CartLines(session, actions.lines)), divider(),
                      totals, makeFastPay(actions), makeButtons(actions)},
                     {.around = inset}));

    m_cart.follow(*this, [this] {
        // The exchange stores the new header and returns the old one for the comparison.
        // m_shownHeader starts out empty and so differs from any header, which makes the first
        // call fill in the buttons.
        if (std::exchange(m_shownHeader, m_cart.header()) != m_cart.header())
            showHeader();
        showTotals();
    });
}

QLayout* CartPanel::makeHeader(OrderSession& session)
{
    m_seating = button({.name = "Order type"},
                       [&session] { return orderCommands::changeSeating(&session); });
    m_guests = button({.icon = Icon::Groups, .name = "Guests"},
                      [&session] { return orderCommands::changeGuests(&session); });
    m_customer =
        button({.name = "Customer"}, [&session] { return orderCommands::pickCustomer(&session); });
    // With their own width ignored, a long table or customer name can't push the row wider than
    // the panel.
    for (Button* shared : {m_seating, m_customer})
        shared->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // For a retail order the type is only shown: the button looks flat and its action is emptied.
    if (m_cart.header().orderType == orderTypes::retail) {
        m_seating->setButtonStyle(ButtonStyle::Flat);
        m_seating->setAction({});
    }
    return row({grow(m_seating), m_guests, grow(m_customer)});
}

// Returns null when the preference is off, and then adds nothing to m_finishers.
QWidget* CartPanel::makeFastPay(const Actions& actions)
{
    if (!Pref::get(prefs::fastCash))
        return nullptr;
    // Copied out of actions, which is only a reference here, because the keys call it long after
    // the constructor has returned.
    const auto fastPay = actions.fastPay;
    // The inner lambda copies the payment pointer and not its characters, so the name passed in
    // must live as long as the key.
    const auto key = [&](const QString& text, const char* payment, std::optional<double> amount) {
        Button* made =
            button({.text = text, .textSize = 14}, [=] { return fastPay(payment, amount); });
        made->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        made->setMinimumWidth(touchSize);
        return made;
    };
    // Card and cash pass no amount, which stands for exactly what is due.
    QBoxLayout* keys = row({grow(key(paymentNames::card, paymentNames::card, {}), 3),
                            grow(key(paymentNames::cash, paymentNames::cash, {}), 2)},
                           {.between = 4});
    // These keys pass what the customer hands over: the one for 20 pays cash with an amount of 20,
    // whatever the total is.
    for (const int note : {5, 10, 20, 50})
        append(*keys,
               grow(key(currencySymbol + QString::number(note), paymentNames::cash, note), 2));
    append(*keys, iconButton(Icon::Dialpad, "Other cash amount",
                             [fastPay] { return payTypedCash(fastPay); }));
    // The keys go in as one group, since disabling a parent widget disables its children too.
    return m_finishers.emplace_back(group(keys));
}

QLayout* CartPanel::makeButtons(const Actions& actions)
{
    Button* hold = button({.text = "Hold", .height = finishHeight}, actions.hold);
    Button* send =
        button({.text = "Send", .icon = Icon::Send, .height = finishHeight}, actions.send);
    Button* pay = button(
        {.text = "Pay", .style = ButtonStyle::Primary, .height = finishHeight, .textSize = 20},
        actions.pay);
    m_finishers.insert(m_finishers.end(), {hold, send, pay});
    return row({grow(hold, 92), grow(send, 116), grow(pay, 172)});
}

// Runs only when the header has changed. A table's name takes the place of the order type, but
// only for a dining order that has a table.
void CartPanel::showHeader()
{
    const OrderHeader& header = m_cart.header();
    const bool dining = header.orderType == orderTypes::dining;
    const RowText type = orderCommands::orderTypeRow(header.orderType);
    m_seating->setText(dining && header.tableId ? FutureTableName::textOf(header.tableId)
                                                : type.title);
    m_seating->setIcon(type.icon);
    m_guests->setVisible(dining);
    m_guests->setText(QString::number(header.guests.value_or(0)));
    const QString customer = header.customerId ? FutureCustomer::textOf(header.customerId) : "";
    // A customer whose name comes back empty gets the same caption as no customer. The icon goes
    // by the id, so it still tells the two apart.
    m_customer->setText(customer.isEmpty() ? "Customer" : customer);
    m_customer->setIcon(header.customerId ? Icon::Person : Icon::PersonAdd);
    // Line breaks and runs of blanks become single spaces, and a note of nothing but blanks
    // becomes empty and is hidden.
    showText(*m_note, header.note.simplified());
}

void CartPanel::showTotals()
{
    showText(*m_adjustments, adjustmentsText(m_cart));
    m_items->setText(itemsText(m_cart));
    // Once a cent or more has been paid the amount is what remains, so its title changes from
    // "Total" to "Due".
    m_totalTitle->setText(m_cart.ticket() && toCents(m_cart.ticket()->paid) > 0 ? "Due" : "Total");
    m_total->setText(moneyText(m_cart.due()));
    for (QWidget* finisher : m_finishers)
        finisher->setEnabled(!m_cart.isEmpty());
}

} // namespace vanu
