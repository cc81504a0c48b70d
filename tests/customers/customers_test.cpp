/*
 * Checks how money owed by customers is settled and how vouchers, coupons and customer records
 * behave around it. The first tests call pure functions with plain values and compare amounts in
 * whole cents or as text, so that binary fractions cannot blur a result. The later ones share a
 * fixture that signs in, stores three customers and drives a voucher controller against a sandbox
 * back office. Faults injected there by path make a request fail, and the tests then look at what
 * the local side kept, returned or showed the user.
 */
#include "base/money.h"
#include "model/order_object.h"
#include "model/ticket_status.h"
#include "services/backoffice/coupon.h"
#include "services/customers/customer_account.h"
#include "services/customers/voucher_controller.h"
#include "support/event_loop.h"
#include "support/shop_fixture.h"

#include <random>

namespace vanu::test {
namespace {

using sandbox::Fault;

// Fields not named here keep their defaults, so a ticket owes its subtotal less what was paid
// unless a test adds a surcharge, gratuity or discount.
TicketsObject ticketOf(const QString& id, double subtotal, double paid,
                       const QString& status = ticketStatuses::later)
{
    return {.ticketId = id, .ticketStatus = status, .subtotal = subtotal, .paid = paid};
}

// The code starts with the two numbers joined, 1234 and 7 giving 12347, and drawn digits fill it
// up to eleven. Joined numbers that are too long are cut to seven digits, which leaves four for
// the draw.
TEST(VoucherCode, KeepsAtLeastFourDrawnDigits)
{
    EXPECT_EQ(newVoucherCode(1234, 7, 0.5).left(5), "12347");
    EXPECT_EQ(newVoucherCode(1234, 7, 0.5).size(), 11);
    // Ids of eleven digits and more once left no room for chance.
    const QString one = newVoucherCode(123456789, 12345, 0.11);
    // Only the draw differs from the code above, so the two can differ only in their last four
    // digits.
    const QString other = newVoucherCode(123456789, 12345, 0.77);
    EXPECT_EQ(one.left(7), "1234567");
    EXPECT_NE(one, other);
    // The conversion gives 0 for text that is not a number, so this also proves that the code is
    // all digits. Eleven digits do not fit in 32 bits, hence the 64-bit conversion.
    for (const QString& code : {one, other})
        EXPECT_TRUE(code.size() == 11 && code.toULongLong() > 0) << code.toStdString();
}

TEST(VoucherCode, AsksInTheStatedWords)
{
    // The voucher's value comes first and the amount due second: 50 less 20 leaves the 30.0 named
    // in the question.
    EXPECT_EQ(voucherQuestion(50, 20),
              "Would you like to pay 20.0 using this voucher \n remaining 30.0 will be created as "
              "another voucher ?");
    EXPECT_EQ(voucherQuestion(20, 20), "Would you like to pay 20.0 using this voucher ?");
    // A sum of doubles can miss 32.3 by a tiny fraction, which must not be offered as a remaining
    // voucher.
    EXPECT_EQ(voucherQuestion(12.1 + 20.2, 32.3),
              "Would you like to pay 32.3 using this voucher ?");
}

// Money goes down the list in the order given. With 40 for debts of 30 and 50, the first ticket is
// paid in full and the second gets 10 and stays LATER. What no ticket can take becomes credit, and
// an amount of zero gives no shares at all.
TEST(PayAllSpread, PaysNewestFirstToTheCent)
{
    struct Case {
        std::vector<TicketsObject> tickets;
        double amount;
        std::vector<std::pair<QString, qint64>> shares; // Status and cents.
        qint64 credit;
    };
    const std::vector<Case> cases{
        {{ticketOf("a", 30, 0), ticketOf("b", 50, 0)}, 40, {{"PAID", 3000}, {"LATER", 1000}}, 0},
        {{ticketOf("a", 30, 0), ticketOf("b", 50, 0)}, 100, {{"PAID", 3000}, {"PAID", 5000}}, 2000},
        // Unrounded, 32.30 once left the second ticket owing.
        {{ticketOf("a", 12.1, 0), ticketOf("b", 20.2, 0)},
         32.3,
         {{"PAID", 1210}, {"PAID", 2020}},
         0},
        // An overpaid ticket takes nothing, and does not enlarge the rest.
        {{ticketOf("a", 10, 15), ticketOf("b", 20, 0)}, 20, {{"PAID", 0}, {"PAID", 2000}}, 0},
        {{}, 12.5, {}, 1250},
        {{ticketOf("a", 30, 0)}, 0, {}, 0},
    };
    for (const Case& example : cases) {
        const PayAllSpread spread = spreadPayment(example.tickets, example.amount);
        std::vector<std::pair<QString, qint64>> shares;
        // Cents are integers, so the expected lists can be compared exactly.
        for (const TicketShare& share : spread.shares)
            shares.emplace_back(share.status, toCents(share.amount));
        EXPECT_EQ(shares, example.shares) << example.amount;
        EXPECT_EQ(toCents(spread.credit), example.credit) << example.amount;
    }
}

// Checks rules that must hold for any input, where the test above checks chosen examples. The
// shares and the credit together have to equal the amount taken, to the cent.
TEST(PayAllSpread, NeverSpreadsMoreOrLessThanWasTaken)
{
    // A fixed seed repeats the same rounds on each run, so a failing round can be reproduced.
    std::mt19937 random(19);
    std::uniform_int_distribution<int> cents(0, 5000);
    for (int round = 0; round < 2000; ++round) {
        std::vector<TicketsObject> tickets;
        // Draws the number of tickets once, from none to five, and counts down so that each ticket
        // gets its own id.
        for (int index = std::uniform_int_distribution(0, 5)(random); index > 0; --index) {
            // Dividing by 300 gives paid sums with parts of a cent, such as 1000 / 300 = 3.333...,
            // to put the rounding under strain.
            TicketsObject ticket =
                ticketOf(QString::number(index), cents(random) / 100.0, cents(random) / 300.0);
            ticket.surcharge = std::uniform_int_distribution(0, 15)(random);
            tickets.push_back(ticket);
        }
        // Reaches 100.00 while a subtotal stops at 50.00, so rounds occur both with too little
        // money and with some left over.
        const double amount = cents(random) / 50.0;
        const PayAllSpread spread = spreadPayment(tickets, amount);
        qint64 spreadCents = toCents(spread.credit);
        for (std::size_t index = 0; index < spread.shares.size(); ++index) {
            const TicketShare& share = spread.shares[index];
            // An overpaid ticket has a negative remainder, which counts here as nothing due.
            const qint64 due = std::max<qint64>(0, toCents(ticketRemainder(tickets[index])));
            ASSERT_EQ(share.ticketId, tickets[index].ticketId) << "in list order";
            ASSERT_LE(toCents(share.amount), due);
            // Holds both ways: a ticket is paid exactly when its share covers what was due,
            // including a share of zero for nothing due.
            ASSERT_EQ(share.status == ticketStatuses::paid, toCents(share.amount) == due);
            ASSERT_EQ(toCents(share.paid), toCents(tickets[index].paid) + toCents(share.amount));
            spreadCents += toCents(share.amount);
        }
        ASSERT_EQ(spreadCents, toCents(amount)) << "round " << round;
    }
}

// Of the five tickets only the first counts: 110.00 less the 50 already paid is 60.00. The
// overpaid one adds nothing; if its -20 were summed, the result would be 40.00.
TEST(PayAllSpread, SettledAndMergedTicketsAreNoDebt)
{
    TicketsObject surcharged = ticketOf("s", 100, 50);
    surcharged.surcharge = 10;
    surcharged.gratuity = 5;
    surcharged.discount = 5;
    EXPECT_EQ(amountText(ticketTotal(surcharged)), "110.00");
    const std::vector<TicketsObject> tickets{
        surcharged,
        ticketOf("m", 40, 0, ticketStatuses::merged),
        ticketOf("p", 40, 10, ticketStatuses::paid),
        ticketOf("f", 40, 0, ticketStatuses::forceClose),
        ticketOf("over", 10, 30),
    };
    EXPECT_EQ(amountText(amountToPay(tickets)), "60.00");
}

TEST(Coupons, AreReadStrictlyAndWrittenBack)
{
    const Json coupon = parseJson(QString(R"({"id": 1, "name": "Welcome", "description": "10% off",
        "code": "WELCOME10", "rules": {"type": "ORDER", "APPLICABLE_FOR": "ALL",
        "MAX_ORDER_VALUE": 500, "MIN_ORDER_VALUE": 10}, "result": {"type": "PERCENTAGE",
        "DISCOUNT": 10, "MAX_DISCOUNT_VALUE": 20}, "is_exposed": 0, "is_delete": 0, "user_id": 207,
        "created_at": "a", "updated_at": "b", "items": [1], "is_kiosk": 1})"))
                            .value();
    const CouponData read = CouponData::fromJson(coupon);
    Json expected = coupon;
    // The items of a coupon are not kept on reading, so they are written back as null while the
    // other fields return unchanged.
    expected["items"] = nullptr;
    EXPECT_EQ(read.toJson(), expected);
    // A fraction for a whole number, null for a number, and a number for text.
    for (const auto& [path, bad] : std::vector<std::pair<Json::json_pointer, Json>>{
             {Json::json_pointer("/result/DISCOUNT"), 10.5},
             {Json::json_pointer("/rules/MIN_ORDER_VALUE"), nullptr},
             {Json::json_pointer("/code"), 7}}) {
        Json broken = coupon;
        broken[path] = bad;
        // The intact coupon stands first in the list, so this shows that one bad entry rejects the
        // whole reply.
        EXPECT_THROW(std::ignore =
                         CouponRoot::fromJson({{"status", true}, {"data", {coupon, broken}}}),
                     std::exception)
            << path.to_string();
    }
}

class Customers : public ShopFixture {
protected:
    Customers()
    {
        signIn(sandbox::cafe::frontCounterId);
        // The names contain % and _, which are wildcards in an SQL LIKE pattern, and two spellings
        // that differ by an accent. They start as synced, so that a later change back to 0 can be
        // seen.
        for (const auto& [id, name, tel] :
             std::vector<std::tuple<QString, QString, QString>>{{"c1", "100% Ana", "021"},
                                                                {"c2", "Zoë_Müller", "022"},
                                                                {"c3", "Zoe Miller", "023"}})
            db.customers().addCustomer({.customerId = id, .tel = tel, .name = name, .isSync = 1});
    }

    [[nodiscard]] QStringList found(const QString& text)
    {
        QStringList names;
        for (const CustomerObject& customer : db.customers().filterCustomer(text))
            names << customer.name;
        return names;
    }

    // Uses the fixture's own prompts, so tests can read in prompts.shown what the user was told.
    VoucherController vouchers{db, backOffice, prompts};
};

// As a wildcard, % or _ would match all three customers. Case is folded for letters outside ASCII
// too, but accents still count: "zoe" does not find Zoë.
TEST_F(Customers, SearchTakesTextLiterallyAndFoldsCase)
{
    EXPECT_EQ(found("%"), QStringList{"100% Ana"});
    EXPECT_EQ(found("_"), QStringList{"Zoë_Müller"});
    EXPECT_EQ(found("ZOË"), QStringList{"Zoë_Müller"});
    EXPECT_EQ(found("müller"), QStringList{"Zoë_Müller"});
    EXPECT_EQ(found("zoe"), QStringList{"Zoe Miller"});
}

// The row stays in the store, marked deleted and unsynced, and can still be read by id; only the
// search leaves it out.
TEST_F(Customers, ADeletionIsSentUp)
{
    db.customers().deleteCustomer(*db.customers().getCustomerById("c1"));
    const CustomerObject stored = *db.customers().getCustomerById("c1");
    EXPECT_EQ(stored.isDelete, 1);
    EXPECT_EQ(stored.isSync, 0);
    EXPECT_EQ(found("Ana"), QStringList());
}

TEST_F(Customers, AVoucherIsSoldOnceAndClaimedInParts)
{
    const VoucherSale sale = vouchers.recordSale("c1", 50, "Cash");
    EXPECT_TRUE(sale.record.recordId.startsWith("VA"));
    EXPECT_EQ(sale.record.reason, "Voucher Transaction");

    // The link drops after the voucher was made; the repeat gets the same voucher.
    shop.backOffice().inject({.kind = Fault::Drop, .path = "vouchers/create", .times = 1});
    // The same sale object is passed both times. Its code is fixed when the sale is recorded,
    // which lets the repeat lead to the same voucher.
    EXPECT_EQ(finish(vouchers.createVoucher(sale)).outcome, VoucherCreation::Outcome::NoReply);
    const VoucherCreation made = finish(vouchers.createVoucher(sale));
    ASSERT_EQ(made.outcome, VoucherCreation::Outcome::Created);
    EXPECT_EQ(made.reply->voucherId.voucherCode, sale.code);
    EXPECT_EQ(shop.backOffice().count("vouchers"), 1u);

    const Voucher voucher = finish(vouchers.checkVoucher(sale.code)).value();
    EXPECT_EQ(voucher.value, 50.0);
    // Claiming 20 of 50 uses up the old code and returns a new voucher for the other 30 with a
    // code of its own.
    const VoucherClaim part = finish(vouchers.claimVoucher(sale.code, 20, voucher, "c1"));
    ASSERT_TRUE(part.claimed);
    ASSERT_TRUE(part.remainder);
    EXPECT_EQ(part.remainder->value, 30.0);
    EXPECT_FALSE(finish(vouchers.checkVoucher(sale.code)));
    EXPECT_TRUE(prompts.shown.contains("Sorry voucher is already claimed"));

    // A refusal, as "status" false or as an error, is no claim.
    EXPECT_FALSE(finish(vouchers.claimVoucher(sale.code, 20, voucher, "c1")).claimed);
    // Set without a number of times, this fault lasts until heal() below. The same claim then
    // succeeds, so the refused attempt did not use up the remainder.
    shop.backOffice().inject({.path = "vouchers/claim"});
    EXPECT_FALSE(
        finish(vouchers.claimVoucher(part.remainder->voucherCode, 30, *part.remainder, "c1"))
            .claimed);
    shop.backOffice().heal();
    EXPECT_TRUE(
        finish(vouchers.claimVoucher(part.remainder->voucherCode, 30, *part.remainder, "c1"))
            .claimed);
}

TEST_F(Customers, AFailedVoucherLoadEmptiesTheList)
{
    const VoucherSale sale = vouchers.recordSale("c2", 10, "Cash");
    ASSERT_EQ(finish(vouchers.createVoucher(sale)).outcome, VoucherCreation::Outcome::Created);
    EXPECT_TRUE(finish(vouchers.getVouchers("c2")));
    // The list must hold something first, or finding it empty after the failed load would prove
    // nothing.
    EXPECT_EQ(vouchers.vouchers().size(), 1u);
    shop.backOffice().inject({.path = "vouchers/get"});
    EXPECT_FALSE(finish(vouchers.getVouchers("c2")));
    EXPECT_TRUE(vouchers.vouchers().empty());
    EXPECT_TRUE(prompts.shown.contains("Something went wrong"));
}

TEST_F(Customers, AnAccountTicketIsStoredWithItsLinesOrNotAtAll)
{
    const TicketsObject ticket = ticketOf("remote", 9.6, 0);
    OrderObject line;
    line.orderId = "remote-1";
    line.ticketId = "remote";
    shop.backOffice().put("orders", toJson(line));
    // Fails only the first request, so the second call can show that a retry stores both the
    // ticket and its line.
    shop.backOffice().inject({.path = "ticketsreload", .times = 1});
    EXPECT_FALSE(finish(makeTicketAvailable(db, backOffice, ticket)));
    EXPECT_FALSE(db.box<TicketsObject>().findBy(&TicketsObject::ticketId, QString("remote")));
    EXPECT_TRUE(finish(makeTicketAvailable(db, backOffice, ticket)));
    EXPECT_TRUE(db.box<TicketsObject>().findBy(&TicketsObject::ticketId, QString("remote")));
    EXPECT_TRUE(db.box<OrderObject>().findBy(&OrderObject::orderId, QString("remote-1")));
}

} // namespace
} // namespace vanu::test
