/*
 * Lays out the amount due, the buttons for paying and the row of lesser actions, and reports taps
 * through the handlers it was given. It reads Checkout through a const reference and changes
 * nothing there. The constructor builds the widgets without their changing texts, and refresh()
 * fills these in, so the owner has to call it after building and after each change. The note
 * buttons are shared with the amount keypad, which passes its own handler and height.
 */
#include "screens/payment/payment_pane.h"

#include "base/money.h"
#include "base/number_text.h"
#include "config/config.h"
#include "model/payment_record_object.h"
#include "services/payment/checkout.h"
#include "services/payment/payment_texts.h"
#include "ui/panel.h"

namespace vanu {
namespace {

using namespace ui;

constexpr int between = 12;

/// Takes an equal share of its row, whatever its text, and the height that the row is given.
Item filling(Button* control)
{
    control->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return grow(control);
}

Item wayToPay(const QString& text, Icon icon, ButtonStyle style, const Action& action)
{
    return filling(button({.text = text,
                           .icon = icon,
                           .style = style,
                           .height = 120,
                           .textSize = 24,
                           .iconSize = 40,
                           .iconAbove = true},
                          action));
}

QLayout* waysToPay(const PaymentPane::Actions& actions)
{
    const auto choosing = [&](const QString& name) {
        // Handler and name are copied into the button's action, because actions is only a
        // reference and the button outlives this call.
        return [choose = actions.choosePayment, name] { return choose(name); };
    };
    // Widths follow the stretch factors alone, as the buttons ignore the width of their text: 800
    // pixels without the gaps split into 300, 300 and 200.
    return row(
        {grow(wayToPay("CASH", Icon::Payments, ButtonStyle::Primary, choosing(paymentNames::cash)),
              3),
         grow(wayToPay("EFTPOS", Icon::CreditCard, ButtonStyle::Primary,
                       choosing(paymentNames::card)),
              3),
         grow(wayToPay("OTHERS", Icon::MoreHoriz, ButtonStyle::Normal, actions.chooseOtherPayment),
              2)},
        {.between = between});
}

Button* lesser(const QString& text, Icon icon, const Action& action)
{
    return button({.text = text, .icon = icon, .height = 72, .textSize = 14, .iconAbove = true},
                  action);
}

} // namespace

std::vector<Item> noteButtons(const Handler<QString>& tapped, int height)
{
    std::vector<Item> buttons;
    // The face carries the currency but the handler gets the bare number: with "$" as the
    // currency, "$50" hands on "50". The action copies note, since the loop variable is gone by
    // the time of a tap.
    for (const QString note : {"50", "20", "10", "5"}) {
        buttons.push_back(filling(button({.text = Config::currency() + note,
                                          .style = ButtonStyle::Success,
                                          .height = height,
                                          .textSize = 24},
                                         [tapped, note] { return tapped(note); })));
    }
    return buttons;
}

QString customerButtonText(const Checkout& checkout)
{
    return checkout.customer() ? checkout.customer()->name : "Customer";
}

PaymentPane::PaymentPane(const Checkout& checkout, const Actions& actions) : m_checkout(checkout)
{
    setAccessibleName("Payment");
    // amounts() and lesserActions() create the labels and buttons that refresh() uses unchecked,
    // so both have to run here. The stretch factors 7, 4, 2 and 1 give the amounts about half of
    // the height, as far as the minimum heights of the rest allow.
    setLayout(column({grow(amounts(actions), 7), grow(waysToPay(actions), 4), space(4),
                      label("Quick Cash Payments", text::caption),
                      grow(row(noteButtons(actions.quickCash, 72), {.between = between}), 2),
                      space(4), grow(lesserActions(actions), 1)},
                     {.between = between}));
}

QWidget* PaymentPane::amounts(const Actions& actions)
{
    m_due = label({}, text::display.sized(88), Qt::AlignHCenter);
    m_overpaid = label({}, text::strong.in(Tone::Danger), Qt::AlignHCenter);
    m_tendered = label({}, text::title);
    // Grouped in one widget, so that a single setVisible() shows or hides both buttons.
    m_splitButtons =
        group(row({button({.text = "Split Bill", .icon = Icon::CallSplit}, actions.splitBill),
                   button({.text = "Split Item", .icon = Icon::ContentCut}, actions.splitItem)}));
    auto* tendered = column({label("Tendered Amount", text::caption), m_tendered}, {.between = 0});
    auto* foot = row({grow(tendered), m_splitButtons});
    // Keeps the row at least as high as a button while the split buttons are hidden. Without it,
    // the amounts above would shift whenever the first line is selected or the last one
    // deselected.
    foot->addStrut(touchSize);
    return new Panel(column({stretch(), label("Total Amount to Pay", text::muted, Qt::AlignHCenter),
                             m_due, m_overpaid, stretch(), divider(), space(between), foot},
                            {.between = 0, .around = padding}));
}

QLayout* PaymentPane::lesserActions(const Actions& actions)
{
    m_customer = lesser({}, Icon::Person, actions.customer);
    m_cashOut = lesser({}, Icon::LocalAtm, actions.cashOut);
    // An empty voucher action puts a null item in the row instead of a button. This is settled
    // once, when the pane is built, and refresh() does not look at it again.
    return row(
        {filling(m_customer), filling(lesser("Drawer", Icon::PointOfSale, actions.drawer)),
         actions.voucher ? filling(lesser("Voucher", Icon::Redeem, actions.voucher)) : nullptr,
         filling(lesser("Print Bill", Icon::Print, actions.printBill)), filling(m_cashOut)},
        {.between = between});
}

void PaymentPane::refresh()
{
    const bool splitting = !m_checkout.selection().empty();
    m_due->setText(moneyText(m_checkout.due()));
    const qint64 overpaid = m_checkout.overpaidCents();
    const qint64 overRefunded = m_checkout.overRefundedCents();
    // Too much refunded goes before too much paid when both are above 0. With 250 cents overpaid
    // and none over-refunded, the label gives the advice on overpaying; with neither, it is
    // hidden, whatever text it was given.
    m_overpaid->setText(overRefunded > 0 ? overRefundedText(overRefunded)
                                         : overpaidAdvice(overpaid));
    m_overpaid->setVisible(overpaid > 0 || overRefunded > 0);
    m_tendered->setText(Config::currency() + m_checkout.entry().tendered());
    // The accent marks the amount as belonging to selected lines, the same condition that shows
    // the split buttons.
    m_tendered->setTone(splitting ? Tone::AccentText : Tone::Text);
    m_splitButtons->setVisible(splitting);
    m_customer->setText(customerButtonText(m_checkout));

    const std::optional<double> cashOut = m_checkout.cashOut();
    m_cashOut->setText("Cash Out " + (cashOut ? decimalText(*cashOut) : QString()));
    // What counts is that a cash out is set, not how much it is. Without one, the button shows
    // just its caption.
    m_cashOut->setSelected(cashOut.has_value());
    // Read at each refresh, so a changed setting takes effect without building the pane again.
    m_cashOut->setVisible(Pref::get(prefs::offerCashOut));
}

} // namespace vanu
