/*
 * Puts the bar, the menu and the cart on one page around a single OrderSession, and runs what can
 * end an order: send, hold, pay, fast pay, void and leave. These pass through exclusively(), which
 * lets one run at a time. Sending, holding and both ways of paying first wait for readyToSave(),
 * then store the cart through the session, and may then leave by finishOrder() or
 * leaveAfterPayment(). The page can be closed during a wait, which is why finishOrder() and pay()
 * check for that before going on.
 */
#include "screens/ordering/product_screen.h"

#include "base/money.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "model/order_type.h"
#include "platform/native_host.h"
#include "screens/ordering/cart_panel.h"
#include "screens/ordering/menu_browser.h"
#include "screens/ordering/menu_panel.h"
#include "screens/ordering/order_bar.h"
#include "screens/ordering/order_commands.h"
#include "screens/shared/leave_after_payment.h"
#include "screens/shared/menu_entries.h"
#include "screens/shared/sync_ui.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "services/ordering/ordering_prefs.h"
#include "services/payment/payment_controller.h"
#include "services/printing/print_controller.h"
#include "services/tables/table_prefs.h"
#include "ui/navigator.h"

#include <QKeyEvent>
#include <QScopeGuard>

namespace vanu {
namespace {

using namespace ui;

constexpr int narrowWindow = 1200;
constexpr char leaveQuestion[] = "Leave without sending the new items?";

DatabaseController& database()
{
    return Registry::find<DatabaseController>();
}

OrderHeader headerOf(const OrderRoute& route)
{
    return {.orderType = route.orderType, .tableId = route.tableId, .guests = route.guests};
}

// Paying another ticket there ends by closing every screen, this one too.
Task<> openReceipts(bool hasUnsentLines)
{
    if (!hasUnsentLines || co_await AlertBox::confirmAlert(leaveQuestion))
        co_await navigator().push(UnpaidRoute{});
}

// The flag is the state when the menu is opened; the Receipts entry keeps that copy.
std::vector<MenuEntry> sideMenuEntries(bool hasUnsentLines)
{
    return {
        menuEntries::sync(),
        {"ForceSync", Icon::CloudSync, [] { return SyncUI::run({.force = true}); }},
        {"Receipts", Icon::ReceiptLong, [=] { return openReceipts(hasUnsentLines); }},
        menuEntries::customers(),
        menuEntries::terminalReport(),
        menuEntries::settings(),
        menuEntries::payLater(),
        menuEntries::screen<ShiftsRoute>("Shifts", Icon::WorkHistory,
                                         Config::isRetail() && Pref::get(prefs::shiftOption)),
        menuEntries::drawer(),
        menuEntries::builtInScale("Tare", hostMethods::tare),
    };
}

} // namespace

// The session is given references to the three prompt members, so they must stay declared before
// it: they are then built first and destroyed last. The price callback names m_session before it
// exists, which works only as long as it is not called during construction.
ProductScreen::ProductScreen(const OrderRoute& route)
    : m_promotionPrompts(
          [this](const ProductObject& product) { return priceText(m_session.cart(), product); }),
      m_session({.db = database(),
                 .printer = Registry::find<PrintController>(),
                 .events = Registry::find<EventController>(),
                 .prompts = m_prompts,
                 .orderPrompts = m_orderPrompts,
                 .promotionPrompts = m_promotionPrompts},
                headerOf(route), route.ticketId),
      m_ticketRefresher(*this, [this] { m_session.cart().reload(); }),
      m_promptPriceTag(route.promptPriceTag)
{
    // Both signals lead to the same reload of the cart, so changes that arrive from outside this
    // screen show up in it.
    m_ticketRefresher.follow(database(), &DatabaseController::ticketsChanged);
    m_ticketRefresher.follow(database(), &DatabaseController::orderLinesReceived);
    build();
}

void ProductScreen::build()
{
    // The bar comes first because the menu panel needs its search field. Its handlers reach m_menu
    // through this when they are pressed, by which time build() has set it.
    m_bar = new OrderBar(m_session, {.sideMenu = [this] { return showSideMenu(); },
                                     .combos = [this] { m_menu->toggleCombos(); },
                                     .voidCart = exclusive([this] { return voidCart(); })});
    m_menu = new MenuPanel(m_session, m_bar->search());
    m_cart = makeCartPanel();
    connect(m_menu, &MenuPanel::comboModeChanged, m_bar, &OrderBar::showComboMode);

    m_sides = row({grow(m_menu), grow(m_cart)}, {.between = padding});
    QBoxLayout* body = column({grow(m_sides)}, {.between = 12});
    body->setContentsMargins(padding, 12, padding, padding);
    setLayout(column({m_bar, grow(body)}, {.between = 0}));
    // Keeps the layout from forcing its own minimum size on the page.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
}

CartPanel* ProductScreen::makeCartPanel()
{
    return new CartPanel(m_session,
                         {.lines = {.options = [this] { m_menu->showOptions(); },
                                    .editCombo = [this] { m_menu->editCombo(); },
                                    .voidLines = exclusive([this] { return voidCart(); }),
                                    .mayReselect = [this] { return m_menu->mayLeaveOptions(); }},
                          .hold = exclusive([this] { return send(false); }),
                          .send = exclusive([this] { return send(true); }),
                          .pay = exclusive([this] { return pay(); }),
                          .fastPay = [this](const QString& name, std::optional<double> tendered) {
                              // The name is copied into the inner lambda, since the reference may
                              // no longer be valid when the payment runs. exclusive() does not fit
                              // here, as it wraps only actions without arguments.
                              return exclusively([=, this] { return makePayment(name, tendered); });
                          }});
}

void ProductScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    const bool narrow = !isPortrait() && width() < narrowWindow;
    // In portrait the cart stands below the menu, across the screen, and each has its share of
    // the height, so that nothing of either is hidden behind a tab.
    m_sides->setDirection(isPortrait() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    if (isPortrait()) {
        // A fixed size sets both the minimum and the maximum, so the width fixed for landscape has
        // to be released when the screen turns. The other branch does the same for the height. At
        // a height of 1600 the cart gets 720.
        m_cart->setMinimumWidth(0);
        m_cart->setMaximumWidth(QWIDGETSIZE_MAX);
        m_cart->setFixedHeight(height() * 9 / 20);
    } else {
        m_cart->setMinimumHeight(0);
        m_cart->setMaximumHeight(QWIDGETSIZE_MAX);
        // A window 1100 wide gives the cart 408. At 1600 a quarter would be 400, so the floor of
        // 420 applies, and at 1920 the cart gets 480.
        m_cart->setFixedWidth(narrow ? 408 : std::max(420, width() / 4));
    }
    m_menu->arrange(narrow);
}

void ProductScreen::opened()
{
    if (isOnlyPage())
        m_bar->hideBackButton();
    if (Config::isRetail())
        emit Registry::find<GlobalStateController>().shiftCheckDue();
    // Launched as a task of its own, since opened() cannot wait for the answer.
    if (m_promptPriceTag && Pref::get(prefs::autoPriceTagPopup))
        launch([this] { return orderCommands::choosePriceTag(&m_session); });
}

// Sent, held, voided or left, the order is no longer what the customer should be looking at.
void ProductScreen::closed()
{
    m_session.leaveCustomerDisplay();
}

// A scanner types like a keyboard, and must not need the search field to be touched first.
void ProductScreen::keyPressEvent(QKeyEvent* event)
{
    // Blocking the mouse does not stop keys, so they are dropped here while an exclusive action
    // runs. A scan during that time is lost, not queued.
    if (m_busy)
        return;
    if (!m_menu->type(*event))
        Page::keyPressEvent(event);
}

Task<> ProductScreen::showSideMenu()
{
    // The menu is read again afterwards, because entries such as the sync may have changed what it
    // offers.
    co_await ui::showSideMenu(Config::name(), sideMenuEntries(!m_session.cart().unsent().empty()));
    m_menu->reload();
}

Action ProductScreen::exclusive(Action action)
{
    return [this, action] { return exclusively(action); };
}

// The action is taken by value so that it lives in this coroutine's frame. A lambda that is a
// coroutine reads its captures from the lambda object, which must therefore last until the wait is
// over.
Task<> ProductScreen::exclusively(Action action)
{
    // Sets the flag and reads its former value in one step. A second tap on Send finds it true and
    // ends without running anything.
    if (std::exchange(m_busy, true))
        co_return;
    // Takes the focus from a field inside the page, so that keys arrive at keyPressEvent() and are
    // dropped there.
    setFocus();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Undone by a guard so that input comes back however the action ends, an exception included.
    // It is set up only after the busy check, so a rejected call cannot release the one still
    // running.
    const auto done = qScopeGuard([this] {
        m_busy = false;
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
    });
    co_await action();
}

Task<bool> ProductScreen::readyToSave()
{
    // The menu panel tells the user itself which choice is missing, so no message is needed here.
    if (m_session.cart().isEmpty() || !m_menu->mayLeaveOptions())
        co_return false;
    // First, since a free product may need modifiers too.
    co_await m_session.checkForCustomerPromo();
    // Leads the user to the line at fault: it is selected and its options are open before the
    // message appears. The false result then keeps the caller from storing the cart.
    if (const std::optional<LineProblem> problem = m_session.modifierValidation()) {
        m_session.cart().select(problem->lineId);
        m_menu->showOptions();
        co_await AlertBox::showAlert(problem->message, "Alert");
        co_return false;
    }
    // A combo that is being edited is about to be stored, and could then no longer be replaced.
    m_menu->stepBack();
    co_return true;
}

Task<> ProductScreen::send(bool toKitchen)
{
    TicketActions& actions = m_session.actions();
    // The order of the conditions matters: nothing is stored unless the cart is ready, and the
    // page is left only if storing succeeded.
    if (co_await readyToSave() && co_await (toKitchen ? actions.send() : actions.save()))
        finishOrder();
}

Task<> ProductScreen::pay()
{
    // The cart is stored before the payment page opens, since that page is given the ticket's id.
    if (!co_await readyToSave() || !co_await m_session.actions().saveForPayment())
        co_return;
    Cart& cart = m_session.cart();
    co_await navigator().push(PaymentRoute{.ticketId = cart.ticket()->ticketId});
    // Payment may have closed this page as well, and then there is nothing left to update.
    if (isClosed())
        co_return;
    // The payment happened on another page, so the cart's own ticket is out of date until it is
    // reloaded. A ticket that is still open stays on the screen; one that is gone or no longer
    // open ends the order.
    cart.reload();
    if (!cart.ticket() || !cart.ticket()->isOpen())
        finishOrder();
}

// Both arguments are taken by value, because they are used again after several waits.
Task<> ProductScreen::makePayment(QString paymentName, std::optional<double> tendered)
{
    Cart& cart = m_session.cart();
    // Confirmation comes before saving, so declining it leaves the cart unsaved.
    if (!co_await readyToSave() || !co_await m_session.confirmFastPay(tendered))
        co_return;
    if (!co_await m_session.actions().save()) {
        // The message is for a failed save that left the cart without a ticket. If there is one,
        // the method just ends.
        if (!cart.ticket())
            showSnackbar("Sorry", "Invalid Ticket Number");
        co_return;
    }
    const SettlementResult result = co_await Registry::find<PaymentController>().fastPay(
        {.ticketId = cart.ticket()->ticketId,
         .paymentName = paymentName,
         .tendered = tendered,
         .customerId = cart.header().customerId,
         .reload = [&cart] { cart.reload(); }});
    // Without a next step the page stays as it is.
    if (result.next)
        leaveAfterPayment(*this, *result.next);
}

Task<> ProductScreen::voidCart()
{
    // Void lines cannot be refunded, so a card that may have paid for them is asked about first.
    if (Cart& cart = m_session.cart(); cart.ticket()) {
        // An empty result means that the void may go ahead. Any other result ends the method
        // without voiding.
        const std::optional<SettlementResult> ended =
            co_await Registry::find<PaymentController>().resolveOpenPaymentOn(
                cart.ticket()->ticketId, {}, [&cart] { cart.reload(); });
        // Lines not yet sent keep the page open even when the payment names a next step, as
        // leaving would lose them.
        if (ended && ended->next && cart.unsent().empty())
            leaveAfterPayment(*this, *ended->next);
        if (ended)
            co_return;
    }
    if (co_await m_session.actions().voidCart())
        finishOrder();
}

void ProductScreen::back()
{
    // Back first returns the menu to its products, and only the next press leaves the order. The
    // bottom page has nowhere to go back to, so there it does nothing more.
    if (!m_menu->stepBack() && !isOnlyPage())
        launch([this] { return exclusively([this] { return leave(); }); });
}

Task<> ProductScreen::leave()
{
    if (m_session.cart().unsent().empty() || co_await AlertBox::confirmAlert(leaveQuestion))
        close();
}

void ProductScreen::finishOrder()
{
    // The waits before this call leave time for the page to be closed by something else.
    if (isClosed())
        return;
    // A retail till with no page beneath this one starts a fresh order in its place, where closing
    // would leave nothing to show.
    if (Config::isRetail() && isOnlyPage())
        navigator().replace(*this, OrderRoute{.orderType = orderTypes::retail});
    else
        close();
}

bool ProductScreen::isOnlyPage() const
{
    // True for the page at the bottom of the stack, even while others lie on top of it.
    return navigator().stack().front() == this;
}

} // namespace vanu
