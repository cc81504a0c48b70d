#include "services/payment/payment_taker.h"

#include "base/error_report.h"
#include "base/money.h"
#include "data/database_controller.h"
#include "model/payment_record_object.h"
#include "services/links/alert_notification.h"
#include "services/links/event_controller.h"
#include "services/payment/payment_prefs.h"
#include "services/payment/payment_prompts.h"
#include "services/payment/payment_texts.h"
#include "services/payment/payment_util.h"
#include "services/printing/print_controller.h"

#include <QScopeGuard>

namespace vanu {
namespace {

using Outcome = ChargeResult::Outcome;
using Message = ChargeResult::Message;

constexpr char displayTitle[] = "Alert....";

bool soundsDeclines()
{
    return Pref::get(prefs::alertOnDeclinedPayments);
}

/// The alerts of fast pay go out for Windcave alone.
Message detailsOnly(const ChargeOptions& options, Message message)
{
    return options.display == ChargeOptions::Display::PaymentDetails ? message : Message{};
}

bool isTerminalSetUp(const ChargeOptions& options)
{
    const auto isSet = [&](const TextPref& pref) {
        const QString part = Pref::get(pref, options.unsetAddress).trimmed();
        return !part.isEmpty() && (options.dialsUnsetAddress || part != options.unsetAddress);
    };
    return isSet(prefs::cardTerminalIp) && isSet(prefs::cardTerminalPort);
}

void beginAttempt(const Charge& charge, const char* backEnd, const QString& transactionId)
{
    if (charge.beforeCardDevice)
        charge.beforeCardDevice({backEnd, transactionId, charge.cashOut});
}

/// The first question after a request that got no answer names what it was for.
QString checkTheMachineFor(const Charge& charge)
{
    if (charge.purpose.isEmpty())
        return paymentText::checkTheMachine;
    return QString("%1\n%2 %3")
        .arg(paymentText::checkTheMachine, moneyText(charge.amount), charge.purpose);
}

ChargeResult resultOf(PaymentStatus status, const ChargeOptions& options)
{
    if (isApproval(status)) {
        return {
            .outcome = Outcome::Taken,
            .forStaff = {messageFor(status), paymentText::alertTitle, options.successClosesItself},
            .forCustomer = detailsOnly(options, {"Payment success", displayTitle}),
        };
    }
    // A settlement reply says nothing about this payment.
    const bool open = status == PaymentStatus::SETTLEMENT_OK;
    return {.outcome = open ? Outcome::Unknown : Outcome::Refused,
            .leftToRecovery = open,
            .forStaff = {messageFor(status), paymentText::alertTitle},
            .forCustomer = detailsOnly(options, {paymentText::failed, displayTitle}),
            .soundsAlert = soundsDeclines()};
}

ChargeResult resultOf(const HitReply& reply)
{
    const bool approved = reply.isApproved();
    const QString display = reply.displayText();
    return {
        .outcome = approved ? Outcome::Taken : Outcome::Refused,
        .cardSurcharge = approved ? PaymentIntegration::cardSurchargeOf(reply) : 0,
        .forStaff = {display, "Status..", true},
        .forCustomer = {approved ? "Payment successful" : paymentText::failed, displayTitle},
        .soundsAlert =
            display.contains("fail", Qt::CaseInsensitive) || (!approved && soundsDeclines()),
    };
}

} // namespace

PaymentTaker::PaymentTaker(const PaymentContext& context, PaymentIntegration& windcave)
    : m_context(context),
      m_windcave(windcave),
      m_smartConnect(context.paymentPrompts),
      m_gateway(context),
      m_wallet(context)
{}

Task<ChargeResult> PaymentTaker::take(Charge charge, ChargeOptions options)
{
    ++m_running;
    const auto ended = qScopeGuard([this] { --m_running; });
    if (charge.paymentName == paymentNames::card)
        co_return co_await takeByCard(charge, options);
    if (isOnline(charge.paymentName))
        co_return co_await takeOnline(charge);
    co_return ChargeResult{.outcome = Outcome::Taken};
}

Task<JournaledCharge>
PaymentTaker::takeJournaled(AttemptStart start, Charge charge, ChargeOptions options,
                            std::function<void(const MoneyAttemptObject&)> stored)
{
    const std::optional<QString> device = deviceFor(charge.paymentName, options);
    // Money that is handed over needs no row, unless something stays owed once it is recorded.
    if ((!device && start.followUp.isEmpty()) || start.cents <= 0)
        co_return JournaledCharge{.result = co_await take(std::move(charge), options)};

    // The row is stored before any device or service hears of the payment.
    PaymentJournal& journal = m_context.database.journal();
    start.backEnd = device.value_or(charge.paymentName);
    start.paymentName = charge.paymentName;
    // An online service is asked by the order or code that it gives.
    if (isOnline(start.backEnd))
        start.reference.clear();
    const MoneyAttemptObject row = journal.start(start);
    const QString id = row.attemptId;
    if (stored)
        stored(row);
    // A back end that files a ticket's payments under one reference may answer with an earlier one.
    charge.referenceWasUsed = charge.referenceWasUsed || row.earlierCards > 0;
    if (!usesCardDevice(charge.paymentName, options))
        journal.markSent(id);
    charge.beforeCardDevice =
        [&journal, id, also = std::move(charge.beforeCardDevice)](const CardAttempt& attempt) {
            journal.markSent(id, attempt.transactionId);
            if (also)
                also(attempt);
        };
    charge.onlineReference = [&journal, id](const QString& reference) {
        journal.markSent(id, reference);
    };
    ChargeResult result = co_await take(std::move(charge), options);
    if (result.isTaken())
        journal.markTaken(id, toCents(result.cardSurcharge));
    else if (result.outcome == Outcome::Unknown)
        journal.markUnknown(id, result.forStaff.text, result.reference);
    else
        journal.markRefused(id, result.forStaff.text);
    co_return JournaledCharge{.result = std::move(result), .attemptId = id};
}

Task<> PaymentTaker::announce(ChargeResult result, QString paymentName, ChargeOptions options)
{
    if (result.soundsAlert)
        m_context.sounds.errorAlert();
    tellCustomer(result.forCustomer, paymentName, options);
    if (const Message& message = result.forStaff; !message.text.isEmpty()) {
        co_await m_context.prompts.paymentAlertWithoutConfirm(message.text, message.title,
                                                              message.closesItself);
    }
}

bool PaymentTaker::usesCardDevice(const QString& paymentName, const ChargeOptions& options)
{
    if (paymentName != paymentNames::card)
        return false;
    const QString backEnd = Pref::get(prefs::paymentType);
    if (backEnd == cardBackEnd::tcpTerminal)
        return !options.honoursEftposSwitch || Pref::get(prefs::eftposEnable);
    return backEnd == cardBackEnd::windcave || backEnd == cardBackEnd::smartConnect;
}

std::optional<QString> PaymentTaker::deviceFor(const QString& paymentName,
                                               const ChargeOptions& options)
{
    if (usesCardDevice(paymentName, options))
        return Pref::get(prefs::paymentType);
    if (isOnline(paymentName))
        return paymentName;
    return std::nullopt;
}

bool PaymentTaker::isOnline(const QString& paymentName)
{
    return paymentName == paymentNames::crypto || paymentName == paymentNames::gateway;
}

Task<ChargeResult> PaymentTaker::takeByCard(Charge charge, ChargeOptions options)
{
    if (toCents(charge.amount) <= 0) {
        co_await m_context.prompts.showAlert(paymentText::zeroCard, paymentText::errorTitle);
        co_return ChargeResult{};
    }
    const QString backEnd = Pref::get(prefs::paymentType);
    const qint64 cashOut = toCents(charge.cashOut.value_or(0));
    charge.cashOut = cashOut > 0 && backEnd != cardBackEnd::smartConnect
                         ? std::optional(fromCents(cashOut))
                         : std::nullopt;

    ChargeResult result{.outcome = Outcome::Taken};
    bool exact = true;
    if (backEnd == cardBackEnd::smartConnect)
        result = co_await takeBySmartConnect(charge, options);
    else if (backEnd == cardBackEnd::windcave)
        result = co_await takeByWindcave(charge, options);
    else if (backEnd != cardBackEnd::tcpTerminal)
        exact = false;
    else if (usesCardDevice(charge.paymentName, options))
        result = co_await takeByTcpTerminal(charge, options);
    result.exact = exact;
    result.cashOut = charge.cashOut;
    co_return result;
}

Task<ChargeResult> PaymentTaker::takeByTcpTerminal(Charge charge, ChargeOptions options)
{
    if (!isTerminalSetUp(options)) {
        co_await m_context.prompts.showAlert(
            "Please Set up payment settings to continue with payment ", "Warning");
        emit paymentSettingsNeeded();
        co_return ChargeResult{};
    }
    const CardRequest request{
        .command = charge.cashOut ? CardCommand::PurchaseWithCashOut : CardCommand::Purchase,
        .transactionId = PaymentUtil::newTransactionId(),
        .amountCents = toCents(charge.amount),
        .cashOutCents = toCents(charge.cashOut.value_or(0)),
    };
    beginAttempt(charge, cardBackEnd::tcpTerminal, request.transactionId);
    const PaymentStatus status =
        co_await PaymentUtil::triggerPayment(m_context.paymentPrompts, request);
    if (status != PaymentStatus::NO_RESPONSE)
        co_return resultOf(status, options);
    warnOfOpenOutcome(options);
    co_return co_await askStaff(checkTheMachineFor(charge), paymentText::alertTitle);
}

Task<ChargeResult> PaymentTaker::takeByWindcave(Charge charge, ChargeOptions options)
{
    using enum PaymentReturn::Delivery;
    beginAttempt(charge, cardBackEnd::windcave, charge.reference);
    const auto [delivery, reply] = co_await m_windcave.paymentIntegration(
        {.amount = charge.amount, .cashOut = charge.cashOut, .reference = charge.reference});
    if (delivery == NotSent) {
        co_return ChargeResult{
            .outcome = Outcome::Refused,
            .forStaff = {messageFor(PaymentStatus::HOST_UNAVAILABLE), paymentText::alertTitle},
            .forCustomer = {paymentText::failed, displayTitle},
            .soundsAlert = soundsDeclines()};
    }
    const bool mayBeStale =
        reply && reply->isApproved() && delivery == Unconfirmed && charge.referenceWasUsed;
    if (reply && !mayBeStale)
        co_return resultOf(*reply);

    warnOfOpenOutcome(options);
    ChargeResult result = co_await askStaff(checkTheMachineFor(charge), paymentText::alertTitle);
    if (reply && result.isTaken())
        result.cardSurcharge = PaymentIntegration::cardSurchargeOf(*reply);
    co_return result;
}

Task<ChargeResult> PaymentTaker::takeBySmartConnect(Charge charge, ChargeOptions options)
{
    beginAttempt(charge, cardBackEnd::smartConnect, charge.reference);
    const std::optional<QString> answer =
        co_await m_smartConnect.initialiseTransaction(charge.amount);
    if (answer)
        runReportingErrors(
            [this] { m_context.printer.printSmartPosReceipt(m_smartConnect.receipt()); });

    if (answer == SmartConnectController::accepted) {
        const Message success{paymentText::successful, paymentText::alertTitle,
                              options.successClosesItself};
        co_return ChargeResult{.outcome = Outcome::Taken,
                               .forStaff = success,
                               .forCustomer = detailsOnly(options, success)};
    }
    const bool timedOut = answer == SmartConnectController::timedOut;
    if (answer && (!timedOut || !options.asksAfterCloudTimeout)) {
        co_return ChargeResult{.outcome = timedOut ? Outcome::Unknown : Outcome::Refused,
                               .leftToRecovery = true,
                               .forStaff = {*answer, paymentText::paymentAlertTitle},
                               .soundsAlert = options.soundsCloudRefusal && soundsDeclines()};
    }
    if (answer)
        warnOfOpenOutcome(options);
    co_return co_await askStaff(paymentText::acceptOrDecline, paymentText::paymentAlertTitle);
}

Task<ChargeResult> PaymentTaker::takeOnline(Charge charge)
{
    ChargeResult result{.exact = true};
    if (toCents(charge.amount) <= 0) {
        co_await m_context.prompts.showAlert(paymentText::cannotProcess, paymentText::errorTitle);
        co_return result;
    }
    const bool byGateway = charge.paymentName == paymentNames::gateway;
    const OnlineEnding ending =
        byGateway ? co_await m_gateway.initiatePayment(charge.amount, charge.reference,
                                                       charge.onlineReference)
                  : co_await m_wallet.initiatePayment(charge.amount, charge.onlineReference);
    if (ending.state == OnlineEnding::State::Paid) {
        result.outcome = Outcome::Taken;
        if (!byGateway)
            result.forStaff = {.text = "Payment Succesfull", .closesItself = true};
    } else if (ending.state == OnlineEnding::State::Open) {
        // The payment recovery keeps asking the service for a while, so nobody reads "failed".
        result.outcome = Outcome::Unknown;
        result.reference = ending.reference;
        result.forStaff = {notConfirmedText(charge.amount, charge.purpose),
                           paymentText::alertTitle};
        result.forCustomer = {paymentText::notConfirmedYet, displayTitle};
    }
    co_return result;
}

Task<ChargeResult> PaymentTaker::askStaff(QString question, QString title)
{
    if (co_await m_context.prompts.paymentAlert(question, title))
        co_return ChargeResult{.outcome = Outcome::Taken};
    co_return ChargeResult{.outcome = Outcome::Unknown, .leftToRecovery = true};
}

void PaymentTaker::warnOfOpenOutcome(const ChargeOptions& options)
{
    if (soundsDeclines())
        m_context.sounds.errorAlert();
    tellCustomer(
        detailsOnly(options, {paymentText::acceptOrDecline, paymentText::paymentAlertTitle}),
        paymentNames::card, options);
}

void PaymentTaker::tellCustomer(const Message& message, const QString& paymentName,
                                const ChargeOptions& options)
{
    if (message.text.isEmpty())
        return;
    if (options.display == ChargeOptions::Display::PaymentDetails)
        m_context.events.sendPaymentDetailsToCustomerDisplay(message.text, message.title,
                                                             paymentName);
    else
        m_context.events.sendAlertToCustomerDisplay(message.text);
}

} // namespace vanu
