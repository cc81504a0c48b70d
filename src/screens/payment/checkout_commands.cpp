/*
 * Carries out the payment screen's commands as coroutines that await a PIN or a dialog and call
 * Checkout once there is an answer. Commands that move debt off the ticket first go through
 * mayMoveDebt(), which deals with a card payment that is still open. Any await may outlast the
 * page, so reload() and splitBillClicked() test whether it has closed before they go on.
 */
#include "screens/payment/checkout_commands.h"

#include "base/money.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/shared/adjustments/discount_dialog.h"
#include "screens/shared/adjustments/gratuity_dialog.h"
#include "screens/shared/adjustments/split_dialog.h"
#include "screens/shared/adjustments/surcharge_dialog.h"
#include "screens/shared/amount_dialogs.h"
#include "screens/shared/leave_after_payment.h"
#include "screens/shared/order_list.h"
#include "screens/shared/routes.h"
#include "screens/shared/staff_gate.h"
#include "screens/shared/void_reason_dialog.h"
#include "services/links/global_state_controller.h"
#include "services/payment/payment_controller.h"
#include "services/printing/print_controller.h"
#include "ui/alert_box.h"
#include "ui/choice_dialog.h"
#include "ui/navigator.h"

#include <array>

namespace vanu {
namespace {

using UiUtil::validateLockScreenPin;

PrintController& printing()
{
    return Registry::find<PrintController>();
}

} // namespace

Task<> CheckoutCommands::selectCustomer()
{
    if (!m_checkout.mayChangeCustomer())
        co_return;
    PickCustomerRoute route;
    if (m_checkout.customer())
        route.customerId = m_checkout.customer()->customerId;
    if (const auto picked = co_await navigator().push(route))
        m_checkout.updateTicketCustomer(*picked);
}

Task<> CheckoutCommands::surchargeClicked()
{
    // The gate comes before the dialog, so staff who are refused never see it. The subtotal is
    // read after the gate and is that of the moment when the dialog opens.
    if (!co_await validateLockScreenPin({permissions::surcharge}))
        co_return;
    if (const auto percent = co_await navigator().show<SurchargeDialog>(
            m_checkout.subtotal(), m_checkout.ticket().surcharge))
        m_checkout.setSurcharge(*percent);
}

// This dialog passes the staff gate itself.
Task<> CheckoutCommands::gratuityClicked()
{
    if (const auto entry = co_await navigator().show<GratuityDialog>(m_checkout.subtotal(),
                                                                     m_checkout.ticket().gratuity))
        m_checkout.setGratuity(entry->gratuity);
}

Task<> CheckoutCommands::discountClicked()
{
    if (!co_await validateLockScreenPin({permissions::discount}))
        co_return;
    if (const auto entry = co_await navigator().show<DiscountDialog>(m_checkout.subtotal(),
                                                                     m_checkout.ticket().discount))
        m_checkout.discountTicket({entry->discount, entry->discountReason, entry->metaData});
}

Task<> CheckoutCommands::payLaterClicked()
{
    // The order counts: the test that needs no answer comes first, then the PIN, then any open
    // card payment, and the dialog last, so that the balance it shows is read after that payment
    // is dealt with. payLaterDialog() gives true only past its customer test, on which the use of
    // customer() below relies.
    if (!m_checkout.mayPayLater() || !co_await validateLockScreenPin({permissions::discount})
        || !co_await mayMoveDebt() || !co_await payLaterDialog())
        co_return;
    // The customer's credit is spent on one terminal at a time, from what the records say.
    auto& state = Registry::find<GlobalStateController>();
    // A copy, so that hold and release name the same customer whatever completing the ticket
    // changes.
    const QString customerId = m_checkout.customer()->customerId;
    // Once the hold is granted, each way out has to release it, as both below do. An early return
    // added after this needs its own release.
    if (!co_await state.holdCustomerShopWide(customerId)) {
        co_await AlertBox::showAlert("This customer's credit is being used on another terminal. "
                                     "Try again in a moment.",
                                     "Alert");
        co_return;
    }
    // A peer may have voided, refunded or merged it while the dialogs were open.
    if (!m_checkout.mayPayLater()) {
        state.releaseCustomerShopWide(customerId);
        co_return;
    }
    m_checkout.dropCashOutForPayLater();
    // The kitchen gets the order before the ticket is completed, and a ticket without lines sends
    // nothing from here.
    if (!m_checkout.lines().empty())
        printing().printToKitchen(m_checkout.ticketId());
    const std::optional<NextScreen> next = m_checkout.completePayLater();
    state.releaseCustomerShopWide(customerId);
    // Taken before the page is left, so the toast afterwards needs nothing more from Checkout.
    const std::optional<QString> note = m_checkout.takeCreditNote();
    if (next)
        leaveAfterPayment(m_page, *next);
    // Over the screen that follows: "Balance" said only what was due.
    if (note)
        Toast::show(*note, 6s);
}

Task<bool> CheckoutCommands::mayMoveDebt()
{
    // Only an empty result lets the caller go on. Any other stops it, even when nothing was
    // recorded: a recorded payment is passed to Checkout, and a next screen is opened here, so
    // callers just return on false.
    const std::optional<SettlementResult> ended =
        co_await Registry::find<PaymentController>().resolveOpenPaymentOn(
            m_checkout.ticketId(), m_leaving, [this] { reload(); });
    if (ended && ended->recorded)
        m_checkout.paymentRecorded();
    if (ended && ended->next)
        leaveAfterPayment(m_page, *ended->next);
    co_return !ended;
}

Task<bool> CheckoutCommands::payLaterDialog()
{
    if (!m_checkout.customer()) {
        co_await ui::ask({.text = "Choose customer first", .buttons = {"OK"}, .dismissible = true});
        co_return false;
    }
    const std::optional<int> answer =
        co_await ui::ask({.text = "Are you Sure you want to pay later?",
                          .buttons = {"Cancel", "Confirm"},
                          .dismissible = true});
    // The answer is the button's index, 0 for Cancel and 1 for Confirm. A dismissed question gives
    // an empty optional, which also differs from 1 and so counts as Cancel.
    if (answer != 1)
        co_return false;
    // The result of this alert is not read: after Confirm, the command goes on however the alert
    // is closed.
    co_await printing().printAlert({.title = "Balance",
                                    .content = amountText(m_checkout.due()),
                                    .cashOut = m_checkout.lastCashOut(),
                                    .click = [this] { printTo(); }});
    co_return true;
}

Task<> CheckoutCommands::moreOptionsLong(OrderModel line)
{
    // Runs parallel to the rows below, as the chosen index picks the action: "Void Item" is row 1
    // and calls voidOrdered. Change both lists together, since a swapped row would run the wrong
    // action and a row too many would make at() throw.
    constexpr std::array actions{&CheckoutCommands::discountOrdered, &CheckoutCommands::voidOrdered,
                                 &CheckoutCommands::changePrice};
    const std::optional<int> chosen =
        co_await ui::choose({.title = lineTitle(line),
                             .rows = {{.title = "Discount", .icon = ui::Icon::Percent},
                                      {.title = "Void Item", .icon = ui::Icon::Block},
                                      {.title = "Change Price", .icon = ui::Icon::Sell}}});
    if (!chosen)
        co_return;
    co_await (this->*actions.at(*chosen))(line);
    // Runs even when the action was given up at its gate or dialog.
    reload();
}

Task<> CheckoutCommands::discountOrdered(OrderModel line)
{
    if (!co_await validateLockScreenPin({permissions::discount}))
        co_return;
    // A line without a discount opens the dialog at 0.
    if (const auto entry =
            co_await navigator().show<DiscountDialog>(line.get(), line.rateOfDiscount.value_or(0)))
        m_checkout.discountOrder(line, entry->discount);
}

Task<> CheckoutCommands::voidOrdered(OrderModel line)
{
    // Asked before the gate, so that nobody enters a PIN for a void that is not possible.
    if (!m_checkout.mayVoid() || !co_await validateLockScreenPin({permissions::voidOrder}))
        co_return;
    if (const auto reason = co_await navigator().show<VoidReasonDialog>())
        m_checkout.voidOrder(line, *reason);
}

Task<> CheckoutCommands::changePrice(OrderModel line)
{
    if (!co_await validateLockScreenPin({permissions::changePrice}))
        co_return;
    // Built by hand and passed to open(), because show() would leave no chance to make it
    // undismissible first.
    auto dialog = std::make_unique<ChangePriceDialog>();
    dialog->setDismissible(false);
    if (const auto price = co_await navigator().open(std::move(dialog)))
        m_checkout.changePrice(line, *price);
}

Task<> CheckoutCommands::splitBillClicked()
{
    if (!co_await mayMoveDebt())
        co_return;
    const std::optional<QString> splitOff = co_await m_checkout.splitBill();
    // The page may have closed while the split was awaited. Without this test, a payment page
    // would open over whatever came after it.
    if (!splitOff || m_page.isClosed())
        co_return;
    co_await navigator().push(PaymentRoute{.ticketId = *splitOff, .split = true});
    // push() resumes when the page of the split-off ticket has ended, so this ticket is read again
    // only then.
    reload();
}

Task<> CheckoutCommands::splitOrder()
{
    if (!m_checkout.maySplitOrder()
        || !co_await AlertBox::confirmAlert("Would you like to confirm order item?"))
        co_return;
    if (const auto parts = co_await navigator().show<NumberSelectionDialog>())
        m_checkout.splitOrder(*parts);
}

Task<> CheckoutCommands::chooseOtherPayment()
{
    QStringList names;
    for (const PaymentTypeObject& type :
         Registry::find<DatabaseController>().payments().getAllPaymentType())
        names << type.name;
    // The list that is shown is also the one looked up, so the index always fits its name.
    if (const std::optional<int> chosen = co_await ui::choose("OTHERS", names))
        m_checkout.choosePayment(names.at(*chosen));
}

Task<> CheckoutCommands::askShares()
{
    const std::optional<QString> count = co_await navigator().show<SplitDialog>();
    // Giving up here is not without effect, as it clears the amount entered so far.
    if (!count) {
        m_checkout.entry().clear();
        co_return;
    }
    // share() answers with the text of a problem, and an empty text means that the count was
    // accepted.
    if (const QString problem = m_checkout.entry().share(m_checkout.due(), *count);
        !problem.isEmpty())
        Toast::show(problem);
}

Task<> CheckoutCommands::askCashOut()
{
    if (const auto amount =
            co_await navigator().show<PaymentButtons>("Cash", "0", entryFields::cashOut))
        m_checkout.setCashOut(*amount);
}

Task<> CheckoutCommands::redeemVoucher()
{
    co_await navigator().push(RedeemVoucherRoute{m_checkout.ticketId()});
    reload();
}

void CheckoutCommands::printTo()
{
    printing().printToPrinter(m_checkout.ticket());
}

void CheckoutCommands::reload()
{
    // A page that a command has already left is not loaded again. If the ticket can no longer be
    // loaded, the page closes instead of showing old figures.
    if (!m_page.isClosed() && !m_checkout.loadData())
        m_page.close();
}

} // namespace vanu
