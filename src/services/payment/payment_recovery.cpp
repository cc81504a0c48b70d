#include "services/payment/payment_recovery.h"

#include "base/error_report.h"
#include "base/money.h"
#include "data/database_controller.h"
#include "data/ticket_access.h"
#include "services/links/event_controller.h"
#include "services/payment/payment_integration.h"
#include "services/payment/payment_prompts.h"
#include "services/payment/payment_taker.h"
#include "services/payment/payment_texts.h"
#include "services/payment/payment_util.h"
#include "services/payment/pin_controller.h"
#include "services/payment/razorpay_controller.h"
#include "services/payment/smart_connect_controller.h"
#include "services/payment/ticket_payer.h"
#include "store/identity.h"
#include "store/pref_keys.h"

#include <QScopeGuard>

namespace vanu {
namespace {

using paymentText::alertTitle;
using paymentText::paymentAlertTitle;
using Finding = PaymentRecovery::Finding;

/// The waiting dialog cannot be dismissed, so a service that is down must not hold up a queue.
constexpr Milliseconds pollLimitBeforePayment = 20s;

bool leavesOutcomeOpen(PaymentStatus status)
{
    return status == PaymentStatus::TERMINAL_BUSY || status == PaymentStatus::HOST_UNAVAILABLE
           || status == PaymentStatus::NO_RESPONSE;
}

/// For an approval that may be another payment's.
QString whetherApprovalIsFor(const PaymentInFlight& payment, const QString& purpose)
{
    return QString("The last card payment was approved. Was it %1 %2?")
        .arg(moneyText(payment.paying), purpose);
}

/// "Payment Successful" alone would pass for the payment that staff have just asked for.
QString whichPaymentWasRecorded(const PaymentInFlight& payment, const QString& purpose)
{
    if (payment.road == moneyRoads::refund)
        return QString("That was the earlier refund of %1 on ticket %2. It is now recorded.")
            .arg(moneyText(payment.paying), payment.ticketId);
    return QString("That was the earlier payment of %1 %2. Nothing else has been taken.")
        .arg(moneyText(payment.paying), purpose);
}

/// The devices and services that the recovery can ask itself.
bool isDevice(const QString& backEnd)
{
    return backEnd == cardBackEnd::tcpTerminal || backEnd == cardBackEnd::windcave
           || backEnd == cardBackEnd::smartConnect || PaymentTaker::isOnline(backEnd);
}

/// Within the window from the last word on it.
bool isWithinWindow(const MoneyAttemptObject& attempt)
{
    return Clock::nowMs() - attempt.updatedAt
           < std::chrono::milliseconds(PaymentRecovery::lateWindow).count();
}

/// The gateway's page or the wallet's code that the customer may still pay, within its window.
bool isStillAwaited(const MoneyAttemptObject& attempt)
{
    return PaymentJournal::isAwaitedOnline(attempt) && isWithinWindow(attempt);
}

/// Nobody at a kiosk can answer for its payments.
bool isKioskOrder(const PaymentInFlight& payment)
{
    return payment.road == moneyRoads::purchase && payment.ticketId.startsWith(kioskTicketPrefix);
}

/// A kiosk's card payment whose outcome nobody knows: its customer has gone to the counter, and
/// its device is asked about it in the background until it tells.
bool isAwaitedKioskCard(const MoneyAttemptObject& attempt)
{
    const bool card = attempt.backEnd == cardBackEnd::tcpTerminal
                      || attempt.backEnd == cardBackEnd::windcave
                      || attempt.backEnd == cardBackEnd::smartConnect;
    return card && attempt.state == attemptStates::unknown
           && isKioskOrder(PaymentInFlight::of(attempt));
}

bool isAwaitedLate(const MoneyAttemptObject& attempt)
{
    return PaymentJournal::isAwaitedOnline(attempt) || isAwaitedKioskCard(attempt);
}

/// Named by its way: a ticket may await two codes or pages of one amount, one paid and one not.
QString whetherPaidOnline(const PaymentInFlight& payment, const QString& purpose)
{
    return QString("Was %1 paid online with %2 %3?")
        .arg(moneyText(payment.paying), payment.attempt.backEnd, purpose);
}

QString latePaymentRecorded(const PaymentInFlight& payment, const QString& purpose)
{
    const char* how =
        PaymentTaker::isOnline(payment.attempt.backEnd) ? "paid online" : "charged to the card";
    return QString("%1 was %2 %3 after the terminal had stopped waiting. It is now recorded.")
        .arg(moneyText(payment.paying), how, purpose);
}

/// What staff are told when a kiosk order that its customer took to the counter is withdrawn.
QString kioskOrderWithdrawn(const PaymentInFlight& payment, const QString& orderNumber,
                            bool deviceTold)
{
    const QString order =
        QString("%1 for kiosk order %2").arg(moneyText(payment.paying), orderNumber);
    if (deviceTold)
        return "The card was not charged " + order + ". The order is withdrawn.";
    return "No card payment of " + order
           + " was found within half an hour. The order is withdrawn; should the card turn out "
             "charged, that is recorded then.";
}

QString refundRecorded(const PaymentInFlight& payment)
{
    return QString("The refund of %1 on ticket %2 went back to the card. It is now recorded.")
        .arg(moneyText(payment.paying), payment.ticketId);
}

} // namespace

PaymentRecovery::PaymentRecovery(const PaymentContext& context, PaymentIntegration& windcave,
                                 TicketPayer& payer)
    : m_context(context), m_windcave(windcave), m_payer(payer)
{}

Task<> PaymentRecovery::run()
{
    PaymentJournal& journal = m_context.database.journal();
    for (MoneyAttemptObject attempt : journal.openAttempts()) {
        // A page or a code that was open when the terminal stopped: the customer may still pay
        // it, under the order or secret that was stored as soon as it was known.
        if (PaymentTaker::isOnline(attempt.backEnd) && attempt.state == attemptStates::sent
            && !attempt.reference.isEmpty()) {
            runReportingErrors(
                [&] { journal.markUnknown(attempt.attemptId, "Open when the terminal stopped"); });
            attempt = journal.find(attempt.attemptId).value_or(attempt);
        }
        // The background checks see to it while the customer may still pay, and after that to
        // a kiosk's, whose service alone decides.
        if (isStillAwaited(attempt))
            continue;
        if (PaymentJournal::isAwaitedOnline(attempt) && isKioskOrder(PaymentInFlight::of(attempt)))
            co_await endWindow(attempt);
        else
            co_await resolve(attempt, Occasion::StartUp);
    }
    co_await followUpOwed();
    m_lateChecks.startRepeating(lateCheckInterval, [this] {
        // Money that comes while staff practise is real: it is recorded once training mode is
        // off, so that the training wipe never takes its record.
        if (UiUtil::trainingMode())
            return;
        // A check still under way begins again when it ends, so that no tick is lost.
        if (m_checkingLate)
            m_checkAgain = true;
        else if (!isRunning())
            launch([this] { return checkLatePayments(); });
    });
}

Task<> PaymentRecovery::checkLatePayments()
{
    m_checkingLate = true;
    const auto ended = qScopeGuard([this] { m_checkingLate = false; });
    do {
        m_checkAgain = false;
        co_await checkLatePaymentsOnce();
    } while (m_checkAgain);
}

Task<> PaymentRecovery::checkLatePaymentsOnce()
{
    // Those that staff called unpaid are asked after too: only the service's answer counts.
    PaymentJournal& journal = m_context.database.journal();
    for (const MoneyAttemptObject& attempt : journal.awaitedOnline()) {
        if (!isStillAwaited(attempt)) {
            co_await endWindow(attempt);
            continue;
        }
        if (co_await isPaidOnline(attempt) != true)
            continue;
        if (const std::optional<MoneyAttemptObject> now = stillAwaited(attempt))
            co_await recordLate(PaymentInFlight::of(*now));
    }
    for (const MoneyAttemptObject& attempt : journal.openAttempts()) {
        if (isAwaitedKioskCard(attempt))
            co_await checkKioskCard(attempt);
    }
}

Task<> PaymentRecovery::checkKioskCard(MoneyAttemptObject attempt)
{
    const std::optional<DeviceAnswer> answer = co_await askUnseen(attempt);
    const std::optional<MoneyAttemptObject> now = stillAwaited(attempt);
    if (!now)
        co_return;
    const PaymentInFlight payment = PaymentInFlight::of(*now);
    if (answer && answer->charged) {
        co_await recordLate(payment, answer->cardSurcharge);
        co_return;
    }
    // The device says nothing yet: once the window has closed the order goes, told once, and the
    // device is still asked, so that a charge found later is recorded all the same.
    const bool toldAlready = m_putToStaff.contains(now->attemptId);
    if (!answer && (isWithinWindow(*now) || toldAlready))
        co_return;
    m_putToStaff.insert(now->attemptId);
    // An order paid at the counter meanwhile stays placed, and there is nothing to tell.
    bool withdrawn = false;
    runReportingErrors([&] {
        withdrawn = answer ? close(payment, "Not charged") : withdrawKioskOrder(payment.ticketId);
    });
    // A kiosk's counter hears of the void with the order itself.
    if (toldAlready || !withdrawn || Pref::get(prefs::isSelfKiosk))
        co_return;
    const std::optional<TicketsObject> ticket =
        m_context.database.tickets().getTicketById(payment.ticketId);
    co_await tell(kioskOrderWithdrawn(payment, ticket ? ticket->shortId.value_or("") : QString(),
                                      answer.has_value()),
                  alertTitle);
}

Task<std::optional<PaymentRecovery::DeviceAnswer>>
PaymentRecovery::askUnseen(MoneyAttemptObject attempt)
{
    UnseenCardPrompts unseen(m_context.paymentPrompts);
    const QString& backEnd = attempt.backEnd;
    if (backEnd == cardBackEnd::tcpTerminal) {
        const PaymentStatus status =
            co_await PaymentUtil::checkPaymentRequestStatus(unseen, attempt.reference);
        if (leavesOutcomeOpen(status) || status == PaymentStatus::SETTLEMENT_OK)
            co_return std::nullopt;
        co_return DeviceAnswer{.charged = isApproval(status)};
    }
    if (backEnd == cardBackEnd::windcave) {
        const std::optional<HitReply> reply =
            co_await m_windcave.lastTransaction(attempt.reference, pollLimitBeforePayment, &unseen);
        if (!reply || (reply->isApproved() && !reply->isApprovedInWords()))
            co_return std::nullopt;
        const bool charged = reply->isApprovedInWords();
        co_return DeviceAnswer{.charged = charged,
                               .cardSurcharge =
                                   charged ? PaymentIntegration::cardSurchargeOf(*reply) : 0};
    }
    // The register's last transaction is this one: the device takes no other while it is open.
    const std::optional<QString> result = co_await SmartConnectController(unseen).lastTransaction();
    if (!result || result == SmartConnectController::timedOut)
        co_return std::nullopt;
    co_return DeviceAnswer{.charged = result == SmartConnectController::accepted};
}

std::optional<MoneyAttemptObject>
PaymentRecovery::stillAwaited(const MoneyAttemptObject& attempt) const
{
    // Staff or a new payment may have settled it while the service was asked.
    std::optional<MoneyAttemptObject> now = m_context.database.journal().find(attempt.attemptId);
    if (!now || !isAwaitedLate(*now) || now->updatedAt != attempt.updatedAt)
        return std::nullopt;
    return now;
}

Task<> PaymentRecovery::endWindow(MoneyAttemptObject attempt)
{
    const PaymentInFlight payment = PaymentInFlight::of(attempt);
    const bool decided = attempt.state == attemptStates::declined || isKioskOrder(payment);
    if (!decided) {
        // Put to staff once, as any unknown attempt is.
        if (!m_putToStaff.contains(attempt.attemptId)) {
            m_putToStaff.insert(attempt.attemptId);
            co_await resolve(attempt, Occasion::StartUp);
        }
        co_return;
    }
    // Staff have said no already, or there are none: the service's last answer decides, and
    // without one it is asked again at the next check.
    const std::optional<bool> paid = co_await isPaidOnline(attempt);
    const std::optional<MoneyAttemptObject> now = stillAwaited(attempt);
    if (!paid || !now)
        co_return;
    if (*paid) {
        co_await recordLate(PaymentInFlight::of(*now));
        co_return;
    }
    runReportingErrors([&] { close(payment, "Not paid within its time"); });
}

Task<> PaymentRecovery::recordLate(PaymentInFlight payment, double cardSurcharge)
{
    try {
        record(payment, cardSurcharge);
    } catch (const std::exception&) {
        reportCurrentException();
        co_return;
    }
    // What the money was for is finished before anyone is told.
    if (MoneyRoad* road = roadOf(payment)) {
        if (const auto recorded = m_context.database.journal().find(payment.attemptId))
            co_await road->followUp(*recorded, false);
    }
    QString message = latePaymentRecorded(payment, purposeOf(payment));
    if (!roadOf(payment)) {
        const std::optional<TicketsObject> ticket =
            m_context.database.tickets().getTicketById(payment.ticketId);
        if (const qint64 over = ticket ? m_context.database.payments().overpaidCents(*ticket) : 0;
            over > 0)
            message += "\n" + overpaidText(over) + ": refund it from the ticket.";
    }
    co_await tellInTheBackground(message, payment.ticketId);
}

Task<std::optional<bool>> PaymentRecovery::isPaidOnline(const MoneyAttemptObject& attempt)
{
    if (attempt.backEnd == paymentNames::gateway)
        co_return co_await RazorpayController(m_context).isPaid(attempt.reference);
    co_return co_await PinController(m_context).isPaid(attempt.reference);
}

Task<Finding> PaymentRecovery::runBeforePayment(MoneyAttemptObject attempt)
{
    return resolve(std::move(attempt), Occasion::NewPayment);
}

Task<Finding> PaymentRecovery::resolve(MoneyAttemptObject attempt, Occasion occasion)
{
    ++m_running;
    const auto ended = qScopeGuard([this] { --m_running; });
    const PaymentInFlight payment = PaymentInFlight::of(attempt);
    try {
        // Never sent: nothing can have moved.
        if (attempt.state == attemptStates::started) {
            close(payment);
            co_return Finding::NotCharged;
        }
        // Charged, and stopped before its record.
        if (attempt.state == attemptStates::taken) {
            record(payment, fromCents(attempt.surchargeCents));
            co_await tell(whichPaymentWasRecorded(payment, purposeOf(payment)), alertTitle);
            co_return Finding::Recorded;
        }
    } catch (const std::exception&) {
        reportCurrentException();
        co_return Finding::StillOpen;
    }
    if (!co_await m_context.paymentPrompts.askToQueryLastPayment(
            QString("%1 %2").arg(moneyText(payment.paying), purposeOf(payment))))
        co_return Finding::NotQueried;
    try {
        const Finding finding = co_await oldPaymentStatus(payment, occasion);
        if (finding == Finding::Recorded && occasion == Occasion::NewPayment) {
            co_await tell(whichPaymentWasRecorded(payment, purposeOf(payment)), alertTitle);
            if (MoneyRoad* road = roadOf(payment))
                co_await road->followUp(*m_context.database.journal().find(payment.attemptId),
                                        true);
        }
        co_return Finding(finding);
    } catch (const std::exception&) {
        reportCurrentException();
    }
    co_await tell(paymentText::somethingWentWrong, paymentText::errorTitle);
    co_return Finding::StillOpen;
}

Task<Finding> PaymentRecovery::oldPaymentStatus(PaymentInFlight payment, Occasion occasion)
{
    if (MoneyRoad* road = roadOf(payment); road && !isDevice(payment.attempt.backEnd))
        co_return co_await askRoad(*road, payment);
    if (payment.attempt.backEnd == cardBackEnd::tcpTerminal)
        co_return co_await askTcpTerminal(payment, occasion);
    if (payment.attempt.backEnd == cardBackEnd::windcave)
        co_return co_await askWindcave(payment, occasion);
    if (payment.attempt.backEnd == cardBackEnd::smartConnect)
        co_return co_await askSmartConnect(payment, occasion);
    co_return co_await askOnline(payment);
}

Task<Finding> PaymentRecovery::askTcpTerminal(PaymentInFlight payment, Occasion occasion)
{
    const PaymentStatus status = co_await PaymentUtil::checkPaymentRequestStatus(
        m_context.paymentPrompts, payment.attempt.transactionId);
    if (status == PaymentStatus::APPROVED_WITH_SIGNATURE)
        co_return co_await finishIfAccepted(payment, "Approved With Signature");

    // A settlement reply says nothing about the payment, so it is no ground for charging again.
    const bool open =
        leavesOutcomeOpen(status)
        || (status == PaymentStatus::SETTLEMENT_OK && occasion == Occasion::NewPayment);
    Finding finding = Finding::StillOpen;
    if (status == PaymentStatus::PAYMENT_SUCCESS) {
        record(payment, 0);
        finding = Finding::Recorded;
    } else if (!open) {
        close(payment, messageFor(status));
        finding = Finding::NotCharged;
    }
    co_await tell(messageFor(status), alertTitle);
    co_return finding;
}

Task<Finding> PaymentRecovery::askWindcave(PaymentInFlight payment, Occasion occasion)
{
    const std::optional<HitReply> reply = co_await m_windcave.lastTransaction(
        payment.attempt.transactionId,
        occasion == Occasion::StartUp ? PaymentIntegration::pollLimit : pollLimitBeforePayment);
    if (!reply) {
        co_await tell(paymentText::checkTheMachine, alertTitle);
        co_return Finding::StillOpen;
    }
    // The service has never heard of the purchase.
    if (reply->resultText == "User Error") {
        close(payment, reply->resultText);
        co_return Finding::NotCharged;
    }

    const bool approved = reply->isApprovedInWords();
    const double surcharge = PaymentIntegration::cardSurchargeOf(*reply);
    // A refund is asked after by a reference of its own, so its approval is its own.
    if (payment.road == moneyRoads::refund) {
        if (approved) {
            record(payment, 0);
            co_await tell(refundRecorded(payment), alertTitle);
            co_return Finding::Recorded;
        }
        co_await tell(reply->displayText(), alertTitle);
        if (reply->isApproved())
            co_return Finding::StillOpen;
        close(payment, reply->resultText);
        co_return Finding::NotCharged;
    }
    // All of a ticket's payments share one reference.
    if (approved && payment.earlierCardPayments > 0)
        co_return co_await finishIfAccepted(
            payment, whetherApprovalIsFor(payment, purposeOf(payment)), surcharge);
    if (approved)
        record(payment, surcharge);
    co_await tell(reply->displayLine1.isEmpty() ? '\n' + reply->displayLine2 : reply->displayLine1,
                  alertTitle);
    if (approved) {
        co_await tell(paymentText::successful, alertTitle);
        co_return Finding::Recorded;
    }
    co_await tell(paymentText::failed, paymentAlertTitle);
    // A reply that a purchase would have taken as an approval is no ground for charging again.
    if (reply->isApproved())
        co_return Finding::StillOpen;
    close(payment, reply->resultText);
    co_return Finding::NotCharged;
}

Task<Finding> PaymentRecovery::askSmartConnect(PaymentInFlight payment, Occasion occasion)
{
    SmartConnectController service(m_context.paymentPrompts);
    const std::optional<QString> result = co_await service.lastTransaction();
    if (occasion == Occasion::NewPayment
        && (!result || result == SmartConnectController::timedOut)) {
        co_await tell(paymentText::checkTheMachine, alertTitle);
        co_return Finding::StillOpen;
    }
    if (!result)
        co_return Finding::StillOpen;
    if (result == SmartConnectController::accepted)
        co_return co_await finishIfAccepted(payment,
                                            whetherApprovalIsFor(payment, purposeOf(payment)));
    close(payment, *result);
    co_await tell(*result, paymentAlertTitle);
    co_return Finding::NotCharged;
}

Task<Finding> PaymentRecovery::finishIfAccepted(PaymentInFlight payment, QString question,
                                                double cardSurcharge)
{
    if (!co_await m_context.prompts.paymentAlert(question, alertTitle)) {
        close(payment, "Declined by staff");
        co_return Finding::NotCharged;
    }
    record(payment, cardSurcharge);
    co_return Finding::Recorded;
}

// The gateway and the wallet are asked by what the journal knows; staff decide the rest.
Task<Finding> PaymentRecovery::askOnline(PaymentInFlight payment)
{
    PaymentJournal& journal = m_context.database.journal();
    const std::optional<MoneyAttemptObject> stored = journal.find(payment.attemptId);
    if (stored && PaymentJournal::isAwaitedOnline(*stored)
        && co_await isPaidOnline(*stored) == true) {
        record(payment, 0);
        co_await tell(latePaymentRecorded(payment, purposeOf(payment)), alertTitle);
        co_return Finding::Recorded;
    }
    // Within its window a "No" only lets other payments go ahead: the service is still asked,
    // and a payment that it reports later is recorded all the same.
    if (stored && isStillAwaited(*stored)) {
        if (co_await m_context.prompts.paymentAlert(whetherPaidOnline(payment, purposeOf(payment)),
                                                    alertTitle)) {
            record(payment, 0);
            co_return Finding::Recorded;
        }
        journal.markDeclined(payment.attemptId, "Declined by staff");
        payment.markComplete();
        co_return Finding::NotCharged;
    }
    co_return co_await finishIfAccepted(payment, whetherPaidOnline(payment, purposeOf(payment)));
}

Task<Finding> PaymentRecovery::askRoad(MoneyRoad& road, PaymentInFlight payment)
{
    const std::optional<MoneyAttemptObject> stored =
        m_context.database.journal().find(payment.attemptId);
    const std::optional<bool> taken = stored ? co_await road.wasTaken(*stored) : std::nullopt;
    if (taken == false) {
        close(payment, "Not taken");
        co_return Finding::NotCharged;
    }
    co_return co_await finishIfAccepted(
        payment, QString("Was %1 taken %2?").arg(moneyText(payment.paying), purposeOf(payment)));
}

Task<> PaymentRecovery::followUpOwed()
{
    for (const MoneyAttemptObject& attempt : m_context.database.journal().owedFollowUps()) {
        if (const auto road = m_roads.find(attempt.road); road != m_roads.end())
            co_await road->second->followUp(attempt, true);
    }
}

MoneyRoad* PaymentRecovery::roadOf(const PaymentInFlight& payment) const
{
    const auto road = m_roads.find(payment.road);
    return road == m_roads.end() ? nullptr : road->second;
}

QString PaymentRecovery::purposeOf(const PaymentInFlight& payment) const
{
    const MoneyRoad* road = roadOf(payment);
    const std::optional<MoneyAttemptObject> stored =
        road ? m_context.database.journal().find(payment.attemptId) : std::nullopt;
    if (stored)
        return road->purposeOf(*stored);
    if (payment.road == moneyRoads::refund)
        return "refunded on ticket " + payment.ticketId;
    // Staff know a kiosk order by the number that its customer holds.
    if (isKioskOrder(payment)) {
        if (const std::optional<TicketsObject> order =
                m_context.database.tickets().getTicketById(payment.ticketId))
            return kioskOrderPurpose(*order);
    }
    return "for ticket " + payment.ticketId;
}

void PaymentRecovery::record(const PaymentInFlight& payment, double cardSurcharge)
{
    MoneyRoad* road = roadOf(payment);
    if (!road) {
        m_payer.finish(payment, cardSurcharge);
        return;
    }
    std::optional<MoneyAttemptObject> stored = m_context.database.journal().find(payment.attemptId);
    if (!stored)
        throw Error("No such payment attempt: " + payment.attemptId);
    // What the card back end added is recorded too.
    if (toCents(cardSurcharge) != 0)
        stored->surchargeCents = toCents(cardSurcharge);
    road->record(*stored);
    payment.markComplete();
}

bool PaymentRecovery::close(const PaymentInFlight& payment, const QString& note)
{
    m_context.database.journal().markRefused(payment.attemptId, note);
    payment.markComplete();
    return payment.road == moneyRoads::purchase && withdrawKioskOrder(payment.ticketId);
}

bool PaymentRecovery::withdrawKioskOrder(const QString& ticketId)
{
    DatabaseController& database = m_context.database;
    return database.transaction([&] {
        if (!database.tickets().withdrawUnpaidKioskOrder(ticketId))
            return false;
        database.relay().relayKioskOrderToCounter(ticketId);
        return true;
    });
}

Task<> PaymentRecovery::tell(QString message, QString title)
{
    return m_context.prompts.paymentAlertWithoutConfirm(std::move(message), std::move(title));
}

Task<> PaymentRecovery::tellInTheBackground(QString message, QString ticketId)
{
    // No staff stand at a kiosk while it checks, and its customer never reads what is for them.
    if (Pref::get(prefs::isSelfKiosk)) {
        m_context.events.tellMainTerminal(message, ticketId);
        co_return;
    }
    co_await tell(std::move(message), alertTitle);
}

} // namespace vanu
