// The roads whose money belongs to no ticket or to several: a voucher sale, a voucher claim and a
// customer's payment over their tickets, each under a row of the journal that survives a restart.
#include "data/down_sync_writer.h"
#include "model/ticket_status.h"
#include "payment/payment_fixture.h"
#include "services/customers/account_payment.h"
#include "services/customers/voucher_controller.h"

namespace vanu::test {
namespace {

using sandbox::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char customerId[] = "c-road";

class MoneyRoads : public PaymentFixture {
protected:
    MoneyRoads()
    {
        Pref::set(prefs::walletMerchant, "cafe-wallet");
        CustomerObject customer;
        customer.customerId = customerId;
        customer.name = "Ana Road";
        db.downSync().write(std::vector<CustomerObject>{customer});
        joinRoads();
    }

    void joinRoads()
    {
        vouchers.joinPayments(*payments, printing);
        accounts.emplace(db, *payments);
    }
    /// As after a power cut, with the roads joined again as at start-up.
    void restartWithRoads()
    {
        cancelAllWaits();
        start(dialogs);
        joinRoads();
        prompts.shown.clear();
        finish(payments->recoverInterruptedPayment());
    }

    [[nodiscard]] std::vector<PaymentRecordObject> sales()
    {
        std::vector<PaymentRecordObject> found = db.box<PaymentRecordObject>().all();
        std::erase_if(found, [](const auto& record) { return !record.recordId.startsWith("VA"); });
        return found;
    }
    [[nodiscard]] MoneyAttemptObject lastAttempt()
    {
        const std::vector<MoneyAttemptObject> all = db.box<MoneyAttemptObject>().all();
        return all.empty() ? MoneyAttemptObject{} : all.back();
    }
    /// The customer scans the wallet's code; the gateway's page pays by itself.
    template <typename T>
    T finishPaying(const QString& paymentName, Task<T> task)
    {
        if (paymentName == paymentNames::crypto
            && waitUntil([&] { return !dialogs.address.isEmpty(); }))
            finish(HttpClient::send({.url = dialogs.address}));
        return finish(std::move(task));
    }

    VoucherController vouchers{db, backOffice, prompts};
    std::optional<AccountPayment> accounts;
};

TEST_F(MoneyRoads, AVoucherIsSoldOnceByEveryRoad)
{
    struct Road {
        const char* name;
        const char* paymentName;
        const char* backEnd;
        /// The bank's transactions for it.
        std::size_t charges;
    };
    const Road roads[] = {
        {"cash", "Cash", cardBackEnd::tcpTerminal, 0},
        {"TCP card", "EFTPOS", cardBackEnd::tcpTerminal, 1},
        {"Windcave", "EFTPOS", cardBackEnd::windcave, 1},
        {"Smart Connect", "EFTPOS", cardBackEnd::smartConnect, 1},
        {"wallet", "CRYPTO", cardBackEnd::tcpTerminal, 1},
        {"gateway", "Razorpay", cardBackEnd::tcpTerminal, 1},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Pref::set(prefs::paymentType, road.backEnd);
        dialogs.address.clear();
        const std::size_t transactions = bank.transactions().size();
        const std::size_t made = shop.backOffice().count("vouchers");

        const SaleCharge charge =
            finishPaying(road.paymentName, vouchers.takeSale(customerId, 25, road.paymentName, {}));
        ASSERT_TRUE(charge.result.isTaken());
        ASSERT_TRUE(charge.sale);
        EXPECT_EQ(bank.transactions().size(), transactions + road.charges);
        const MoneyAttemptObject attempt = lastAttempt();
        EXPECT_EQ(attempt.road, moneyRoads::voucherSale);
        EXPECT_EQ(attempt.state, attemptStates::recorded);
        EXPECT_EQ(attempt.recordId, charge.sale->record.recordId);
        EXPECT_EQ(attempt.followUp, followUps::voucherOwed);

        const VoucherCreation creation = finish(vouchers.createVoucher(*charge.sale));
        ASSERT_EQ(creation.outcome, VoucherCreation::Outcome::Created);
        EXPECT_EQ(creation.reply->voucherId.voucherCode, charge.sale->code);
        EXPECT_EQ(shop.backOffice().count("vouchers"), made + 1) << "one voucher";
        EXPECT_EQ(lastAttempt().followUp, followUps::done);
        EXPECT_THAT(db.journal().openAttempts(), IsEmpty());
    }
    EXPECT_EQ(sales().size(), std::size(roads));
    for (const PaymentRecordObject& sale : sales())
        EXPECT_EQ(sale.amount, 25.0);
}

TEST_F(MoneyRoads, AVoucherThatWasNotMadeIsMadeAfterARestartWithoutChargingAgain)
{
    const SaleCharge charge = finish(vouchers.takeSale(customerId, 30, "EFTPOS", {}));
    ASSERT_TRUE(charge.sale);
    shop.backOffice().inject({.path = "vouchers/create"});
    EXPECT_NE(finish(vouchers.createVoucher(*charge.sale)).outcome,
              VoucherCreation::Outcome::Created);
    shop.backOffice().heal();
    EXPECT_EQ(shop.backOffice().count("vouchers"), 0u);

    // Staff put off the question once; the next start asks again.
    prompts.answers = {false};
    restartWithRoads();
    EXPECT_EQ(shop.backOffice().count("vouchers"), 0u);
    prompts.answers = {true};
    restartWithRoads();
    ASSERT_EQ(shop.backOffice().count("vouchers"), 1u);
    const Json made = shop.backOffice().find("vouchers", "payment_id",
                                             charge.sale->record.recordId.toStdString());
    EXPECT_EQ(made.value("voucher_code", std::string()), charge.sale->code.toStdString());
    EXPECT_EQ(made.value("value", 0.0), 30.0);
    EXPECT_EQ(bank.transactions().size(), 1u) << "charged once";
    EXPECT_EQ(sales().size(), 1u);

    prompts.answers = {true};
    restartWithRoads();
    EXPECT_THAT(prompts.shown, IsEmpty());
    EXPECT_EQ(shop.backOffice().count("vouchers"), 1u);
}

TEST_F(MoneyRoads, ASaleChargedAsTheTerminalStoppedIsStoredAndItsVoucherMade)
{
    bank.script({.outcome = Script::Approve, .held = true});
    auto sale = vouchers.takeSale(customerId, 12.5, "EFTPOS", {});
    awaitTransactions(1);
    EXPECT_EQ(lastAttempt().state, attemptStates::sent);
    bank.heal();
    prompts.answers = {true};
    restartWithRoads();

    ASSERT_EQ(sales().size(), 1u);
    EXPECT_EQ(sales().front().amount, 12.5);
    EXPECT_EQ(sales().front().customerId, customerId);
    const MoneyAttemptObject attempt = lastAttempt();
    EXPECT_EQ(attempt.state, attemptStates::recorded);
    EXPECT_EQ(attempt.recordId, sales().front().recordId);
    EXPECT_EQ(attempt.followUp, followUps::done);
    ASSERT_EQ(shop.backOffice().count("vouchers"), 1u);
    EXPECT_FALSE(
        shop.backOffice().find("vouchers", "payment_id", attempt.recordId->toStdString()).empty());
    EXPECT_EQ(bank.chargedCents(), 1250);
}

TEST_F(MoneyRoads, PayAllChargedAsTheTerminalStoppedIsSpreadAtTheNextStart)
{
    const QString older = ticketId;
    const QString newer = sendTicket({cartLine("Cake", 8.4)});
    std::vector<TicketsObject> later;
    for (const QString& id : {newer, older}) {
        TicketsObject ticket = storedTicket(id);
        ticket.ticketStatus = ticketStatuses::later;
        ticket.customerId = customerId;
        db.box<TicketsObject>().put(ticket);
        later.push_back(ticket);
    }
    bank.script({.outcome = Script::Approve, .held = true});
    auto paid = accounts->payAll(customerId, later, 50, "EFTPOS", {.honoursEftposSwitch = false});
    awaitTransactions(1);
    bank.heal();
    dialogs.queriesLastPayment = true;
    restartWithRoads();

    EXPECT_EQ(storedTicket(newer).ticketStatus, ticketStatuses::paid);
    EXPECT_EQ(storedTicket(older).ticketStatus, ticketStatuses::paid);
    EXPECT_EQ(db.payments().takenCents(newer), 840);
    EXPECT_EQ(db.payments().takenCents(older), 3240);
    EXPECT_EQ(db.customers().getCustomerById(customerId)->credit, 9.2);
    EXPECT_EQ(lastAttempt().state, attemptStates::recorded);
    EXPECT_EQ(bank.chargedCents(), 5000);
}

TEST_F(MoneyRoads, AClaimWithNoAnswerIsAskedAboutAtTheNextStart)
{
    const Voucher voucher{.voucherCode = "55555555501", .value = 10};
    shop.backOffice().put("vouchers", {{"id", 501},
                                       {"voucher_code", "55555555501"},
                                       {"value", 10},
                                       {"claimed", 0},
                                       {"cus_id", ""},
                                       {"updated_at", "2026-03-10T09:53:00.000000Z"},
                                       {"created_at", "2026-03-10T09:53:00.000000Z"}});
    // The claim takes effect, and the answer is lost.
    shop.backOffice().inject({.kind = Fault::Drop, .path = "vouchers/claim", .times = 1});
    EXPECT_FALSE(
        finish(vouchers.claimVoucher(voucher.voucherCode, 10, voucher, {}, ticketId)).claimed);
    EXPECT_EQ(lastAttempt().state, attemptStates::unknown);
    EXPECT_THAT(records(), IsEmpty());

    prompts.answers = {true};
    dialogs.queriesLastPayment = true;
    restartWithRoads();
    EXPECT_THAT(
        prompts.shown,
        testing::Contains(QString("Was $10.00 taken by voucher for ticket %1?").arg(ticketId)));
    EXPECT_THAT(records(), ElementsAre("VOUCHER 10.0"));
    EXPECT_EQ(lastAttempt().state, attemptStates::recorded);
}

TEST_F(MoneyRoads, AGatewayPageOpenAtAStopIsCheckedByItsOrderAfterTheRestart)
{
    bank.script({.held = true});
    auto payment = begin("Razorpay", "32.40");
    ASSERT_TRUE(waitUntil([&] { return dialogs.openDialogs == 1; }));
    const MoneyAttemptObject open = lastAttempt();
    EXPECT_EQ(open.state, attemptStates::sent);
    EXPECT_FALSE(open.reference.isEmpty()) << "stored as soon as it is known";
    EXPECT_NE(open.reference, ticketId);

    restartWithRoads();
    EXPECT_THAT(prompts.shown, IsEmpty()) << "not put to staff at once";
    EXPECT_EQ(lastAttempt().state, attemptStates::unknown);
    bank.heal();
    ASSERT_TRUE(waitUntil([&] {
        clock.advance(PaymentRecovery::lateCheckInterval);
        return !records().isEmpty();
    }));
    EXPECT_THAT(records(), ElementsAre("Razorpay 32.4"));
    EXPECT_EQ(lastAttempt().state, attemptStates::recorded);
}

} // namespace
} // namespace vanu::test
