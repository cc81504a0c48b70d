// The roads whose money belongs to no ticket or to several: a voucher sale, a voucher claim and a
// customer's payment over their tickets, each under a row of the journal that survives a restart.
#include "data/down_sync_writer.h"
#include "model/ticket_status.h"
#include "payment/payment_fixture.h"
#include "services/customers/account_payment.h"
#include "services/customers/voucher_controller.h"
#include "services/kiosk/kiosk_checkout.h"
#include "services/kitchen_display/kds_controller.h"
#include "services/shifts/report.h"
#include "store/pref_keys.h"

namespace vanu::test {
namespace {

using sandbox::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

// One customer id is shared by the voucher sales and the tickets on account. The tests read the
// credit back under it and look for the name "Ana Road" in the messages to staff, so it must match
// the customer the constructor stores.
constexpr char customerId[] = "c-road";

// Adds to the payment fixture a customer, the voucher controller and the account payment, and ties
// both to the payments object. The constructor body runs after the member initialisers, so
// vouchers already exists when joinRoads uses it. Tests that stop the terminal must go through
// restartWithRoads, because a bare start would leave the two roads joined to the payments of the
// earlier run.
class MoneyRoads : public PaymentFixture {
protected:
    MoneyRoads()
    {
        Pref::set(prefs::walletMerchant, "cafe-wallet");
        CustomerObject customer;
        customer.customerId = customerId;
        customer.name = "Ana Road";
        // The customer must be stored before a test runs: pay all reads the credit back through
        // getCustomerById, and dereferences what that returns.
        db.downSync().write(std::vector<CustomerObject>{customer});
        joinRoads();
    }

    // Called once from the constructor and again after every restart. Both roads hold on to the
    // payments object of the moment, so this has to follow whatever sets payments.
    void joinRoads()
    {
        vouchers.joinPayments(*payments, printing);
        // emplace destroys the AccountPayment of the previous run, if there is one, and builds
        // another on the current payments.
        accounts.emplace(db, *payments);
    }
    /// As after a power cut, with the roads joined again as at start-up.
    void restartWithRoads()
    {
        // The order matters. The waits of the old run are cancelled before a new one starts, the
        // roads are joined before recovery needs them, and the shown prompts are cleared just
        // before recovery, so a test sees what the restart asked and nothing older. The prepared
        // answers are left alone: a test sets them before calling this, since recovery runs to its
        // end in here.
        cancelAllWaits();
        start(dialogs);
        joinRoads();
        prompts.shown.clear();
        finish(payments->recoverInterruptedPayment());
    }

    /// The tickets owed on the account, newest first, as pay all lists them.
    [[nodiscard]] std::vector<TicketsObject> putOnAccount(std::initializer_list<QString> ticketIds)
    {
        // The vector keeps the order of the arguments and nothing here sorts it, so the caller
        // passes the newer ticket first. The copies returned carry the same status and customer as
        // the stored rows.
        std::vector<TicketsObject> owed;
        for (const QString& id : ticketIds) {
            TicketsObject ticket = storedTicket(id);
            ticket.ticketStatus = ticketStatuses::later;
            ticket.customerId = customerId;
            db.box<TicketsObject>().put(ticket);
            owed.push_back(ticket);
        }
        return owed;
    }

    // Picks out the payment records of voucher sales by the "VA" their ids start with. Records of
    // tickets sit in the same box and are dropped here, so a count of these is not disturbed by
    // other payments in the test.
    [[nodiscard]] std::vector<PaymentRecordObject> sales()
    {
        std::vector<PaymentRecordObject> found = db.box<PaymentRecordObject>().all();
        std::erase_if(found, [](const auto& record) { return !record.recordId.startsWith("VA"); });
        return found;
    }
    [[nodiscard]] MoneyAttemptObject lastAttempt()
    {
        // Takes the last row the box returns as the newest attempt. With no attempts it gives a
        // default one, so a test fails on its expectation instead of calling back() on an empty
        // vector, which is undefined.
        const std::vector<MoneyAttemptObject> all = db.box<MoneyAttemptObject>().all();
        return all.empty() ? MoneyAttemptObject{} : all.back();
    }
    /// The customer scans the wallet's code; the gateway's page pays by itself.
    template <typename T>
    T finishPaying(const QString& paymentName, Task<T> task)
    {
        // The address has to be empty when the payment begins, or the wait ends at once on the
        // code of an earlier payment. If no code appears in time the request is skipped, and the
        // task is finished as for any other method.
        if (paymentName == paymentNames::crypto
            && waitUntil([&] { return !dialogs.address.isEmpty(); }))
            finish(HttpClient::send({.url = dialogs.address}));
        return finish(std::move(task));
    }

    VoucherController vouchers{db, backOffice, prompts};
    // Optional so that it can be built in joinRoads rather than with the fixture, and built again
    // after a restart.
    std::optional<AccountPayment> accounts;
};

// Sells one voucher by each way of paying and checks the two halves apart: the money is recorded
// first with the voucher still owed, then createVoucher settles what is owed.
TEST_F(MoneyRoads, AVoucherIsSoldOnceByEveryRoad)
{
    struct Road {
        const char* name;
        const char* paymentName;
        const char* backEnd;
        /// The bank's transactions for it.
        std::size_t charges;
    };
    // The name is for the failure trace. The back end tells the three EFTPOS rows apart; cash
    // reaches no bank and so expects no transactions, while the other rows expect one each.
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
        // The rows share one set of dialogs, and an address left from an earlier row would be
        // taken for this row's wallet code.
        dialogs.address.clear();
        // The bank and the back office also keep their contents from row to row, so each row
        // measures from its own start. Cash goes from 0 to 0 transactions and 0 to 1 voucher, then
        // the TCP card from 0 to 1 and 1 to 2.
        const std::size_t transactions = bank.transactions().size();
        const std::size_t made = shop.backOffice().count("vouchers");

        const SaleCharge charge =
            finishPaying(road.paymentName, vouchers.takeSale(customerId, 25, road.paymentName, {}));
        // Assertions rather than expectations, because the lines below dereference the sale.
        ASSERT_TRUE(charge.result.isTaken());
        ASSERT_TRUE(charge.sale);
        EXPECT_EQ(bank.transactions().size(), transactions + road.charges);
        // The attempt is already recorded while its follow-up still says a voucher is owed. That
        // pair is what lets a later start know the money is in and the voucher is not.
        const MoneyAttemptObject attempt = lastAttempt();
        EXPECT_EQ(attempt.road, moneyRoads::voucherSale);
        EXPECT_EQ(attempt.state, attemptStates::recorded);
        EXPECT_EQ(attempt.recordId, charge.sale->record.recordId);
        EXPECT_EQ(attempt.followUp, followUps::voucherOwed);

        const VoucherCreation creation = finish(vouchers.createVoucher(*charge.sale));
        ASSERT_EQ(creation.outcome, VoucherCreation::Outcome::Created);
        // The code was settled when the money was taken, and the back office must answer with that
        // same code, not one of its own.
        EXPECT_EQ(creation.reply->voucherId.voucherCode, charge.sale->code);
        EXPECT_EQ(shop.backOffice().count("vouchers"), made + 1) << "one voucher";
        EXPECT_EQ(lastAttempt().followUp, followUps::done);
        EXPECT_THAT(db.journal().openAttempts(), IsEmpty());
    }
    // Six rows make six sales of 25, cash included, though the bank saw five transactions.
    EXPECT_EQ(sales().size(), std::size(roads));
    for (const PaymentRecordObject& sale : sales())
        EXPECT_EQ(sale.amount, 25.0);
}

// The money is taken but the back office fails to make the voucher. Three restarts follow: staff
// say no, staff say yes, and then nothing is left to ask.
TEST_F(MoneyRoads, AVoucherThatWasNotMadeIsMadeAfterARestartWithoutChargingAgain)
{
    const SaleCharge charge = finish(vouchers.takeSale(customerId, 30, "EFTPOS", {}));
    ASSERT_TRUE(charge.sale);
    shop.backOffice().inject({.path = "vouchers/create"});
    EXPECT_NE(finish(vouchers.createVoucher(*charge.sale)).outcome,
              VoucherCreation::Outcome::Created);
    shop.backOffice().heal();
    // Shows that the failed call left no voucher behind, so the one counted later can come from
    // nowhere but the restart.
    EXPECT_EQ(shop.backOffice().count("vouchers"), 0u);

    // Staff put off the question once; the next start asks again.
    prompts.answers = {false};
    restartWithRoads();
    EXPECT_EQ(shop.backOffice().count("vouchers"), 0u);
    prompts.answers = {true};
    restartWithRoads();
    ASSERT_EQ(shop.backOffice().count("vouchers"), 1u);
    // The voucher is looked up by the id of the payment's record. Its code and value must be those
    // of the sale, which shows they were kept through two restarts and not drawn afresh.
    const Json made = shop.backOffice().find("vouchers", "payment_id",
                                             charge.sale->record.recordId.toStdString());
    EXPECT_EQ(made.value("voucher_code", std::string()), charge.sale->code.toStdString());
    EXPECT_EQ(made.value("value", 0.0), 30.0);
    EXPECT_EQ(bank.transactions().size(), 1u) << "charged once";
    EXPECT_EQ(sales().size(), 1u);

    // A yes is ready in case something is still asked. No prompt and a count still at one show
    // that the follow-up was closed by the restart before.
    prompts.answers = {true};
    restartWithRoads();
    EXPECT_THAT(prompts.shown, IsEmpty());
    EXPECT_EQ(shop.backOffice().count("vouchers"), 1u);
}

// The terminal stops while the bank holds its answer, so neither the sale's record nor its voucher
// exists yet. One restart has to produce both from the attempt in the journal.
TEST_F(MoneyRoads, ASaleChargedAsTheTerminalStoppedIsStoredAndItsVoucherMade)
{
    bank.script({.outcome = Script::Approve, .held = true});
    // The task is kept but not finished. The restart cuts it off where it waits, as a power cut
    // would.
    auto sale = vouchers.takeSale(customerId, 12.5, "EFTPOS", {});
    awaitTransactions(1);
    // This is the state the next start finds: the charge was sent and its result is not known.
    EXPECT_EQ(lastAttempt().state, attemptStates::sent);
    bank.heal();
    prompts.answers = {true};
    restartWithRoads();

    // One sale, no more, and front() below relies on there being one. The amount and the customer
    // come from the journal's row, as the interrupted task wrote no record.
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
    // The 12.50 was charged once: 1250 cents, with no second charge from the recovery.
    EXPECT_EQ(bank.chargedCents(), 1250);
}

// One payment of 50.00 covers two tickets and leaves credit. The stop comes before any of it is
// spread, so the next start must know which tickets were meant as well as the amount.
TEST_F(MoneyRoads, PayAllChargedAsTheTerminalStoppedIsSpreadAtTheNextStart)
{
    const QString older = ticketId;
    const QString newer = sendTicket({cartLine("Cake", 8.4)});
    // The new ticket comes to 8.40 and the fixture's to 32.40, together 40.80, so a payment of
    // 50.00 pays both in full.
    const std::vector<TicketsObject> later = putOnAccount({newer, older});
    bank.script({.outcome = Script::Approve, .held = true});
    auto paid = accounts->payAll(customerId, later, 50, "EFTPOS", {.honoursEftposSwitch = false});
    awaitTransactions(1);
    bank.heal();
    dialogs.queriesLastPayment = true;
    restartWithRoads();

    EXPECT_EQ(storedTicket(newer).ticketStatus, ticketStatuses::paid);
    EXPECT_EQ(storedTicket(older).ticketStatus, ticketStatuses::paid);
    // Traced in cents: 5000 less 840 for the newer ticket leaves 4160, and less 3240 for the older
    // leaves 920, which becomes the customer's credit of 9.20.
    EXPECT_EQ(db.payments().takenCents(newer), 840);
    EXPECT_EQ(db.payments().takenCents(older), 3240);
    EXPECT_EQ(db.customers().getCustomerById(customerId)->credit, 9.2);
    EXPECT_EQ(lastAttempt().state, attemptStates::recorded);
    EXPECT_EQ(bank.chargedCents(), 5000);
}

// The back office takes the claim but its reply is dropped. The terminal cannot tell this from a
// claim that failed, so it must record nothing yet and leave the question for the next start.
TEST_F(MoneyRoads, AClaimWithNoAnswerIsAskedAboutAtTheNextStart)
{
    const Voucher voucher{.voucherCode = "55555555501", .value = 10};
    // The stored voucher matches the one passed to claimVoucher in code and value, and is
    // unclaimed, so the lost reply is the one thing that goes wrong.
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
    // Unknown, not declined: a decline would close the attempt although the voucher has been
    // spent.
    EXPECT_EQ(lastAttempt().state, attemptStates::unknown);
    EXPECT_THAT(records(), IsEmpty());

    prompts.answers = {true};
    dialogs.queriesLastPayment = true;
    restartWithRoads();
    EXPECT_THAT(
        prompts.shown,
        testing::Contains(QString("Was $10.00 taken by voucher for ticket %1?").arg(ticketId)));
    // Staff said yes, so the 10.00 is recorded against the ticket now, and the attempt moves from
    // unknown to recorded.
    EXPECT_THAT(records(), ElementsAre("VOUCHER 10.0"));
    EXPECT_EQ(lastAttempt().state, attemptStates::recorded);
}

// The terminal stops with the gateway's page open and unpaid. The order's reference, stored while
// the page is open, is what the later checks can ask the gateway about.
TEST_F(MoneyRoads, AGatewayPageOpenAtAStopIsCheckedByItsOrderAfterTheRestart)
{
    bank.script({.held = true});
    auto payment = begin("Razorpay", "32.40");
    // Waits for the page itself, so that the attempt read next is the one that opened it.
    ASSERT_TRUE(waitUntil([&] { return dialogs.openDialogs == 1; }));
    const MoneyAttemptObject open = lastAttempt();
    EXPECT_EQ(open.state, attemptStates::sent);
    EXPECT_FALSE(open.reference.isEmpty()) << "stored as soon as it is known";
    // The reference belongs to the gateway's order. The ticket's id in its place would not find
    // that order.
    EXPECT_NE(open.reference, ticketId);

    // The bank is still held during this restart, unlike in the card cases above, so the recovery
    // cannot learn the outcome and has to leave the attempt unknown.
    restartWithRoads();
    EXPECT_THAT(prompts.shown, IsEmpty()) << "not put to staff at once";
    EXPECT_EQ(lastAttempt().state, attemptStates::unknown);
    bank.heal();
    // Every poll moves the test clock on by one check interval, so the background checks come due
    // without real waiting.
    ASSERT_TRUE(waitUntil([&] {
        clock.advance(PaymentRecovery::lateCheckInterval);
        return !records().isEmpty();
    }));
    EXPECT_THAT(records(), ElementsAre("Razorpay 32.4"));
    EXPECT_EQ(lastAttempt().state, attemptStates::recorded);
}

// Money that came late, by a customer's phone or with a card surcharge, and the kiosk's orders
// that were never paid: one case for each way it went astray, with the sound result.
class LateMoney : public MoneyRoads,
                  public testing::WithParamInterface<std::pair<const char*, void (*)(LateMoney&)>> {
public:
    /// Coroutines of it need it to outlive them.
    [[nodiscard]] KioskCheckout kiosk() { return {db, payments->taker(), events, printing}; }
    /// Comes to 32.40, as the fixture's ticket does.
    [[nodiscard]] KioskDraft kioskDraft()
    {
        // Two burgers at 12.00 and a cake at 8.40 make 24.00 + 8.40 = 32.40, which must agree with
        // total and toPay below if the lines change.
        return {.ticket = KioskCheckout::draftOf({cartLine("Burger", 12, 2), cartLine("Cake", 8.4)},
                                                 "kiosk_takeout", {}, {}, 0, {}),
                .total = 32.4,
                .toPay = 32.4};
    }
    // Returns kiosk orders in any status, held and voided ones too, because the cases below follow
    // an order through those states.
    [[nodiscard]] std::vector<TicketsObject> kioskTickets()
    {
        std::vector<TicketsObject> found = db.box<TicketsObject>().all();
        std::erase_if(found, [](const auto& ticket) {
            return !ticket.ticketId.startsWith(kioskTicketPrefix);
        });
        return found;
    }
    // Builds a fresh kitchen display and loads it from the database on every call, so it counts
    // what is stored as ready for the kitchen and not what a running display happened to hear.
    [[nodiscard]] std::size_t kioskOrdersInTheKitchen()
    {
        KdsController kitchen(db, sounds);
        kitchen.loadData();
        return std::ranges::count_if(kitchen.pendingTickets(), [](const KdsTicket& held) {
            return held.ticketId().startsWith(kioskTicketPrefix);
        });
    }
    /// Whether the other terminals are sent the ticket, once its second has passed.
    [[nodiscard]] bool relayed(const QString& ticketId)
    {
        // Calling this moves the clock on two seconds, which matters to a caller that is also
        // counting time towards a timeout.
        clock.advance(2s);
        const std::vector<SyncEnsure> rows = db.sideStore().getUnSyncedModels({"127.0.0.9"});
        return std::ranges::any_of(rows, [&](const SyncEnsure& row) {
            return row.type == relayTypes::ticket && row.typeId == ticketId;
        });
    }
    // The span runs from one day before now to one day after, 86,400,000 ms each way, so a case
    // that crosses midnight still finds its tickets.
    [[nodiscard]] ReportTotals today()
    {
        const qint64 now = Clock::nowMs();
        constexpr qint64 day = 24LL * 3600 * 1000;
        return Report(db).getRecords(
            {QDateTime::fromMSecsSinceEpoch(now - day), QDateTime::fromMSecsSinceEpoch(now + day)},
            std::nullopt);
    }
    /// The late checks run, as after a start.
    void startChecks() { finish(payments->recoverInterruptedPayment()); }
    /// Until the background checks have seen to it.
    [[nodiscard]] bool checkUntil(const std::function<bool()>& done)
    {
        // The clock gains one interval per poll, so the time that passes depends on how many polls
        // it takes. A case that needs a certain moment inside the window must check it before
        // calling this.
        return waitUntil([&] {
            clock.advance(PaymentRecovery::lateCheckInterval);
            return done();
        });
    }
    /// The customer opens the page or scans the code, and pays once the bank heals.
    void customerStartsPaying()
    {
        // A failed assertion here returns from this helper alone. The test is marked as failed,
        // but the calling case goes on.
        ASSERT_TRUE(waitUntil([&] { return !dialogs.address.isEmpty(); }));
        finish(HttpClient::send({.url = dialogs.address}));
    }
    // Looks for part of a text among all the prompts shown since the list was last cleared, so a
    // case that expects a message again has to clear the list first.
    [[nodiscard]] bool told(const QString& part) const
    {
        return std::ranges::any_of(prompts.shown,
                                   [&](const QString& text) { return text.contains(part); });
    }

    // Tries a kiosk card payment with no usable card back end, three ways: a payment type that
    // takes no cards, an address and port of "1", and no address at all. None may reach the bank
    // or leave a record.
    void kioskCardWithoutABackEnd()
    {
        Pref::set(prefs::paymentType, "CASH");
        EXPECT_FALSE(KioskCheckout::takesCards());
        EXPECT_FALSE(finish(kiosk().place(kioskDraft(), KioskPayment::Card)).ticket);
        EXPECT_THAT(kioskTickets(), IsEmpty());
        EXPECT_THAT(prompts.shown, ElementsAre(paymentText::cardsNotTakenHere));

        // A TCP terminal whose address reads as never set is not dialled.
        Pref::setAll({{prefs::paymentType, cardBackEnd::tcpTerminal},
                      {prefs::cardTerminalIp, "1"},
                      {prefs::cardTerminalPort, "1"}});
        EXPECT_FALSE(finish(kiosk().place(kioskDraft(), KioskPayment::Card)).ticket);
        // Removing the keys tests the absent setting as well, which must be refused just like the
        // placeholder value.
        Pref::removePref(prefs::cardTerminalIp.key);
        Pref::removePref(prefs::cardTerminalPort.key);
        EXPECT_FALSE(finish(kiosk().place(kioskDraft(), KioskPayment::Card)).ticket);
        EXPECT_THAT(bank.transactions(), IsEmpty());
        EXPECT_THAT(db.box<PaymentRecordObject>().all(), IsEmpty());
        // The refused orders must not turn up as voids in the day's report either.
        EXPECT_EQ(today().allVoidCount, 0);
    }

    // A closed code may still be paid by the phone that scanned it. The case goes through this at
    // the till, then at the kiosk with a second order that is placed and abandoned in the
    // meantime.
    void aCodeClosedWhileThePhonePays()
    {
        // There is no restart in this case, so the background checks have to be started by hand
        // for late money to be found.
        startChecks();
        // At the till: staff close the code as the customer pays it.
        bank.script({.held = true});
        auto payment = begin(paymentNames::crypto, "32.40");
        customerStartsPaying();
        dialogs.close();
        finish(std::move(payment));
        EXPECT_THAT(records(), IsEmpty());
        EXPECT_EQ(lastAttempt().state, attemptStates::unknown);
        bank.heal();
        ASSERT_TRUE(checkUntil([&] { return !records().isEmpty(); }));
        EXPECT_THAT(records(), ElementsAre("CRYPTO 32.4"));
        EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid);

        // At the kiosk: the customer closes it, and another customer pays by code meanwhile.
        Pref::set(prefs::newOrderOnKioskNotification, true);
        // Counts the new order events. The order is placed late by a background check, and must be
        // announced once, not also when it was put on hold.
        int newOrders = 0;
        QObject::connect(&events, &EventController::emitted,
                         [&](const QString&, const Json& payload) {
                             newOrders += payload == "NEW_ORDER" ? 1 : 0;
                         });
        // The till's code is still in the dialogs; without this the customer would scan the old
        // one.
        dialogs.address.clear();
        bank.script({.held = true});
        KioskCheckout checkout = kiosk();
        auto placing = checkout.place(kioskDraft(), KioskPayment::Wallet);
        customerStartsPaying();
        dialogs.close();
        EXPECT_TRUE(finish(std::move(placing)).awaited);
        ASSERT_EQ(kioskTickets().size(), 1U);
        const QString paidLate = kioskTickets().front().ticketId;
        EXPECT_EQ(kioskTickets().front().ticketStatus, ticketStatuses::hold);
        dialogs.address.clear();
        // The same checkout takes another order while the first one's money is awaited, so an
        // unsettled payment must not block the kiosk.
        auto abandoned = checkout.place(kioskDraft(), KioskPayment::Wallet);
        ASSERT_TRUE(waitUntil([&] { return !dialogs.address.isEmpty(); })) << "not held up";
        dialogs.close();
        EXPECT_TRUE(finish(std::move(abandoned)).awaited);
        // Two orders are on hold here, and the kitchen sees neither until its money is in.
        EXPECT_EQ(kioskOrdersInTheKitchen(), 0U);

        bank.heal();
        ASSERT_TRUE(checkUntil(
            [&] { return storedTicket(paidLate).ticketStatus == ticketStatuses::paid; }));
        // The held order itself is paid, with 3240 cents on it; no second ticket is made for the
        // late money.
        EXPECT_EQ(db.payments().takenCents(paidLate), 3240);
        EXPECT_EQ(kioskOrdersInTheKitchen(), 1U);
        EXPECT_EQ(newOrders, 1) << "the main terminal hears of the late order";
        EXPECT_TRUE(relayed(paidLate));
        // The code nobody paid is withdrawn once its time is up, and asks nobody.
        clock.advance(PaymentRecovery::lateWindow);
        ASSERT_TRUE(checkUntil([&] { return db.journal().awaitedOnline().empty(); }));
        EXPECT_EQ(dialogs.lastPaymentQuestions, 0);
        // The abandoned order ends as voided, while the paid one keeps its state though its own
        // window has passed too.
        for (const TicketsObject& order : kioskTickets()) {
            if (order.ticketId != paidLate)
                EXPECT_EQ(order.ticketStatus, ticketStatuses::voided);
        }
        // The till's ticket and one kiosk order were paid, 6480 cents in all. The abandoned code
        // brought in nothing.
        EXPECT_EQ(bank.chargedCents(), 2 * 3240);
    }

    // Staff answer that the online payment did not happen and take cash, and then the phone pays
    // after all. Both sums must be on the ticket, and staff must be told it is overpaid.
    void aStaffNoThenCashThenThePhonePays()
    {
        startChecks();
        bank.script({.held = true});
        auto payment = begin(paymentNames::gateway, "32.40");
        customerStartsPaying();
        clock.advance(60s);
        finish(std::move(payment));
        ASSERT_EQ(lastAttempt().state, attemptStates::unknown);
        prompts.answers = {false};
        // Taking the next payment first raises the question about the unknown one. The no prepared
        // above closes that attempt as declined and lets the cash go through.
        EXPECT_TRUE(pay("Cash", "32.40").next);
        EXPECT_TRUE(
            told(QString("Was $32.40 paid online with Razorpay for ticket %1?").arg(ticketId)));
        EXPECT_THAT(records(), ElementsAre("Cash 32.4"));
        EXPECT_EQ(lastAttempt().state, attemptStates::declined);

        bank.heal();
        clock.advance(1min);
        ASSERT_TRUE(checkUntil([&] { return records().size() == 2; }));
        EXPECT_THAT(records(), ElementsAre("Cash 32.4", "Razorpay 32.4"));
        // A no from staff is not final for an online payment: the attempt goes from declined to
        // recorded once the gateway reports the money.
        EXPECT_EQ(lastAttempt().state, attemptStates::recorded);
        // 32.40 in cash and 32.40 online make 6480 cents on a ticket of 3240, so 3240 is over.
        EXPECT_EQ(db.payments().overpaidCents(ticket()), 3240);
        EXPECT_TRUE(told("Overpaid by $32.40"));
    }

    // The bank adds 0.50 to each of three card payments. What the customer paid must match the
    // bank, while the surcharge must not turn into voucher value or credit, nor leave a ticket
    // overpaid.
    void aSurchargedCardOnEveryRoad()
    {
        Pref::setAll({{prefs::paymentType, cardBackEnd::windcave}, {prefs::surchargeEnable, true}});
        // A voucher sold, or an amount paid: the record holds the surcharge, the voucher not.
        bank.script({.surchargeCents = 50});
        const SaleCharge sale = finish(vouchers.takeSale(customerId, 25, "EFTPOS", {}));
        ASSERT_TRUE(sale.sale);
        // The bank took 25.00 + 0.50, so the sale's record says 25.50, while the voucher made
        // below is still worth 25.00.
        EXPECT_EQ(sales().front().amount, 25.5);
        ASSERT_EQ(finish(vouchers.createVoucher(*sale.sale)).outcome,
                  VoucherCreation::Outcome::Created);
        EXPECT_EQ(shop.backOffice()
                      .find("vouchers", "payment_id", sale.sale->record.recordId.toStdString())
                      .value("value", 0.0),
                  25.0);

        // A kiosk order: paid, and its total is what the bank took.
        bank.script({.surchargeCents = 50});
        const std::optional<TicketsObject> placed =
            finish(kiosk().place(kioskDraft(), KioskPayment::Card)).ticket;
        ASSERT_TRUE(placed);
        EXPECT_EQ(db.payments().takenCents(placed->ticketId), 3290);
        // The order's own total rises from 3240 to 3290 with the surcharge. Were it left at 3240,
        // the 3290 taken would look like 0.50 too much.
        EXPECT_EQ(toCents(ticketTotal(placed->subtotal, adjustmentsOf(*placed))), 3290);
        EXPECT_EQ(placed->ticketStatus, ticketStatuses::paid);

        // Pay all: the first ticket paid holds the surcharge, and no credit comes of it.
        const QString older = ticketId;
        const QString newer = sendTicket({cartLine("Cake", 8.4)});
        const std::vector<TicketsObject> later = putOnAccount({newer, older});
        bank.script({.surchargeCents = 50});
        ASSERT_TRUE(finish(accounts->payAll(customerId, later, 50, "EFTPOS", {})).recorded);
        // In cents, 5050 was taken: the newer ticket gets 840 + 50 = 890, the older 3240, and the
        // remaining 920 is credit. The credit is the same as without a surcharge.
        EXPECT_EQ(db.payments().takenCents(newer), 890);
        EXPECT_EQ(
            toCents(ticketTotal(storedTicket(newer).subtotal, adjustmentsOf(storedTicket(newer)))),
            890);
        EXPECT_EQ(db.payments().takenCents(older), 3240);
        EXPECT_EQ(db.customers().getCustomerById(customerId)->credit, 9.2);
        EXPECT_EQ(bank.chargedCents(), 2550 + 3290 + 5050);
    }

    // The gateway's page times out before the customer's payment goes through. The caller got no
    // sale and will not call createVoucher, so the background checks must both record the money
    // and make the voucher.
    void aVoucherSalePaidAfterItsPageTimedOut()
    {
        startChecks();
        bank.script({.held = true});
        auto sale = vouchers.takeSale(customerId, 25, paymentNames::gateway, {});
        customerStartsPaying();
        clock.advance(60s);
        EXPECT_FALSE(finish(std::move(sale)).sale);
        bank.heal();
        // The message names the customer, as a voucher sale has no ticket to point staff to.
        ASSERT_TRUE(checkUntil([&] { return told("for a voucher for Ana Road"); }));
        EXPECT_EQ(shop.backOffice().count("vouchers"), 1U);
        ASSERT_EQ(sales().size(), 1U);
        EXPECT_EQ(sales().front().amount, 25.0);
        // The voucher carries the id of the late payment's record, which ties the two together as
        // in an ordinary sale.
        EXPECT_FALSE(shop.backOffice()
                         .find("vouchers", "payment_id", sales().front().recordId.toStdString())
                         .empty());
        EXPECT_EQ(lastAttempt().followUp, followUps::done);
        EXPECT_FALSE(told("no voucher was made")) << "made without a question";
    }

    // A refund whose reply cannot be read is settled after a restart. Recovery has to treat it as
    // money going out: described as a refund to staff, and recorded with a minus sign.
    void aWindcaveRefundRecoveredAfterARestart()
    {
        Pref::set(prefs::paymentType, cardBackEnd::windcave);
        payByCard();
        bank.script({Script::Garble});
        prompts.answers = {true};
        dialogs.refundMethod = "EFTPOS";
        auto refund = payments->refund({.ticketId = ticketId, .amount = 5});
        // The card payment is the first transaction and the refund the second, so waiting for two
        // makes sure that the refund has reached the bank.
        awaitTransactions(2);
        // Six minutes on the test clock bring the refund to an end without a result, which leaves
        // its attempt open for the restart.
        clock.advance(6min);
        EXPECT_FALSE(finish(std::move(refund)));

        bank.heal();
        // A natural "No" to any question would close it as refused.
        prompts.answers.clear();
        restartWithRoads();
        EXPECT_THAT(dialogs.queriedPayments, ElementsAre("$5.00 refunded on ticket " + ticketId));
        EXPECT_FALSE(told("The last card payment was approved"));
        EXPECT_TRUE(told("The refund of $5.00 on ticket " + ticketId));
        // The recovered refund is stored beside the payment as -5.0, leaving 27.40 taken on the
        // ticket.
        EXPECT_THAT(records(), ElementsAre("EFTPOS 32.4", "EFTPOS -5.0"));
        EXPECT_TRUE(db.journal().openAttempts().empty());
    }

    /// The customer's part of the outcome, as the display shows it.
    [[nodiscard]] bool displayed(const QString& part) const
    {
        // Searches what the customer was shown, where told searches what staff were shown; the two
        // can differ in wording for the same outcome.
        return std::ranges::any_of(display,
                                   [&](const QString& text) { return text.contains(part); });
    }

    // An order with a payment begun can still be paid, so this report must not be read as a
    // decline. The attempt stays unknown and awaited, and neither staff nor customer may read that
    // it failed.
    void aGatewayOrderReportedAttempted()
    {
        startChecks();
        // The gateway says "attempted" as soon as a payment of the order has begun.
        bank.script({Script::Decline});
        EXPECT_FALSE(pay(paymentNames::gateway, "32.40").recorded);
        EXPECT_EQ(lastAttempt().state, attemptStates::unknown);
        EXPECT_TRUE(PaymentJournal::isAwaitedOnline(lastAttempt()));
        EXPECT_TRUE(told(notConfirmedText(32.4, "for ticket " + ticketId)));
        EXPECT_TRUE(displayed(paymentText::notConfirmedYet));
        // The first letter is left out so that both "Failed" and "failed" are caught.
        EXPECT_FALSE(told("ailed"));
        EXPECT_FALSE(displayed("ailed"));
        EXPECT_THAT(records(), IsEmpty());
    }

    // As with the gateway's page, a wallet code that runs out says nothing about the phone that
    // scanned it, so the outcome is told as not confirmed and the later payment is recorded.
    void aWalletCodeThatTimedOut()
    {
        startChecks();
        bank.script({.held = true});
        auto payment = begin(paymentNames::crypto, "32.40");
        customerStartsPaying();
        // Long enough for the wait on the code to end while the bank still holds the payment.
        clock.advance(153s);
        EXPECT_FALSE(finish(std::move(payment)).recorded);
        EXPECT_EQ(lastAttempt().state, attemptStates::unknown);
        EXPECT_TRUE(told(notConfirmedText(32.4, "for ticket " + ticketId)));
        EXPECT_TRUE(displayed(paymentText::notConfirmedYet));
        EXPECT_FALSE(told("Payment Failed"));
        // The phone pays a moment later, and the money is recorded.
        bank.heal();
        ASSERT_TRUE(checkUntil([&] { return !records().isEmpty(); }));
        EXPECT_THAT(records(), ElementsAre("CRYPTO 32.4"));
    }

    /// Each unknown card outcome at the kiosk leaves the order on hold for the background checks.
    [[nodiscard]] TicketsObject kioskCardLeftUnknown(const QString& backEnd, Script script)
    {
        Pref::set(prefs::paymentType, backEnd);
        const std::size_t before = kioskTickets().size();
        bank.script(script);
        prompts.answers = {false};
        const KioskPlacing placing = finish(kiosk().place(kioskDraft(), KioskPayment::Card));
        std::ignore = takeCrashReports();
        // Expectations are used throughout this helper because it returns a ticket: the fatal
        // assertions of GoogleTest need a function that returns void.
        EXPECT_TRUE(placing.awaited);
        EXPECT_FALSE(told("ailed"));
        EXPECT_EQ(kioskTickets().size(), before + 1);
        // The newest order is taken to be the last in the list, and the count just above confirms
        // that one was added.
        const TicketsObject held = kioskTickets().back();
        EXPECT_EQ(held.ticketStatus, ticketStatuses::hold);
        // The customer is given the number of the held order although it is not paid. Testing the
        // optional first keeps a missing ticket a plain failure.
        EXPECT_TRUE(placing.ticket && placing.ticket->shortId == held.shortId);
        return held;
    }

    // Covers two endings for a card payment that returned no clear answer: the charge is found and
    // the order goes ahead, or nothing is found within the window and the order is withdrawn.
    void aKioskCardOfUnknownOutcome()
    {
        startChecks();
        Pref::set(prefs::newOrderOnKioskNotification, true);
        // The link drops as the card is charged, and the PIN that would accept it is declined.
        for (const char* backEnd : {cardBackEnd::tcpTerminal, cardBackEnd::smartConnect}) {
            SCOPED_TRACE(backEnd);
            const TicketsObject held = kioskCardLeftUnknown(backEnd, {Script::DropLink});
            ASSERT_TRUE(checkUntil(
                [&] { return storedTicket(held.ticketId).ticketStatus == ticketStatuses::paid; }));
            EXPECT_EQ(db.payments().takenCents(held.ticketId), 3240);
            // Staff refused to vouch for the charge, so the checks found it by themselves; staff
            // are still told which order it belonged to.
            EXPECT_TRUE(told("was charged to the card for kiosk order " + held.shortId.value()));
            EXPECT_TRUE(relayed(held.ticketId));
        }
        EXPECT_EQ(kioskOrdersInTheKitchen(), 2U);

        // A settlement reply says nothing of the card: once the window closes with no word, the
        // order is withdrawn and staff are told, once.
        prompts.shown.clear();
        Pref::set(prefs::paymentType, cardBackEnd::tcpTerminal);
        const TicketsObject settled =
            kioskCardLeftUnknown(cardBackEnd::tcpTerminal, {Script::Settle});
        // Stops one check interval short of the window's end, to show that the order is not
        // withdrawn early. The polls that follow carry the clock over the limit.
        clock.advance(PaymentRecovery::lateWindow - PaymentRecovery::lateCheckInterval);
        EXPECT_EQ(storedTicket(settled.ticketId).ticketStatus, ticketStatuses::hold);
        const QString withdrawn =
            QString("No card payment of $32.40 for kiosk order %1 was found within half an hour")
                .arg(settled.shortId.value());
        ASSERT_TRUE(checkUntil([&] { return told(withdrawn); }));
        EXPECT_EQ(storedTicket(settled.ticketId).ticketStatus, ticketStatuses::voided);
        // Three more checks run after the withdrawal, and the message must not be repeated by any
        // of them.
        clock.advance(3 * PaymentRecovery::lateCheckInterval);
        EXPECT_EQ(std::ranges::count_if(
                      prompts.shown, [&](const QString& text) { return text.contains(withdrawn); }),
                  1);
        EXPECT_EQ(kioskOrdersInTheKitchen(), 2U);
        // Only the two dropped links charged the card, 6480 cents in all; the settlement added
        // nothing.
        EXPECT_EQ(bank.chargedCents(), 2 * 3240);
    }

    // The kiosk gives up waiting on the card, the customer pays cash at the counter, and then the
    // card turns out to have been charged. The late money must go on the ticket without placing
    // the order anew.
    void aKioskOrderPaidAtTheCounterAndThenByTheCard()
    {
        startChecks();
        Pref::set(prefs::paymentType, cardBackEnd::tcpTerminal);
        bank.script({.held = true});
        KioskCheckout checkout = kiosk();
        auto placing = checkout.place(kioskDraft(), KioskPayment::Card);
        awaitTransactions(1);
        prompts.answers = {false};
        clock.advance(10min);
        std::ignore = takeCrashReports();
        ASSERT_TRUE(finish(std::move(placing)).awaited);
        prompts.shown.clear();
        const TicketsObject held = kioskTickets().back();
        // Once the kiosk stops waiting, the held order is sent to the other terminals so it can be
        // paid there. While a card payment is still running it is not, as the declined case below
        // checks.
        EXPECT_TRUE(relayed(held.ticketId)) << "the counter hears of it";

        // The customer pays cash at the counter, whose copies come back by the relay.
        PaymentRecordObject cash = PaymentAccess::newRecord(paymentNames::cash, 32.4);
        // A terminal number of its own marks the record as made elsewhere, as a relayed copy would
        // be.
        cash.terminalId = 99;
        cash.ticketId = held.ticketId;
        db.relay().receive(relayTypes::paymentRecord, toJson(cash));
        TicketsObject paid = storedTicket(held.ticketId);
        paid.ticketStatus = ticketStatuses::paid;
        paid.paid = 32.4;
        // Makes the counter's copy a second newer than the stored one, as a later edit would be.
        paid.updateAt += 1000;
        db.relay().receive(relayTypes::ticket, toJson(paid));
        ASSERT_EQ(db.payments().takenCents(held.ticketId), 3240) << "the cash alone";
        Pref::set(prefs::newOrderOnKioskNotification, true);
        // Counting starts after the cash payment, so whatever it counts would come from the late
        // card money.
        int placedAgain = 0;
        QObject::connect(&events, &EventController::emitted,
                         [&](const QString&, const Json& payload) {
                             placedAgain += payload == "NEW_ORDER" ? 1 : 0;
                         });

        // The card turns out charged after all: recorded and overpaid, never a second order.
        bank.heal();
        ASSERT_TRUE(checkUntil([&] { return db.journal().openAttempts().empty(); }));
        EXPECT_EQ(storedTicket(held.ticketId).ticketStatus, ticketStatuses::paid);
        // The cash and the card make 6480 cents on an order of 3240. The extra 3240 is reported as
        // overpaid.
        EXPECT_EQ(db.payments().takenCents(held.ticketId), 2 * 3240);
        EXPECT_EQ(db.payments().overpaidCents(storedTicket(held.ticketId)), 3240);
        EXPECT_TRUE(told("Overpaid by $32.40"));
        EXPECT_FALSE(told("withdrawn"));
        EXPECT_EQ(placedAgain, 0) << "the counter placed it";
    }

    // Follows an order whose card is declined while the kiosk is still waiting. It is stored on
    // hold before the charge, so it must stay out of the kitchen, the relay and the day's figures
    // both then and after the decline.
    void aKioskOrderOnHoldAndDeclined()
    {
        // The fixture's own ticket may count in the report, so the figures are compared with this
        // start and not with zero.
        const ReportTotals before = today();
        bank.script({.outcome = Script::Decline, .held = true});
        KioskCheckout checkout = kiosk();
        auto placing = checkout.place(kioskDraft(), KioskPayment::Card);
        awaitTransactions(1);
        ASSERT_EQ(kioskTickets().size(), 1U);
        EXPECT_EQ(kioskTickets().front().ticketStatus, ticketStatuses::hold);
        EXPECT_EQ(kioskOrdersInTheKitchen(), 0U) << "not before it is paid";
        EXPECT_FALSE(relayed(kioskTickets().front().ticketId));
        EXPECT_EQ(today().allTicketCount, before.allTicketCount);
        bank.heal();
        EXPECT_FALSE(finish(std::move(placing)).ticket);

        EXPECT_EQ(kioskTickets().front().ticketStatus, ticketStatuses::voided);
        EXPECT_EQ(kioskOrdersInTheKitchen(), 0U);
        EXPECT_FALSE(relayed(kioskTickets().front().ticketId));
        const ReportTotals after = today();
        // The order is voided in the database, yet the void count does not move: an order that was
        // not paid for is no void by staff.
        EXPECT_EQ(after.allVoidCount, before.allVoidCount);
        EXPECT_EQ(after.allTicketCount, before.allTicketCount);
    }
};

// GoogleTest builds a new fixture for every row, so the cases share no bank, journal or prompts
// and may run in any order.
TEST_P(LateMoney, EndsSound)
{
    GetParam().second(*this);
}

// A case runs only if it has a row here, so a new method needs its own pair. The plus sign turns
// the lambda into a plain function pointer, which gives the pair the parameter type of the
// fixture. The first string becomes the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, LateMoney,
    testing::Values(std::pair{"KioskCardWithoutABackEnd",
                              +[](LateMoney& row) { row.kioskCardWithoutABackEnd(); }},
                    std::pair{"ACodeClosedWhileThePhonePays",
                              +[](LateMoney& row) { row.aCodeClosedWhileThePhonePays(); }},
                    std::pair{"AStaffNoThenCashThenThePhonePays",
                              +[](LateMoney& row) { row.aStaffNoThenCashThenThePhonePays(); }},
                    std::pair{"ASurchargedCardOnEveryRoad",
                              +[](LateMoney& row) { row.aSurchargedCardOnEveryRoad(); }},
                    std::pair{"AVoucherSalePaidAfterItsPageTimedOut",
                              +[](LateMoney& row) { row.aVoucherSalePaidAfterItsPageTimedOut(); }},
                    std::pair{"AWindcaveRefundRecoveredAfterARestart",
                              +[](LateMoney& row) { row.aWindcaveRefundRecoveredAfterARestart(); }},
                    std::pair{
                        "AKioskOrderPaidAtTheCounterAndThenByTheCard",
                        +[](LateMoney& row) { row.aKioskOrderPaidAtTheCounterAndThenByTheCard(); }},
                    std::pair{"AKioskOrderOnHoldAndDeclined",
                              +[](LateMoney& row) { row.aKioskOrderOnHoldAndDeclined(); }},
                    std::pair{"AGatewayOrderReportedAttempted",
                              +[](LateMoney& row) { row.aGatewayOrderReportedAttempted(); }},
                    std::pair{"AWalletCodeThatTimedOut",
                              +[](LateMoney& row) { row.aWalletCodeThatTimedOut(); }},
                    std::pair{"AKioskCardOfUnknownOutcome",
                              +[](LateMoney& row) { row.aKioskCardOfUnknownOutcome(); }}),
    [](const auto& info) { return std::string(info.param.first); });

} // namespace
} // namespace vanu::test
