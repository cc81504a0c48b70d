/*
 * Takes a ticket's payment from the first check to the choice of the next screen. Both ways to pay
 * run inside `guarded`, which lets one payment through at a time and turns an exception into an
 * alert. Each first resolves open card attempts, then loads the bill, has the payer charge and
 * record the money, and only then opens the drawer, prints, announces the outcome and shows what
 * is left. Once money is taken, errors of the side steps are reported on the spot, so that they do
 * not make a recorded payment look failed.
 */
#include "services/payment/settlement.h"

#include "base/money.h"
#include "base/number_text.h"
#include "data/database_controller.h"
#include "model/entry_fields.h"
#include "services/links/event_controller.h"
#include "services/payment/payment_prefs.h"
#include "services/payment/payment_prompts.h"
#include "services/payment/payment_recovery.h"
#include "services/payment/payment_taker.h"
#include "services/payment/payment_texts.h"
#include "services/printing/print_controller.h"

#include <QScopeGuard>

#include <utility>

namespace vanu {
namespace {

constexpr ChargeOptions screenOptions;
// A fast payment hands the same options to `resolveOpenPayment`, to the payer and to the
// announcement. Keep them the same in all three, or the search for open attempts may look at
// another device than the charge uses.
constexpr ChargeOptions fastPayOptions{.honoursEftposSwitch = true,
                                       .dialsUnsetAddress = true,
                                       .asksAfterCloudTimeout = false,
                                       .soundsCloudRefusal = true,
                                       .successClosesItself = false,
                                       .display = ChargeOptions::Display::WindcaveAlerts};

constexpr char changeTitle[] = "Change Due";
constexpr char balanceTitle[] = "Balance";

/// Empty when the tendered amount will do.
QString problemWith(const ScreenPayment& payment)
{
    // What the keypad cannot make a number of keeps the screen's own words.
    const std::optional<double> typed = parseDouble(payment.tendered);
    // Text that is no number has no amount to check, so only the payment name decides the message.
    if (!typed) {
        return payment.paymentName == paymentNames::card ? paymentText::zeroCard
                                                         : paymentText::cannotProcess;
    }
    const Entry tendered = checkEntry(*typed, entryFields::tendered);
    if (!tendered.ok())
        return tendered.problem;
    // Applies to a selection only, as without one a smaller amount is a part payment. For units
    // worth 20.00, a typed 19.99 is 1999 against 2000 cents and is refused, while 25.00 passes and
    // leaves change.
    if (!payment.selection.empty() && toCents(*tendered) < toCents(payment.selectionTotal))
        return "Cant process a smaller amount than total";
    return {};
}

// Answers for a payment that settles its ticket, so callers test `settles()` themselves. Cash
// opens the drawer whatever the preference says.
bool opensDrawerOnSettling(const QString& paymentName)
{
    return paymentName == paymentNames::cash || Pref::get(prefs::drawerOnCardPayment);
}

} // namespace

// The context is copied, but the taker, the payer and the recovery are kept by reference and must
// outlive this object.
Settlement::Settlement(const PaymentContext& context, PaymentTaker& taker, TicketPayer& payer,
                       PaymentRecovery& recovery)
    : m_context(context), m_taker(taker), m_payer(payer), m_recovery(recovery)
{}

Task<SettlementResult> Settlement::paymentUpdate(ScreenPayment payment)
{
    // The lambda copies `payment` because the task runs on after this function has returned. The
    // receipt action lets staff print the ticket even from the error alert.
    return guarded([this, payment] { return payFromScreen(payment); }, payment.reload,
                   receiptAction(payment.ticketId));
}

Task<SettlementResult> Settlement::fastPay(FastPayment payment)
{
    return guarded([this, payment] { return payFast(payment); }, payment.reload, {});
}

Task<std::optional<SettlementResult>> Settlement::resolveOpenPaymentOn(QString ticketId,
                                                                       NextScreenOptions leaving,
                                                                       std::function<void()> reload)
{
    // Nothing is charged here: the customer account's name only fills the place of the new
    // payment's name in the search and in the device comparison.
    return resolveOpenPayment(
        {ticketId, paymentNames::customerAccount, screenOptions, leaving, reload});
}

Task<SettlementResult> Settlement::guarded(std::function<Task<SettlementResult>()> pay,
                                           std::function<void()> reload,
                                           std::function<void()> printReceipt)
{
    // Tests and sets the flag in one step. A second call leaves before the scope guard exists, so
    // it cannot clear the flag of the payment that is still running.
    if (std::exchange(m_running, true))
        co_return SettlementResult{};
    const auto ended = qScopeGuard([this] { m_running = false; });
    try {
        // Awaited inside the `try`: returning the task unawaited would let its exceptions pass
        // this handler by.
        co_return co_await pay();
    } catch (const std::exception&) {
        reportCurrentException();
    }
    // Only reached after an exception. C++ allows no `co_await` in a catch handler, so the alert
    // has to come after it. The screen is reloaded first, as the ticket may have changed before
    // the failure. The flag stays set until the alert has closed.
    runReportingErrors(reload);
    co_await m_context.printer.printAlert({.title = paymentText::errorTitle,
                                           .content = paymentText::somethingWentWrong,
                                           .click = printReceipt});
    co_return SettlementResult{};
}

Task<std::optional<SettlementResult>> Settlement::resolveOpenPayment(NewPayment payment)
{
    using enum PaymentRecovery::Finding;
    // An attempt on this ticket could pay the same money again; one on the device would be
    // followed by a second that the device cannot tell from it.
    // Each round closes an attempt or ends; the bound only guards against a back end that says
    // "not charged" and leaves it open.
    for (int round = 0; round < 10; ++round) {
        // Searched anew in each round, since closing one attempt can bring up another, such as one
        // of this ticket and then one of the device.
        const std::optional<MoneyAttemptObject> open =
            m_payer.openAttemptBefore(payment.ticketId, payment.paymentName, payment.options);
        if (!open)
            break;
        const bool sameTicket = open->ticketId == payment.ticketId;
        const PaymentRecovery::Finding finding = co_await m_recovery.runBeforePayment(*open);
        // An empty result, unlike `nullopt`, tells the caller to stop without charging.
        if (finding == StillOpen)
            co_return SettlementResult{};
        if (finding == NotQueried) {
            // The device takes no new attempt until its open one is resolved; cash can still be
            // taken on the ticket.
            if (PaymentTaker::deviceFor(payment.paymentName, payment.options) == open->backEnd) {
                co_await m_context.prompts.showAlert(stillOpenText(*open), paymentText::alertTitle);
                co_return SettlementResult{};
            }
            co_return std::nullopt;
        }
        // An attempt that was recorded for another ticket, or closed without a payment, does not
        // pay this one, so the search goes on.
        if (finding != Recorded || !sameTicket)
            continue;

        // The new payment was most likely a second try at this very one, also where it paid a
        // share.
        SettlementResult result{.recorded = true};
        // Loaded after the recovery, so that it includes the payment just recorded. A bill that
        // cannot be loaded counts as not overpaid and leads to a reload below.
        const std::optional<Bill> bill = Bill::load(m_context.database, payment.ticketId);
        // The earlier payment and this one's money may both have come: staff see what to give
        // back before the screen goes.
        if (const qint64 overpaid =
                bill ? m_context.database.payments().overpaidCents(bill->ticket) : 0;
            overpaid > 0) {
            runReportingErrors(payment.reload);
            co_await m_context.prompts.showAlert(overpaidAdvice(overpaid), paymentText::alertTitle);
        }
        // With something still due, `next` stays unset and the screen shows the ticket anew. The
        // caller ends here too, so the new payment is not charged on top: staff enter the rest as
        // a fresh one.
        if (bill && bill->dueCents() <= 0)
            result.next = screenAfterPayment(bill->ticket.ticketType, payment.leaving);
        else
            runReportingErrors(payment.reload);
        co_return result;
    }
    co_return std::nullopt;
}

Task<SettlementResult> Settlement::payFromScreen(ScreenPayment payment)
{
    const NextScreenOptions leaving{.splitTicket = payment.splitTicket};
    // Any result ends the payment here, whether it is empty or reports the recovered payment.
    if (auto ended = co_await resolveOpenPayment(
            {payment.ticketId, payment.paymentName, screenOptions, leaving, payment.reload}))
        co_return *ended;

    // Read only now, because the step before may have waited a long time on dialogs and devices.
    const std::optional<Bill> bill = Bill::load(m_context.database, payment.ticketId);
    if (!bill || bill->isWithdrawn()) {
        co_await m_context.prompts.alertAlert("Invalid Ticket");
        co_return SettlementResult{};
    }
    if (const QString problem = problemWith(payment); !problem.isEmpty()) {
        co_await m_context.prompts.showAlert(problem, paymentText::errorTitle);
        co_return SettlementResult{};
    }
    // The payment goes on with the stored figures; only the display was behind. A reload that
    // throws here ends in the error alert of `guarded`, before any money is taken.
    if (payment.shownPaid && toCents(*payment.shownPaid) != toCents(bill->ticket.paid))
        payment.reload();

    // Holds a number, since `problemWith` has refused text that does not parse.
    const double offered = *parseDouble(payment.tendered);
    const bool split = !payment.selection.empty();
    // A selection is charged at its own total, not at what was typed. With 20.00 typed for units
    // worth 13.50, the tender is 13.50.
    const Tender tender{.paymentName = payment.paymentName,
                        .amount = split ? payment.selectionTotal : offered,
                        .cashOut = payment.cashOut,
                        .paidUnits = payment.selection};
    const RecordedPayment paid = co_await m_payer.pay(*bill, tender, screenOptions);
    if (paid.charge.isTaken()) {
        // The drawer and the printing come before the announcement, so they do not wait for its
        // dialogs.
        runReportingErrors([&] { kickDrawer(payment.paymentName, paid); });
        if (paid.settles())
            m_payer.printSettledTicket(bill->ticket);
        else
            runReportingErrors(payment.reload);
    }
    // Also called when no money was taken, before the payment ends with an empty result.
    co_await m_taker.announce(paid.charge, payment.paymentName, screenOptions);
    if (!paid.charge.isTaken())
        co_return SettlementResult{};

    // 20.00 offered less 13.50 paid gives 6.50 change. An exact charge, or a payment without a
    // selection, passes 0, and the balance is shown instead.
    co_await showClosingAmount(payment, paid,
                               split && !paid.charge.exact ? offered - paid.amount : 0);
    SettlementResult result{.recorded = true};
    if (paid.settles())
        result.next = screenAfterPayment(bill->ticket.ticketType, leaving);
    co_return result;
}

void Settlement::kickDrawer(const QString& paymentName, const RecordedPayment& paid)
{
    // Cash-out is handed over from the drawer too, so it opens even for a card payment that leaves
    // a balance.
    if (paymentName == paymentNames::cash || paid.charge.cashOut)
        m_context.printer.openDrawer(false);
    if (paid.settles() && opensDrawerOnSettling(paymentName))
        m_context.printer.openDrawer(false);
}

Task<> Settlement::showClosingAmount(ScreenPayment payment, RecordedPayment paid, double change)
{
    // Change takes precedence over the balance, also when the ticket is not settled yet.
    const bool givesChange = toCents(change) > 0;
    PostPaymentNotice notice{.content = amountText(givesChange ? change : paid.balance),
                             .cashOut = paid.charge.cashOut};
    if (givesChange) {
        notice.title = changeTitle;
    } else if (paid.settles()) {
        notice.title = balanceTitle;
        notice.click = receiptAction(payment.ticketId);
    } else {
        notice.title = "Balance To Pay";
        notice.cashOut.reset();
    }
    // The customer display hears of settled tickets only. Change from a part payment appears in
    // the staff alert alone.
    if (paid.settles()) {
        m_context.events.sendPaymentDetailsToCustomerDisplay(
            (givesChange ? "Change Due " : "Balance Amount ") + notice.content, changeTitle,
            payment.paymentName);
    }
    co_await m_context.printer.printAlert(notice);
}

Task<SettlementResult> Settlement::payFast(FastPayment payment)
{
    const NextScreenOptions leaving{.onlineBecomesTakeout = true};
    if (const Entry tendered = checkEntry(payment.tendered.value_or(0), entryFields::tendered);
        !tendered.ok()) {
        co_await m_context.prompts.showAlert(tendered.problem, paymentText::errorTitle);
        co_return SettlementResult{};
    }
    if (auto ended = co_await resolveOpenPayment(
            {payment.ticketId, payment.paymentName, fastPayOptions, leaving, payment.reload}))
        co_return *ended;

    const std::optional<Bill> bill = Bill::load(m_context.database, payment.ticketId);
    if (!bill)
        co_return SettlementResult{};

    // An overpaid ticket has a negative due, and -250 cents must not become a negative charge, so
    // it counts as 0. With nothing tendered, 1250 cents due are charged as 12.50.
    const double due = fromCents(std::max<qint64>(0, bill->dueCents()));
    const Tender tender{.paymentName = payment.paymentName,
                        .amount = payment.tendered.value_or(due),
                        .customerId = payment.customerId};
    const RecordedPayment paid = co_await m_payer.pay(*bill, tender, fastPayOptions);
    if (paid.charge.isTaken() && paid.settles()) {
        if (opensDrawerOnSettling(payment.paymentName))
            runReportingErrors([this] { m_context.printer.openDrawer(true); });
        m_payer.printSettledTicket(bill->ticket);
    }
    co_await m_taker.announce(paid.charge, payment.paymentName, fastPayOptions);
    if (!paid.charge.isTaken())
        co_return SettlementResult{};

    // A part payment counts as recorded but sets no next screen, so the rest can still be paid.
    if (!paid.settles()) {
        runReportingErrors(payment.reload);
        m_context.paymentPrompts.showBalanceToPay(paid.balance);
        co_return SettlementResult{.recorded = true};
    }
    // Awaited before the result is given, so the caller learns the next screen only after this
    // alert has ended.
    co_await m_context.printer.printAlert({.title = balanceTitle,
                                           .content = amountText(paid.balance),
                                           .click = receiptAction(payment.ticketId)});
    co_return SettlementResult{.recorded = true,
                               .next = screenAfterPayment(bill->ticket.ticketType, leaving)};
}

std::function<void()> Settlement::receiptAction(const QString& ticketId)
{
    // The ticket is looked up at the click, so the print shows its state at that time, and a
    // ticket that is gone prints nothing. The action holds `this`, so it must not be called after
    // this object is destroyed.
    return [this, ticketId] {
        if (const auto ticket = m_context.database.tickets().getTicketById(ticketId))
            m_context.printer.printToPrinter(*ticket);
    };
}

} // namespace vanu
