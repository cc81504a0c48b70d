#include "kiosk/kiosk_fixture.h"
#include "model/money_attempt_object.h"
#include "model/payment_record_object.h"
#include "model/ticket_status.h"
#include "services/links/event_controller.h"
#include "services/payment/charge.h"
#include "services/payment/payment_prefs.h"
#include "services/payment/payment_recovery.h"
#include "services/payment/payment_texts.h"

namespace vanu::test {
namespace {

class KioskPayments : public KioskFixture {
protected:
    /// An orange juice in the cart, as far as the choice of payment.
    void orderJuice()
    {
        startTakeAway();
        chooseJuice();
    }

    void chooseJuice()
    {
        screen.tap("Cold Drinks");
        screen.tap("Orange Juice");
        screen.tap("Add To Order");
        screen.tap("View My Orders");
        // No kiosk coupon is for as little as this.
        screen.tap("Proceed to Pay");
        screen.tap("Confirm");
        EXPECT_TRUE(screen.shows("Would you like to add these suggested items ..?"));
        screen.tap("Skip");
        EXPECT_TRUE(screen.shows("Please Choose Your Payment Method."));
    }

    [[nodiscard]] static std::vector<TicketsObject> tickets()
    {
        return db().box<TicketsObject>().all();
    }

    [[nodiscard]] static std::vector<PaymentRecordObject> records()
    {
        return db().box<PaymentRecordObject>().all();
    }

    /// The card terminal answers nothing and nobody accepts the payment: the customer is sent to
    /// the counter and the order waits there.
    void payByACardThatStaysSilent()
    {
        shop.acquirer().script({.held = true});
        screen.tap("Pay by EFTPOS");
        ASSERT_TRUE(waitUntil([&] {
            clock.advance(5s);
            if (screen.offers("Decline"))
                screen.tap("Decline");
            return screen.has("Please take your order number to the counter.");
        }));
        std::ignore = takeCrashReports();
    }

    void expectTheOrderOnHold()
    {
        ASSERT_EQ(tickets().size(), 1U);
        EXPECT_EQ(tickets()[0].ticketStatus, ticketStatuses::hold);
        EXPECT_TRUE(records().empty());
        EXPECT_TRUE(shop.kitchenPrinter().jobs().empty());
    }

    /// The charged order, paid and in the kitchen.
    void expectTheNextStartToRecordIt()
    {
        restartAndRecoverTheCard();
        EXPECT_EQ(shop.acquirer().chargedCents(), 650);
        ASSERT_EQ(tickets().size(), 1U);
        EXPECT_EQ(tickets()[0].ticketStatus, ticketStatuses::paid);
        EXPECT_EQ(tickets()[0].paid, 6.5);
        ASSERT_EQ(records().size(), 1U);
        EXPECT_EQ(records()[0].ticketId, tickets()[0].ticketId);
        EXPECT_EQ(db().tickets().getTicketLines(tickets()[0].ticketId).size(), 1U);
        EXPECT_TRUE(runUntil([&] { return !shop.kitchenPrinter().jobs().empty(); }));
        EXPECT_THAT(shop.kitchenPrinter().jobs().back().text.toStdString(),
                    testing::HasSubstr("Orange Juice"));
    }
};

TEST_F(KioskPayments, AnApprovedCardPlacesAPaidOrder)
{
    orderJuice();
    screen.tap("Pay by EFTPOS");
    EXPECT_TRUE(screen.shows("Your Order Number is"));
    ASSERT_EQ(tickets().size(), 1U);
    EXPECT_EQ(tickets()[0].ticketStatus, ticketStatuses::paid);
    ASSERT_EQ(records().size(), 1U);
    EXPECT_EQ(records()[0].name, paymentNames::card);
    EXPECT_EQ(shop.acquirer().chargedCents(), 650);
    // The journal knew of the charge before the terminal did, and names its record.
    const auto attempts = db().box<MoneyAttemptObject>().all();
    ASSERT_EQ(attempts.size(), 1U);
    EXPECT_EQ(attempts[0].state, attemptStates::recorded);
    EXPECT_EQ(attempts[0].recordId, records()[0].recordId);
    EXPECT_EQ(attempts[0].ticketId, tickets()[0].ticketId);
    EXPECT_EQ(attempts[0].cents, 650);
    EXPECT_TRUE(runUntil([&] { return !shop.kitchenPrinter().jobs().empty(); }));
    EXPECT_THAT(shop.kitchenPrinter().jobs().back().text.toStdString(),
                testing::HasSubstr("Orange Juice"));
    // The thanks go back to the start by themselves, and the order goes with them.
    EXPECT_TRUE(screen.shows("BURGERS"));
}

TEST_F(KioskPayments, ADeclinedCardLeavesTheCart)
{
    orderJuice();
    shop.acquirer().script({sandbox::PaymentScript::Decline});
    screen.tap("Pay by EFTPOS");
    EXPECT_TRUE(screen.shows("Transaction declined"));
    screen.tap("OK");
    EXPECT_TRUE(screen.shows("Proceed to Pay"));
    // The order stored for the charge is withdrawn, and the kitchen never hears of it.
    ASSERT_EQ(tickets().size(), 1U);
    EXPECT_EQ(tickets()[0].ticketStatus, ticketStatuses::voided);
    EXPECT_TRUE(records().empty());
    EXPECT_TRUE(shop.kitchenPrinter().jobs().empty());
    ASSERT_EQ(db().box<MoneyAttemptObject>().all().size(), 1U);
    EXPECT_EQ(db().box<MoneyAttemptObject>().all()[0].state, attemptStates::refused);
}

TEST_F(KioskPayments, WithoutACardBackEndTheCardChoiceOnlySaysSo)
{
    orderJuice();
    Pref::set(prefs::paymentType, "CASH");
    screen.tap("Pay by EFTPOS");
    EXPECT_TRUE(screen.shows(paymentText::cardsNotTakenHere));
    screen.resize(1080, 1920);
    screen.picture("kiosk-cards-not-taken");
    screen.resize(810, 1440);
    screen.picture("kiosk-cards-not-taken-small");
    screen.tap("OK");
    EXPECT_TRUE(screen.shows("Proceed to Pay"));
    EXPECT_TRUE(tickets().empty());
    EXPECT_TRUE(records().empty());
    EXPECT_TRUE(db().box<MoneyAttemptObject>().all().empty());
}

TEST_F(KioskPayments, OnlyStaffAcceptAPaymentThatLostItsLink)
{
    orderJuice();
    shop.acquirer().script({sandbox::PaymentScript::DropLink});
    screen.tap("Pay by EFTPOS");
    ASSERT_TRUE(screen.offers("Accept Payment"));
    // Staff know the order by the number that its customer holds.
    ASSERT_EQ(tickets().size(), 1U);
    EXPECT_TRUE(screen.has("for kiosk order " + tickets()[0].shortId.value_or("?")))
        << screen.text().toStdString();
    screen.tap("Accept Payment");
    std::ignore = takeCrashReports();
    // The customer cannot answer for staff.
    EXPECT_TRUE(screen.shows("Enter your PIN"));
    screen.tapKeys(sandbox::cafe::managerPin);
    EXPECT_TRUE(screen.shows("Your Order Number is"));
    ASSERT_EQ(tickets().size(), 1U);
    EXPECT_EQ(tickets()[0].ticketStatus, ticketStatuses::paid);
}

TEST_F(KioskPayments, ARestartDuringTheChargeKeepsTheOrder)
{
    orderJuice();
    shop.acquirer().script({.held = true});
    screen.tap("Pay by EFTPOS");
    ASSERT_TRUE(waitUntil([&] { return !shop.acquirer().transactions().empty(); }));
    expectTheOrderOnHold();
    // The kiosk goes down, and the card is charged meanwhile.
    expectTheNextStartToRecordIt();
}

TEST_F(KioskPayments, AnOrderThatTheRecoveryFindsUnpaidIsWithdrawn)
{
    orderJuice();
    shop.acquirer().script({.outcome = sandbox::PaymentScript::Decline, .held = true});
    screen.tap("Pay by EFTPOS");
    ASSERT_TRUE(waitUntil([&] { return !shop.acquirer().transactions().empty(); }));
    // The kiosk goes down, and the card is declined meanwhile.
    start();
    shop.acquirer().heal();
    screen.tap("Ok");
    EXPECT_TRUE(runUntil([&] { return db().journal().openAttempts().empty(); }));
    std::ignore = takeCrashReports();
    ASSERT_EQ(tickets().size(), 1U);
    EXPECT_EQ(tickets()[0].ticketStatus, ticketStatuses::voided);
    EXPECT_TRUE(records().empty());
    EXPECT_TRUE(shop.kitchenPrinter().jobs().empty());
}

TEST_F(KioskPayments, AChargeThatStaffDeclinedSendsTheCustomerToTheCounterAndIsFoundThere)
{
    orderJuice();
    shop.acquirer().script({sandbox::PaymentScript::DropLink});
    screen.tap("Pay by EFTPOS");
    screen.tap("Decline");
    std::ignore = takeCrashReports();
    // Money may have moved: nobody reads that it failed, and the order waits on hold.
    EXPECT_TRUE(screen.shows("Please take your order number to the counter."));
    EXPECT_FALSE(screen.has("Payment Failed"));
    expectTheOrderOnHold();
    EXPECT_TRUE(screen.has("Your Order Number is\n" + tickets()[0].shortId.value()));
    screen.expectTargetsOf(64);
    for (const auto& [width, height] : {std::pair{810, 1440}, {1080, 1920}, {1920, 1080}}) {
        screen.resize(width, height);
        EXPECT_TRUE(screen.layoutFaults().isEmpty())
            << screen.layoutFaults().join('\n').toStdString();
        screen.picture(QString("kiosk-payment-at-counter-%1x%2").arg(width).arg(height));
    }

    // The kiosk's own check finds the charge, with no restart, and the order goes to the kitchen.
    clock.advance(PaymentRecovery::lateCheckInterval);
    EXPECT_TRUE(runUntil([&] { return tickets()[0].ticketStatus == ticketStatuses::paid; }));
    EXPECT_EQ(shop.acquirer().chargedCents(), 650);
    ASSERT_EQ(records().size(), 1U);
    EXPECT_TRUE(runUntil([&] { return !shop.kitchenPrinter().jobs().empty(); }));
    EXPECT_THAT(shop.kitchenPrinter().jobs().back().text.toStdString(),
                testing::HasSubstr("Orange Juice"));
    EXPECT_TRUE(db().journal().openAttempts().empty());
}

TEST_F(KioskPayments, WhatIsForStaffGoesToTheMainTerminalAndNeverToTheCustomer)
{
    orderJuice();
    QStringList forStaff;
    QObject::connect(&Registry::find<EventController>(), &EventController::emitted,
                     [&](const QString&, const Json& payload) {
                         if (const auto text = valueAs<QString>(member(payload, "staffNotice")))
                             forStaff << *text;
                     });
    payByACardThatStaysSilent();

    // The next customer cannot pay by card while that payment is open, and is told only so.
    clock.advance(31s);
    beginTakeAway();
    chooseJuice();
    screen.tap("Pay by EFTPOS");
    EXPECT_TRUE(screen.shows(paymentText::cardTerminalBusy));
    EXPECT_FALSE(screen.has("Check it first"));
    EXPECT_THAT(forStaff.join('\n').toStdString(), testing::HasSubstr("is still open"));
    for (const auto& [width, height] : {std::pair{810, 1440}, {1080, 1920}, {1920, 1080}}) {
        screen.resize(width, height);
        EXPECT_TRUE(screen.layoutFaults().isEmpty())
            << screen.layoutFaults().join('\n').toStdString();
        screen.picture(QString("kiosk-card-terminal-busy-%1x%2").arg(width).arg(height));
    }
    screen.tap("OK");

    // The card is charged at last: staff read that it is recorded, the customer not.
    forStaff.clear();
    shop.acquirer().heal();
    EXPECT_TRUE(waitUntil([&] {
        clock.advance(PaymentRecovery::lateCheckInterval);
        return !forStaff.isEmpty();
    }));
    EXPECT_THAT(forStaff.join('\n').toStdString(), testing::HasSubstr("It is now recorded"));
    EXPECT_FALSE(screen.has("It is now recorded"));
    EXPECT_EQ(tickets()[0].ticketStatus, ticketStatuses::paid);
}

TEST_F(KioskPayments, AChargeReportedOnceTheOrderIsWithdrawnLeavesItWithdrawnAndOverpaid)
{
    orderJuice();
    payByACardThatStaysSilent();
    // The window closes with no word from the card terminal: the order is withdrawn.
    ASSERT_TRUE(waitUntil([&] {
        clock.advance(PaymentRecovery::lateCheckInterval);
        return isKioskWithdrawal(tickets()[0]);
    }));

    // Then it tells of the charge. The customer left long ago: staff give the money back.
    shop.acquirer().heal();
    ASSERT_TRUE(waitUntil([&] {
        clock.advance(PaymentRecovery::lateCheckInterval);
        return !records().empty();
    }));
    // Whatever word comes of the order next, as a copy from the main terminal, reckons it again.
    db().payments().receiveRecordsOf(tickets()[0].ticketId);
    EXPECT_TRUE(isKioskWithdrawal(tickets()[0]));
    EXPECT_TRUE(isUnplacedKioskOrder(tickets()[0])) << "no kitchen display shows it";
    EXPECT_EQ(db().payments().overpaidCents(tickets()[0]), 650);
    EXPECT_EQ(db().box<OrderObject>().query().equal(&OrderObject::voidItem, 0).count(), 0U);
    EXPECT_TRUE(shop.kitchenPrinter().jobs().empty());
    EXPECT_TRUE(db().journal().openAttempts().empty());
}

TEST_F(KioskPayments, TheWalletRecordsItsPayment)
{
    orderJuice();
    screen.tap("Pay with crypto");
    EXPECT_TRUE(screen.shows("Your Order Number is"));
    ASSERT_EQ(tickets().size(), 1U);
    EXPECT_EQ(tickets()[0].ticketStatus, ticketStatuses::paid);
    EXPECT_EQ(tickets()[0].paid, 6.5);
    ASSERT_EQ(records().size(), 1U);
    EXPECT_EQ(records()[0].name, paymentNames::crypto);
}

TEST_F(KioskPayments, ARefusedTicketIsNeverCharged)
{
    shop.backOffice().setPreference("CAN_PROCESS_ZERO_ORDER", false);
    shop.backOffice().put("product", {{"id", 201}, {"sale_price", 0}});
    orderJuice();
    screen.tap("Pay by EFTPOS");
    EXPECT_TRUE(screen.shows("Sorry we cant process"));
    EXPECT_TRUE(tickets().empty());
    EXPECT_TRUE(shop.acquirer().transactions().empty());
}

} // namespace
} // namespace vanu::test
