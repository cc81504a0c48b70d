/*
 * Puts the ticket, the payment pane and the keypad on one page and sends the taps that change the
 * ticket through perform(). That gate lets one action run at a time, and only once the hold on the
 * ticket is granted; afterwards it updates the customer display if the ticket's worth changed, and
 * redraws. Payments go on to paymentUpdate(), where PaymentController settles them and its result
 * decides whether the page is left. Opening asks for the hold and loads the ticket side by side,
 * and closing gives the hold back.
 */
#include "screens/payment/payment_screen.h"

#include "base/money.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/payment/amount_pad.h"
#include "screens/payment/payment_pane.h"
#include "screens/payment/ticket_panel.h"
#include "screens/shared/leave_after_payment.h"
#include "screens/shared/menu_entries.h"
#include "screens/shared/ticket_hold.h"
#include "services/links/display_cart.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "services/payment/payment_controller.h"
#include "services/printing/print_controller.h"
#include "ui/app_bar.h"
#include "ui/navigator.h"

#include <QScopeGuard>

namespace vanu {

using namespace ui;

namespace {

// On a tall screen the controls stay together, within reach, instead of stretching.
constexpr int tallestPane = 1040;
constexpr int widthWithBadge = 144;

} // namespace

// The callback for the kitchen copies the ticket's id, because it may be called long after route
// has gone.
PaymentScreen::PaymentScreen(const PaymentRoute& route)
    : m_splitTicket(route.split),
      m_checkout(Registry::find<DatabaseController>(), m_prompts, route.ticketId,
                 [id = route.ticketId] { Registry::find<PrintController>().printToKitchen(id); })
{
    // These builders also set m_customer, m_selectionButtons and m_cart, which refresh() uses
    // unchecked, so they all have to run before the first refresh.
    m_landscapeBar = landscapeBar();
    m_portraitBar = portraitBar();
    m_ticket = ticketPanel();
    m_pane = paymentPane();
    m_pad = amountPad();
    // With their own size hints ignored, the sides are sized by the factors below. Pane and keypad
    // are never visible together, so the ticket's 40 stands against a single 60: 1000 pixels give
    // 400 and 600.
    for (QWidget* side : std::initializer_list<QWidget*>{m_ticket, m_pane, m_pad})
        side->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pane->setMaximumHeight(tallestPane);
    m_pad->setMaximumHeight(tallestPane);
    auto* body = row({grow(m_ticket, 40), grow(m_pane, 60), grow(m_pad, 60)},
                     {.between = 12, .around = padding});
    setLayout(column({m_landscapeBar, m_portraitBar, grow(group(body))}, {.between = 0}));
}

QWidget* PaymentScreen::landscapeBar()
{
    const auto entry = [this](const QString& text, Icon icon, Command command) {
        return button({.text = text, .icon = icon}, performing(command));
    };
    m_customer = entry({}, Icon::Person, &CheckoutCommands::selectCustomer);
    m_customer->setMaximumWidth(240);
    return new AppBar(QString(),
                      {m_customer,
                       entry("Surcharge", Icon::ImportExport, &CheckoutCommands::surchargeClicked),
                       entry("Gratuity", Icon::CardGiftcard, &CheckoutCommands::gratuityClicked),
                       entry("Discount", Icon::ArrowDownward, &CheckoutCommands::discountClicked),
                       Pref::get(prefs::payLaterVisibility)
                           ? entry("Account", Icon::Payment, &CheckoutCommands::payLaterClicked)
                           : nullptr});
}

QWidget* PaymentScreen::portraitBar()
{
    m_selectionButtons = group(row({button({.text = "Discount", .icon = Icon::ArrowDownward},
                                           performing(&CheckoutCommands::discountClicked)),
                                    button({.text = "Split Bill", .icon = Icon::CallSplit},
                                           performing(&CheckoutCommands::splitBillClicked))}));
    // Setting the flag is enough, as perform() calls refresh() after the action.
    m_cart = button({.text = "Cart", .icon = Icon::ShoppingCart},
                    [this] { return perform([this] { m_showCart = true; }); });
    m_cart->setMinimumWidth(widthWithBadge);
    return new AppBar(QString(), {m_selectionButtons, m_cart,
                                  iconButton(Icon::Menu, "Menu", [this] { return showMenu(); })});
}

Task<> PaymentScreen::showMenu()
{
    // With the setting off, "Pay later" is listed but disabled here, while the landscape bar
    // leaves its button out. The menu reads the setting each time it opens, the bar only when it
    // is built.
    return showSideMenu(
        "Menu",
        {{"Surcharge", Icon::ImportExport, performing(&CheckoutCommands::surchargeClicked)},
         {"Gratuity", Icon::CardGiftcard, performing(&CheckoutCommands::gratuityClicked)},
         {"Discount", Icon::ArrowDownward, performing(&CheckoutCommands::discountClicked)},
         {.text = "Pay later",
          .icon = Icon::Payment,
          .action = performing(&CheckoutCommands::payLaterClicked),
          .enabled = Pref::get(prefs::payLaterVisibility)}},
        Placement::RightEdge);
}

TicketPanel* PaymentScreen::ticketPanel()
{
    auto* panel = new TicketPanel(m_checkout);
    // The line is copied out of the row, since the action may have to wait for the hold and the
    // reference may not last that long.
    panel->list().onTap([this](const OrderRow& tapped, int) {
        return perform([this, line = tapped.line] { m_checkout.selectOrder(line); });
    });
    panel->list().onLongPress([this](const OrderRow& pressed, int) {
        return perform([this, line = pressed.line] { return m_commands.moreOptionsLong(line); });
    });
    return panel;
}

PaymentPane* PaymentScreen::paymentPane()
{
    const auto choosePayment = [this](const QString& name) {
        return perform([this, name] { m_checkout.choosePayment(name); });
    };
    // A tap on a note both enters the amount and pays it in cash, without opening the keypad.
    const auto quickCash = [this](const QString& note) {
        return perform([this, note] {
            m_checkout.entry().setTendered(note);
            return paymentUpdate(paymentNames::cash);
        });
    };
    // Printing the bill bypasses perform(), so it also works while another action runs or the hold
    // is still being asked for.
    return new PaymentPane(m_checkout,
                           {.choosePayment = choosePayment,
                            .chooseOtherPayment = performing(&CheckoutCommands::chooseOtherPayment),
                            .quickCash = quickCash,
                            .customer = performing(&CheckoutCommands::selectCustomer),
                            .splitBill = performing(&CheckoutCommands::splitBillClicked),
                            .splitItem = performing(&CheckoutCommands::splitOrder),
                            .drawer = [this] { return perform(menuEntries::drawer().action); },
                            .voucher = navigator().offers<RedeemVoucherRoute>()
                                           ? performing(&CheckoutCommands::redeemVoucher)
                                           : Action(),
                            .printBill = [this] { m_commands.printTo(); },
                            .cashOut = performing(&CheckoutCommands::askCashOut)});
}

AmountPad* PaymentScreen::amountPad()
{
    const auto pay = [this] {
        // The name is read before the entry is closed, so the payment does not depend on what
        // close() leaves in it.
        const QString paymentName = m_checkout.entry().paymentName();
        m_checkout.entry().close();
        return paymentUpdate(paymentName);
    };
    return new AmountPad(
        m_checkout, {.close = [this] { return perform([this] { m_checkout.dismissKeypad(); }); },
                     .share = performing(&CheckoutCommands::askShares),
                     .pay = [this, pay] { return perform(pay); }});
}

void PaymentScreen::opened()
{
    // Locked here at once, and held across the shop once the peers have answered (at once when
    // there are none), so that no other terminal takes payment on it or refunds it meanwhile.
    launch([this] { return holdTicket(); });
    // The ticket is shown without waiting for the hold. Taps made meanwhile wait in perform().
    loadData();
}

Task<> PaymentScreen::holdTicket()
{
    m_holding = co_await holdTicketOrSay(m_checkout.ticketId());
    // m_holding is set first, so whoever wakes on m_held finds it right. A refused hold closes the
    // page. A hold granted after the page closed is given back at once, because closed() left it
    // alone while it was still unknown.
    m_held.complete(m_holding);
    if (!m_holding)
        close();
    else if (isClosed())
        releaseTicket();
}

void PaymentScreen::closed()
{
    // A hold still being asked for is let go once it is known.
    if (m_held.isCompleted())
        releaseTicket();
}

void PaymentScreen::releaseTicket()
{
    // The exchange makes the release happen at most once, and not at all for a hold that was
    // refused.
    if (std::exchange(m_holding, false))
        Registry::find<GlobalStateController>().releaseTicketShopWide(m_checkout.ticketId());
}

void PaymentScreen::arrange(bool)
{
    // Left on in landscape, the flag would hide both the pane and the keypad, since refresh()
    // hides them while the cart shows.
    m_showCart = false;
    refresh();
}

void PaymentScreen::back()
{
    // While an action runs, back does nothing, so this way out cannot close the page in the middle
    // of a payment.
    if (m_busy)
        return;
    // With the cart open, back only closes it and drops the selection; it takes a second one to
    // leave the page.
    if (std::exchange(m_showCart, false)) {
        m_checkout.clearSelection();
        return refresh();
    }
    Registry::find<EventController>().fireCustomerDisplay(Json::array());
    close();
}

Task<> PaymentScreen::perform(Action action)
{
    // Tests and sets the flag in one step. A tap during a running action is dropped, not queued,
    // so a double tap cannot pay twice.
    if (std::exchange(m_busy, true))
        co_return;
    // Made only after the test above, or a dropped tap would clear the flag of the action still
    // running. It resets the flag on every way out, exceptions included.
    const auto ended = qScopeGuard([this] { m_busy = false; });
    // The first taps may wait here for the peers to answer. The page can close during that wait,
    // so this is tested as well.
    if (!co_await m_held.wait() || isClosed())
        co_return;
    co_await action();
    // The action may have left the page, for instance after a payment, and then there is nothing
    // to redraw.
    if (isClosed())
        co_return;
    // A payment leaves the display to its outcome; a change of what the ticket comes to is shown.
    if (!areWorthTheSame(m_shownLines, m_checkout.lines())
        || m_shownTotal != toCents(m_checkout.total()))
        feedCustomerDisplay();
    refresh();
}

Action PaymentScreen::performing(Command command)
{
    // Makes a plain Action of a member function, so that buttons and menu entries alike pass the
    // gate.
    return [this, command] { return perform([this, command] { return (m_commands.*command)(); }); };
}

Task<> PaymentScreen::paymentUpdate(QString paymentName)
{
    // Redraws before the long wait: the keypad's entry has just been closed, so the pane comes
    // back while the payment is settled.
    refresh();
    ScreenPayment payment = m_checkout.paymentBy(paymentName);
    payment.splitTicket = m_splitTicket;
    payment.reload = [this] { loadData(); };
    const SettlementResult result = co_await Registry::find<PaymentController>().settle(payment);
    // recorded and next are tested apart. A payment that was recorded but names no next screen
    // stays on this page, which is redrawn with what is still due.
    if (result.recorded)
        m_checkout.paymentRecorded();
    // Taken, declined or refused, the next payment's amount is typed afresh.
    m_checkout.entry().clear();
    if (result.next)
        leaveAfterPayment(*this, *result.next);
    else if (!isClosed())
        refresh();
}

void PaymentScreen::loadData()
{
    // A ticket that cannot be loaded closes the page, and neither the customer display nor the
    // panels are updated.
    if (!m_checkout.loadData())
        return close();
    feedCustomerDisplay();
    refresh();
}

void PaymentScreen::feedCustomerDisplay()
{
    // Remembers what the customer display was last given, so that perform() can tell whether an
    // action changed it.
    m_shownLines = m_checkout.lines();
    // Held in cents, so that whole numbers are compared and not doubles that may differ in their
    // last digits.
    m_shownTotal = toCents(m_checkout.total());
    showTicketOnCustomerDisplay(Registry::find<EventController>(),
                                Registry::find<DatabaseController>(), m_checkout.ticketId());
}

void PaymentScreen::refresh()
{
    const bool portrait = isPortrait();
    const bool keypadOpen = m_checkout.entry().isOpen();
    m_landscapeBar->setVisible(!portrait);
    m_portraitBar->setVisible(portrait);
    // In portrait one part shows at a time: the cart if it was opened, otherwise the keypad or the
    // pane. In landscape the ticket is always there, so an open keypad shows beside it and only
    // takes the place of the pane.
    m_ticket->setVisible(!portrait || m_showCart);
    m_pane->setVisible(!m_showCart && !keypadOpen);
    m_pad->setVisible(!m_showCart && keypadOpen);

    m_customer->setText(customerButtonText(m_checkout));
    m_selectionButtons->setVisible(!m_checkout.selection().empty());
    m_cart->setVisible(!m_showCart);
    // Counts lines and not pieces: a single line for three of a product adds 1.
    m_cart->setBadge(static_cast<int>(m_checkout.lines().size()));
    m_ticket->refresh();
    m_pane->refresh();
    m_pad->refresh();
}

} // namespace vanu
