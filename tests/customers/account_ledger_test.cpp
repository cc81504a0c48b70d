// A customer's credit and a ticket's due as the records have them, on this terminal and on a second
// one whose relay is late and out of order.
#include "customers/two_tills.h"
#include "model/ledger.h"
#include "model/money_attempt_object.h"
#include "services/customers/account_payment.h"
#include "services/customers/customer_account.h"
#include "services/customers/voucher_controller.h"
#include "services/payment/checkout.h"
#include "services/payment/ticket_payer.h"

#include <random>

namespace vanu::test {
namespace {

constexpr char ana[] = "c-ana";

class AccountLedger : public TwoTills {
protected:
    AccountLedger()
    {
        db.customers().addCustomer({.customerId = ana, .name = "Ana Road"});
        deliverAll();
        accounts.emplace(db, *payments);
    }

    [[nodiscard]] static double credit(DatabaseController& store)
    {
        return store.customers().getCustomerById(ana).value().credit;
    }

    VoucherController vouchers{db, backOffice, prompts};
    std::optional<AccountPayment> accounts;
};

// One case for each way in which two tills, a late relay or a refund used to lose or make up
// money on an account.
TEST_F(AccountLedger, EachSequenceEndsWithTheMoneyTheRecordsSay)
{
    const std::function<void()> rows[] = {
        // Top-ups of 20 and 30 on two tills before the relay catches up, then the relay, with
        // each till's copy of the customer arriving after the other's record.
        [&] {
            db.customers().addCreditToCustomer(ana, 20, "Cash");
            asSecond([&] { second.customers().addCreditToCustomer(ana, 30, "Cash"); });
            EXPECT_EQ(credit(db), 20);
            EXPECT_EQ(credit(second), 30);
            deliverAll();
            EXPECT_EQ(credit(db), 50);
            EXPECT_EQ(credit(second), 50);
        },
        // 50 of credit pays two 32.40 tickets, one on each till. The second till holds the
        // customer after the first, whose records reach it before the hold does.
        [&] {
            db.customers().addCreditToCustomer(ana, 50, "Cash");
            deliverAll();
            const QString there = sellOnSecond(32.4);
            EXPECT_EQ(db.payments().payLater(ticketId, ana), 32.4);
            deliverAll();
            asSecond([&] { EXPECT_EQ(second.payments().payLater(there, ana), 17.6); });
            deliverAll();
            EXPECT_EQ(credit(db), 0);
            EXPECT_EQ(credit(second), 0);
            EXPECT_EQ(second.tickets().getTicketById(there)->ticketStatus, ticketStatuses::later);
            EXPECT_EQ(second.payments().dueCents(there), 1480);
            // Spending more than the records leave is refused, with the amount.
            try {
                db.payments().updateTicketPayment({.ticketId = ticketId,
                                                   .ticketStatus = ticketStatuses::paid,
                                                   .amount = 5,
                                                   .name = paymentNames::customerAccount,
                                                   .credit = 0,
                                                   .customerId = QString(ana)});
                ADD_FAILURE() << "spent credit that is not there";
            } catch (const CreditShort& refusal) {
                EXPECT_EQ(messageOf(refusal),
                          "The account's credit is $0.00: $5.00 cannot be paid from it");
            }
            EXPECT_EQ(credit(db), 0);
        },
        // Pay all over a list read before the other till paid one of its tickets in full.
        [&] {
            const QString other = sendTicket({cartLine("Tea", 5)});
            for (const QString& id : {ticketId, other})
                db.tickets().updateTicketStatus(id, ticketStatuses::later, ana);
            const std::vector<TicketsObject> listed{storedTicket(ticketId), storedTicket(other)};
            peerPays(32.4);
            const PayAllResult paid = finish(accounts->payAll(ana, listed, 40, "Cash", {}));
            ASSERT_TRUE(paid.recorded);
            EXPECT_EQ(db.payments().takenCents(ticketId), 3240) << "not paid twice";
            EXPECT_EQ(db.payments().takenCents(other), 500);
            EXPECT_EQ(storedTicket(other).ticketStatus, ticketStatuses::paid);
            EXPECT_EQ(credit(db), 35);
        },
        // A voucher is claimed while another till's earlier payment on the ticket arrives; then
        // the same once more, recorded only after a restart.
        [&] {
            const auto claim = [&](qint64 cents) {
                MoneyAttemptObject attempt = db.journal().start({.road = moneyRoads::voucherClaim,
                                                                 .backEnd = "VOUCHER 555",
                                                                 .paymentName = "VOUCHER",
                                                                 .ticketId = ticketId,
                                                                 .cents = cents,
                                                                 .reference = "555"});
                db.journal().markSent(attempt.attemptId);
                db.journal().markTaken(attempt.attemptId);
                return db.journal().openAttempts().back();
            };
            const MoneyAttemptObject during = claim(3240);
            peerPays(10);
            ASSERT_TRUE(recordVoucherPayment(db, ticketId, 32.4, during.attemptId));
            const MoneyAttemptObject afterRestart = claim(500);
            vouchers.record(afterRestart);
            EXPECT_EQ(db.payments().takenCents(ticketId), 1000 + 3240 + 500);
            EXPECT_EQ(db.payments().overpaidCents(ticket()), 1500);
            for (const MoneyAttemptObject& attempt : db.box<MoneyAttemptObject>().all()) {
                if (attempt.road != moneyRoads::voucherClaim)
                    continue;
                EXPECT_EQ(attempt.state, attemptStates::recorded);
                EXPECT_FALSE(attempt.recordId.value_or("").isEmpty()) << "a record for each";
            }
        },
        // The returned burgers of a part-paid account ticket, and the 10 paid on it, refunded.
        [&] {
            pay("Cash", "10");
            db.payments().payLater(ticketId, ana);
            const OrderModel burgers = db.tickets().getTicketLines(ticketId).front();
            db.payments().refundTickets({.ticketId = ticketId,
                                         .selected = {{burgers, 2}},
                                         .amount = 10,
                                         .paymentName = "Cash"});
            EXPECT_EQ(ticket().ticketStatus, ticketStatuses::later);
            EXPECT_EQ(db.payments().dueCents(ticketId), 840);
            EXPECT_EQ(Bill::load(db, ticketId)->dueCents(), 840);
        },
    };
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        // Each on a fresh ticket and an empty account.
        ticketId = sendTicket({cartLine("Burger", 12, 2), cartLine("Cake", 8.4)});
        const double left = credit(db);
        if (left != 0) {
            db.customers().addCreditToCustomer(ana, -left, "Cash");
            deliverAll();
        }
        rows[row]();
    }
}

// The account's tickets as the back office lists them, each beside this terminal's copy: the money
// follows the records here, whichever copy is newer, as on every other road.
TEST_F(AccountLedger, TheAccountShowsEachTicketAsTheRuleOfCopiesHasIt)
{
    db.tickets().updateTicketStatus(ticketId, ticketStatuses::later, ana);
    TicketsObject listed = ticket();
    // Paid here; the back office's copy is newer, from a till that changed its guests since.
    pay("Cash", "32.40");
    listed.updateAt = ticket().updateAt + 60'000;
    listed.guest = 4;
    const std::vector<TicketsObject> shown = accountTickets(db, {listed});
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].ticketStatus, ticketStatuses::paid);
    EXPECT_EQ(toCents(shown[0].paid), 3240);
    EXPECT_EQ(shown[0].guest, 4) << "the rest follows the newer copy";
    EXPECT_EQ(amountToPay(shown), 0);
}

// Random top-ups and spends on two tills, with the relay late and out of order: after every step
// each till's credit is its base and the credit records that it has, and once the relay has caught
// up both agree. Spending holds the customer, so the records reach the next holder first, and the
// credit never goes below zero. LEDGER_STEPS=n runs n steps.
TEST_F(AccountLedger, RandomTopUpsAndSpendsOnTwoTillsAgreeOnceRelayed)
{
    const int steps = qEnvironmentVariableIntValue("LEDGER_STEPS") > 0
                          ? qEnvironmentVariableIntValue("LEDGER_STEPS")
                          : 200;
    std::mt19937 random(7);
    const auto expectLedger = [&](DatabaseController& store, const std::string& step) {
        const CustomerObject customer = store.customers().getCustomerById(ana).value();
        qint64 sum = toCents(customer.creditBase);
        for (const PaymentRecordObject& record : store.box<PaymentRecordObject>().all()) {
            if (record.isCreditMovement() && record.customerId == ana
                && moneyLedger::countsOnTop(customer, record))
                sum += toCents(record.amount);
        }
        EXPECT_EQ(toCents(customer.credit), sum) << step;
        EXPECT_GE(toCents(customer.credit), 0) << step;
    };
    const auto deliverSome = [&](HeldRelay& relay, DatabaseController& to) {
        for (std::size_t n = random() % 3; n > 0 && !relay.held.empty(); --n) {
            const std::size_t pick = random() % relay.held.size();
            const auto [type, data] = relay.held[pick];
            relay.held.erase(relay.held.begin() + static_cast<std::ptrdiff_t>(pick));
            to.relay().receive(type, data);
        }
    };
    for (int step = 0; step < steps; ++step) {
        const bool here = random() % 2 == 0;
        DatabaseController& till = here ? db : second;
        const auto onTill = [&](const std::function<void()>& action) {
            here ? action() : asSecond(action);
        };
        const int what = static_cast<int>(random() % 4);
        std::string name = (here ? "first " : "second ") + std::to_string(what);
        if (what == 0) {
            onTill([&] {
                till.customers().addCreditToCustomer(ana, static_cast<double>(random() % 40),
                                                     "Cash");
            });
        } else if (what == 1) {
            // A spend holds the customer: what the other till spent has arrived by then.
            deliverAll();
            const double price = 1 + static_cast<double>(random() % 3000) / 100;
            const QString id = here ? sendTicket({cartLine("Tart", price)}) : sellOnSecond(price);
            onTill([&] {
                const qint64 before = toCents(credit(till));
                const qint64 used = toCents(till.payments().payLater(id, ana));
                EXPECT_EQ(used, std::min(before, toCents(price))) << name;
            });
        } else if (what == 2) {
            deliverSome(toSecond, second);
        } else {
            asSecond([&] { deliverSome(toFirst, db); });
        }
        clock.advance(1ms);
        expectLedger(db, name);
        expectLedger(second, name);
    }
    deliverAll();
    EXPECT_EQ(credit(db), credit(second));
    expectLedger(db, "relayed");

    // Housekeeping folds the records it removes into the base, so the credit stays what it was.
    const double before = credit(db);
    for (PaymentRecordObject record : db.box<PaymentRecordObject>().all()) {
        record.isSync = 1;
        db.box<PaymentRecordObject>().put(record);
    }
    clock.advance(24h);
    db.housekeeping().cleanup(Clock::nowMs());
    EXPECT_FALSE(std::ranges::any_of(db.box<PaymentRecordObject>().all(),
                                     &PaymentRecordObject::isCreditMovement));
    EXPECT_EQ(credit(db), before);
    db.customers().addCreditToCustomer(ana, 1, "Cash");
    EXPECT_EQ(toCents(credit(db)), toCents(before) + 100);
}

} // namespace
} // namespace vanu::test
