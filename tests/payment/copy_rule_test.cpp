// The rule of which copy wins, over copies alone, with no store and no clock.
#include "model/copy_rule.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vanu::test {
namespace {

using copyRule::OnTie;

/// A row's name as a test's: its words run together.
const auto rowName = [](const auto& info) {
    std::string name = info.param.name;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
};

/// A cake of 8.40, as one till or the other last stored it.
OrderObject cake(qint64 updateAt, const QString& ticketId = "t")
{
    return {.orderId = "cake",
            .ticketId = ticketId,
            .productCount = 1,
            .tempRate = 8.4,
            .updateAt = updateAt};
}

/// A cake line of `count` left, stamped `stamp`, with what each terminal took off it.
OrderObject cakeTakenOff(qint64 stamp, double count, const char* byTerminal)
{
    OrderObject line = cake(stamp);
    line.productCount = count;
    line.unitsTakenOff = byTerminal;
    line.unitsChangedAt = stamp;
    return line;
}

struct LineRow {
    const char* name;
    OrderObject stored;
    OrderObject received;
    bool moneyTaken;
    /// Of the line stored: its ticket, refund, paid units, void, kitchen note, count and price.
    QString ticketId;
    int refund;
    int paidcount;
    int voidItem;
    std::optional<QString> kitchenNote;
    double productCount = 1;
    double tempRate = 8.4;
};

const LineRow lineRows[] = {
    {"an older copy keeps the refund",
     [] {
         auto l = cake(2);
         l.refund = 1;
         return l;
     }(),
     [] {
         auto l = cake(1);
         l.kitchenNote = "old";
         return l;
     }(),
     false, "t", 1, 0, 0, std::nullopt},
    {"a newer copy made before the refund keeps it too, and brings its note",
     [] {
         auto l = cake(1);
         l.refund = 1;
         return l;
     }(),
     [] {
         auto l = cake(2);
         l.kitchenNote = "new";
         return l;
     }(),
     false, "t", 1, 0, 0, "new"},
    {"a void stands against a newer copy",
     [] {
         auto l = cake(1);
         l.voidItem = 1;
         return l;
     }(),
     cake(2), false, "t", 0, 0, 1, std::nullopt},
    {"a part payment stands against an older copy",
     [] {
         auto l = cake(2);
         l.paidcount = 1;
         return l;
     }(),
     cake(1), false, "t", 0, 1, 0, std::nullopt},
    {"moved here, paid there: both stand",
     [] {
         auto l = cake(1, "split");
         l.leftTicketId = "t";
         return l;
     }(),
     [] {
         auto l = cake(2);
         l.paidcount = 1;
         return l;
     }(),
     false, "split", 0, 1, 0, std::nullopt},
    {"paid here, moved there: both stand",
     [] {
         auto l = cake(2);
         l.paidcount = 1;
         return l;
     }(),
     cake(1, "split"), false, "split", 0, 1, 0, std::nullopt},
    {"moved twice here: a newer copy made before both moves leaves it where it went",
     [] {
         auto l = cake(1, "again");
         l.leftTicketId = "split";
         l.movedAt = 1;
         return l;
     }(),
     [] {
         auto l = cake(2);
         l.paidcount = 1;
         return l;
     }(),
     false, "again", 0, 1, 0, std::nullopt},
    {"a move there after the one here stands, its clock behind",
     [] {
         auto l = cake(5, "split");
         l.leftTicketId = "t";
         l.movedAt = 5;
         return l;
     }(),
     [] {
         auto l = cake(1, "again");
         l.movedAt = 6;
         return l;
     }(),
     false, "again", 0, 0, 0, std::nullopt},
    {"a unit split off here stands against a newer copy made before the split",
     [] {
         auto l = cake(1);
         l.unitsChangedAt = 1;
         return l;
     }(),
     [] {
         auto l = cake(2);
         l.productCount = 2;
         l.kitchenNote = "no candles";
         return l;
     }(),
     false, "t", 0, 0, 0, "no candles", 1},
    {"units changed there after the split, knowing of it, stand",
     [] {
         auto l = cake(1);
         l.unitsChangedAt = 1;
         return l;
     }(),
     [] {
         auto l = cake(2);
         l.productCount = 3;
         l.unitsChangedAt = 1;
         return l;
     }(),
     false, "t", 0, 0, 0, std::nullopt, 3},
    {"a price changed here stands against a newer copy that a move there made before it",
     [] {
         auto l = cake(1);
         l.tempRate = 9.4;
         l.priceChangedAt = 1;
         return l;
     }(),
     [] {
         auto l = cake(2, "merged");
         l.movedAt = 1;
         return l;
     }(),
     false, "merged", 0, 0, 0, std::nullopt, 1, 9.4},
    {"a withdrawal's void yields to money taken", cake(1),
     [] {
         auto l = cake(2);
         l.voidItem = 1;
         l.voidReason = kioskNotTakenReason;
         return l;
     }(),
     true, "t", 0, 0, 0, std::nullopt},
    {"a withdrawal's void stands while nothing was taken", cake(1),
     [] {
         auto l = cake(2);
         l.voidItem = 1;
         l.voidReason = kioskNotTakenReason;
         return l;
     }(),
     false, "t", 0, 0, 1, std::nullopt},
    {"of three cakes, one taken off here and one there: both come off",
     cakeTakenOff(5, 2, R"({"1":1.0})"), cakeTakenOff(6, 2, R"({"2":1.0})"), false, "t", 0, 0, 0,
     std::nullopt, 1},
    {"a count set there stands beside a cake taken off here", cakeTakenOff(5, 2, R"({"1":1.0})"),
     [] {
         auto l = cake(3);
         l.productCount = 4;
         l.unitsTakenOff = takeOffs::none;
         l.countChangedAt = 3;
         return l;
     }(),
     false, "t", 0, 0, 0, std::nullopt, 3},
    {"a copy that does not say who took what off goes by the later take-off",
     cakeTakenOff(5, 2, R"({"1":1.0})"),
     [] {
         auto l = cake(6);
         l.unitsChangedAt = 6;
         return l;
     }(),
     false, "t", 0, 0, 0, std::nullopt, 1},
};

class LineCopies : public testing::TestWithParam<LineRow> {};

TEST_P(LineCopies, KeepEveryEditThatCarriesMoney)
{
    const LineRow& row = GetParam();
    const OrderObject line =
        copyRule::line(row.received, row.stored, OnTie::arriving, row.moneyTaken);
    EXPECT_EQ(line.ticketId, row.ticketId);
    EXPECT_EQ(line.refund.value_or(0), row.refund);
    EXPECT_EQ(line.paidcount, row.paidcount);
    EXPECT_EQ(line.voidItem, row.voidItem);
    EXPECT_EQ(line.kitchenNote, row.kitchenNote);
    EXPECT_EQ(line.productCount, row.productCount);
    EXPECT_EQ(line.tempRate, row.tempRate);
    // The other way round, the line ends the same, so that both tills agree.
    if (!row.moneyTaken || row.voidItem == 0) {
        OrderObject stored = row.received;
        if (row.stored.ticketId != row.received.ticketId && !row.stored.leftTicketId)
            stored.leftTicketId = row.stored.ticketId;
        const OrderObject there =
            copyRule::line(row.stored, stored, OnTie::arriving, row.moneyTaken);
        EXPECT_EQ(there.ticketId, row.ticketId);
        EXPECT_EQ(there.refund.value_or(0), row.refund);
        EXPECT_EQ(there.paidcount, row.paidcount);
        EXPECT_EQ(there.productCount, row.productCount);
        EXPECT_EQ(there.tempRate, row.tempRate);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, LineCopies, testing::ValuesIn(lineRows), rowName);

/// The modifier of a line, as one till or the other last stored it.
OrderModifierObject topping(int count, double price, std::optional<QString> shares,
                            std::optional<qint64> sharedAt)
{
    return {.ordermodifierId = "m",
            .modifierCount = count,
            .price = price,
            .priceChangedAt = sharedAt,
            .sharesTakenOff = std::move(shares)};
}

struct ModifierRow {
    const char* name;
    OrderModifierObject stored;
    OrderModifierObject received;
    /// Of the modifier stored, whichever copy came first.
    int modifierCount;
    double price;
    bool saysWhoTookWhat;
};

const ModifierRow modifierRows[] = {
    // Two rashers for four burgers, 2.00: two burgers taken off here took a rasher, one taken off
    // there took a quarter of the price of both.
    {"a share by quantity here and one by price there both come off, and the money adds up",
     topping(1, 1, R"({"1":{"quantity":1.0,"amount":1.0}})", 5),
     topping(2, 0.75, R"({"2":{"quantity":0.0,"amount":0.5}})", 6), 1, 0.5, true},
    {"a copy that does not say who took what goes by the later share, which keeps its shares",
     topping(1, 0.75, R"({"1":{"quantity":0.0,"amount":0.75}})", 5),
     topping(1, 1.5, std::nullopt, std::nullopt), 1, 0.75, true},
};

class ModifierCopies : public testing::TestWithParam<ModifierRow> {};

TEST_P(ModifierCopies, KeepEveryShareTakenOff)
{
    const ModifierRow& row = GetParam();
    for (const auto& [received, stored] :
         {std::pair(row.received, row.stored), std::pair(row.stored, row.received)}) {
        const OrderModifierObject weighed = copyRule::modifier(received, stored);
        EXPECT_EQ(weighed.modifierCount, row.modifierCount);
        EXPECT_DOUBLE_EQ(weighed.price, row.price);
        EXPECT_EQ(weighed.sharesTakenOff.has_value(), row.saysWhoTookWhat);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ModifierCopies, testing::ValuesIn(modifierRows), rowName);

TEST(ModifierCopies, BothSharesStandAgainstABackOfficeCopyWithoutTheKey)
{
    // Cheese of 1.50 on two burgers, half of it taken off on each till; the back office drops the
    // key and keeps the other till's copy.
    const OrderModifierObject here = topping(1, 0.75, R"({"1":{"quantity":0,"amount":0.75}})", 5);
    const OrderModifierObject there = topping(1, 0.75, R"({"2":{"quantity":0,"amount":0.75}})", 6);
    const OrderModifierObject both = copyRule::modifier(there, here);
    ASSERT_EQ(both.price, 0);
    const OrderModifierObject dropped = topping(1, 0.75, std::nullopt, there.priceChangedAt);
    EXPECT_EQ(copyRule::modifier(dropped, both).price, 0);
}

TEST(LineCopies, BothTakeOffsStandAgainstABackOfficeCopyWithoutTheKey)
{
    // Two cakes, one taken off on each till; the back office drops the key and keeps the other
    // till's copy, stamps and all.
    const auto takenOff = [](const char* byTerminal, qint64 stamp) {
        OrderObject line = cake(stamp);
        line.productCount = 1;
        line.unitsTakenOff = byTerminal;
        line.unitsChangedAt = stamp;
        return line;
    };
    const OrderObject here = takenOff(R"({"1":1.0})", 5);
    const OrderObject there = takenOff(R"({"2":1.0})", 6);
    const OrderObject both = copyRule::line(there, here, OnTie::arriving, false);
    ASSERT_EQ(both.productCount, 0);
    OrderObject dropped = there;
    dropped.unitsTakenOff.reset();
    for (const OnTie onTie : {OnTie::arriving, OnTie::stored})
        EXPECT_EQ(copyRule::line(dropped, both, onTie, false).productCount, 0);
}

/// The burgers and the cake: 32.40.
const std::vector<OrderModel> lines{{.count = 2, .tempRate = 12, .menu = {.id = 1}},
                                    {.count = 1, .tempRate = 8.4, .menu = {.id = 2}}};

TicketsObject ticket(const char* status, qint64 updateAt, double paid = 0)
{
    return {.ticketId = "t",
            .ticketStatus = status,
            .subtotal = 32.4,
            .paid = paid,
            .updateAt = updateAt};
}

TicketsObject editedOn(qint64 terminalId, TicketsObject copy)
{
    copy.editedTerminal = terminalId;
    return copy;
}

PaymentRecordObject record(double amount)
{
    return {.recordId = QString::number(amount), .name = "Cash", .amount = amount, .ticketId = "t"};
}

/// Money given back by a till that had the ticket settled, where it came to `owedThere` after.
PaymentRecordObject givenBackSettled(double amount, double owedThere)
{
    PaymentRecordObject refund = record(-amount);
    refund.settledWhenGivenBack = true;
    refund.owedWhenGivenBack = owedThere;
    return refund;
}

/// Put on the account by a till that knew of `givenBackThere` given back where it was settled.
TicketsObject onAccount(qint64 updateAt, double paid, std::optional<double> givenBackThere)
{
    TicketsObject copy = ticket("LATER", updateAt, paid);
    copy.givenBackWhenLater = givenBackThere;
    return copy;
}

struct TicketRow {
    const char* name;
    TicketsObject stored;
    TicketsObject received;
    std::vector<PaymentRecordObject> records;
    const char* status;
    double paid;
};

const TicketRow ticketRows[] = {
    {"a newer copy that owes does not undo the records",
     ticket("PAID", 1, 32.4),
     ticket("UNPAID", 2),
     {record(32.4)},
     "PAID",
     32.4},
    {"a newer copy of a refunded ticket stays refunded",
     ticket("REFUND", 1),
     ticket("PAID", 2, 32.4),
     {record(32.4), record(-32.4)},
     "REFUND",
     0},
    {"a newer copy of a merged ticket stays merged",
     ticket("MERGED", 1),
     ticket("PAID", 2, 8.4),
     {},
     "MERGED",
     0},
    {"a newer paid copy of a voided ticket stays void",
     ticket("VOID", 1),
     ticket("PAID", 2, 32.4),
     {record(32.4)},
     "VOID",
     32.4},
    {"an older void closes a paid ticket",
     ticket("PAID", 2, 32.4),
     ticket("VOID", 1),
     {record(32.4)},
     "VOID",
     32.4},
    {"money taken places a withdrawn kiosk order",
     [] {
         TicketsObject withdrawn = ticket("VOID", 2);
         withdrawn.ticketId = QString(kioskTicketPrefix) + "1";
         withdrawn.voidReason = kioskNotTakenReason;
         return withdrawn;
     }(),
     [] {
         TicketsObject paid = ticket("PAID", 1, 32.4);
         paid.ticketId = QString(kioskTicketPrefix) + "1";
         return paid;
     }(),
     {record(32.4)},
     "PAID",
     32.4},
    {"records that cover an older open copy pay it",
     ticket("UNPAID", 2),
     ticket("UNPAID", 1),
     {record(32.4)},
     "PAID",
     32.4},
    {"a paid copy owes again once its records no longer cover it",
     ticket("PAID", 1, 32.4),
     ticket("UNPAID", 2),
     {record(10)},
     "UNPAID",
     10},
    {"a newer paid copy owes what the money paid in does not cover",
     ticket("UNPAID", 1),
     ticket("PAID", 2, 24),
     {record(24)},
     "UNPAID",
     24},
    {"a void that crossed a refund in full stands",
     ticket("REFUND", 2),
     ticket("VOID", 1),
     {record(32.4), record(-32.4)},
     "VOID",
     0},
    {"a merge stands over a void", ticket("VOID", 2), ticket("MERGED", 1), {}, "MERGED", 0},
    {"a paid ticket that refunds took below stays paid",
     ticket("PAID", 1, 32.4),
     ticket("PAID", 2, 32.4),
     {record(32.4), record(-5)},
     "PAID",
     27.4},
    {"one given back beyond its lines where settled stays paid against a newer owing copy",
     ticket("PAID", 1, 27.4),
     ticket("UNPAID", 2),
     {record(32.4), givenBackSettled(5, 32.4)},
     "PAID",
     27.4},
    // Put on the account, then settled and given back beyond its lines, or crossing both.
    {"an account ticket settled and given back beyond its lines since stays paid",
     ticket("PAID", 1, 27.4),
     onAccount(2, 0, 0),
     {record(32.4), givenBackSettled(5, 32.4)},
     "PAID",
     27.4},
    {"put on the account knowing of what was given back beyond its lines, it owes",
     ticket("PAID", 1, 27.4),
     onAccount(2, 27.4, 5),
     {record(32.4), givenBackSettled(5, 32.4)},
     "LATER",
     27.4},
    {"put on the account knowingly there, against a newer paid copy not told of it, it owes",
     onAccount(1, 27.4, 5),
     ticket("PAID", 2, 27.4),
     {record(32.4), givenBackSettled(5, 32.4)},
     "LATER",
     27.4},
    {"put on the account by a till that does not say what it knew, it owes",
     ticket("PAID", 1, 27.4),
     onAccount(2, 27.4, {}),
     {record(32.4), givenBackSettled(5, 32.4)},
     "LATER",
     27.4},
    {"put on the account knowingly here, against a newer one put there before the refund",
     onAccount(1, 27.4, 5),
     onAccount(2, 27.4, 0),
     {record(32.4), givenBackSettled(5, 32.4)},
     "LATER",
     27.4},
    {"put on the account knowingly here, against a newer part payment there not told of it",
     onAccount(1, 27.4, 5),
     ticket("UNPAID", 2, 29.4),
     {record(32.4), givenBackSettled(5, 32.4), record(2)},
     "LATER",
     29.4},
    {"one that came to less where it was given back settled owes the rest",
     ticket("PAID", 2, 27.4),
     ticket("PAID", 1, 27.4),
     {record(32.4), givenBackSettled(5, 30)},
     "UNPAID",
     27.4},
    // Each till takes the other's copy of the same moment: both end paid.
    {"paid here while owing there at the same moment stays paid",
     editedOn(1, ticket("PAID", 2, 32.4)),
     editedOn(2, ticket("UNPAID", 2)),
     {record(32.4), record(-5)},
     "PAID",
     27.4},
    {"owing here while paid there at the same moment is paid",
     editedOn(2, ticket("UNPAID", 2)),
     editedOn(1, ticket("PAID", 2, 32.4)),
     {record(32.4), record(-5)},
     "PAID",
     27.4},
};

class TicketCopies : public testing::TestWithParam<TicketRow> {};

TEST_P(TicketCopies, FollowTheRecords)
{
    const TicketRow& row = GetParam();
    const TicketsObject merged =
        copyRule::ticket(row.received, row.stored, {.lines = lines, .records = row.records}).ticket;
    EXPECT_EQ(merged.ticketStatus, row.status);
    EXPECT_EQ(merged.paid, row.paid);
}

INSTANTIATE_TEST_SUITE_P(Rows, TicketCopies, testing::ValuesIn(ticketRows), rowName);

TEST(TicketCopies, PaidWithNothingTakenOwesOnlyForALineThatCameByAMove)
{
    // The payment screen took the ticket as paid, its burgers voided and its cake gone. Here the
    // cake is kept: a merge brought it, which that screen never saw, or it is the ticket's own,
    // whose void is still on its way.
    const std::vector<OrderModel> here{
        {.id = "burgers", .count = 2, .voidItem = 1, .tempRate = 12, .menu = {.id = 1}},
        {.id = "cake", .count = 1, .tempRate = 8.4, .menu = {.id = 2}}};
    const TicketsObject paid = ticket("PAID", 2);
    struct Case {
        const char* what;
        std::set<QString> movedIn;
        const char* status;
    };
    for (const auto& [what, movedIn, status] :
         {Case{"merged in", {"cake"}, "UNPAID"}, Case{"its own", {}, "PAID"}}) {
        SCOPED_TRACE(what);
        const copyRule::TicketCopy copy =
            copyRule::ticket(paid, paid, {.lines = here, .records = {}, .movedIn = movedIn});
        EXPECT_EQ(copy.ticket.ticketStatus, status);
        EXPECT_EQ(copy.overruled, std::string(status) == "UNPAID") << "the other till hears";
    }
}

/// The ticket with a discount and a gratuity, as one till or the other last changed them.
TicketsObject adjusted(qint64 updateAt, double discount, std::optional<qint64> discountAt,
                       double gratuity = 0, std::optional<qint64> gratuityAt = {})
{
    TicketsObject copy = ticket("UNPAID", updateAt);
    copy.discount = discount;
    copy.discountChangedAt = discountAt;
    copy.gratuity = gratuity;
    copy.gratuityChangedAt = gratuityAt;
    return copy;
}

struct PercentRow {
    const char* name;
    TicketsObject stored;
    TicketsObject received;
    double discount;
    double gratuity;
};

const PercentRow percentRows[] = {
    {"changed twice here, against a newer copy made before both", adjusted(2, 20, 2),
     adjusted(3, 0, {}), 20, 0},
    {"changed there after the change here, its clock behind", adjusted(5, 10, 5),
     adjusted(1, 15, 6), 15, 0},
    {"changed here, while the other changed another one", adjusted(2, 10, 2),
     adjusted(3, 0, {}, 5, 3), 10, 5},
    {"changed on both at once: the later change", adjusted(2, 10, 2), adjusted(3, 15, 3), 15, 0},
    {"changed by no terminal that stamps it: the newer copy", adjusted(1, 10, {}),
     adjusted(2, 15, {}), 15, 0},
};

class PercentCopies : public testing::TestWithParam<PercentRow> {};

TEST_P(PercentCopies, StandOnBothTills)
{
    const PercentRow& row = GetParam();
    for (const auto& [received, stored] :
         {std::pair{row.received, row.stored}, std::pair{row.stored, row.received}}) {
        const TicketsObject merged =
            copyRule::ticket(received, stored, {.lines = lines, .records = {}}).ticket;
        EXPECT_EQ(merged.discount, row.discount);
        EXPECT_EQ(merged.gratuity, row.gratuity);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PercentCopies, testing::ValuesIn(percentRows), rowName);

TEST(PercentEdits, AreStampedLaterThanTheChangeTheyFollowWhateverTheClock)
{
    TicketsObject before = adjusted(1, 10, 5'000);
    TicketsObject after = before;
    after.updateAt = 1'000;
    after.discount = 15;
    copyRule::noteEdit(before, after);
    EXPECT_EQ(after.discountChangedAt, 5'001);
    EXPECT_EQ(after.gratuityChangedAt, std::nullopt) << "unchanged";
}

/// A copy of one refund of 6.00 on the ticket that a till filed it under, moved there at `movedAt`.
PaymentRecordObject refund(const QString& ticketId, std::optional<qint64> movedAt)
{
    return {.recordId = "r", .amount = -6, .ticketId = ticketId, .movedAt = movedAt};
}

TEST(RecordCopies, KeepTheLaterMoveInEveryOrderOfArrival)
{
    // Moved on two tills apart; the copy of the later move is overtaken by an older one of the
    // same ticket.
    std::vector<PaymentRecordObject> copies{refund("T1", 100), refund("T1", 50), refund("T2", 70)};
    std::ranges::sort(copies, {}, &PaymentRecordObject::movedAt);
    do {
        std::optional<PaymentRecordObject> stored;
        QStringList order;
        for (const PaymentRecordObject& copy : copies) {
            stored = copyRule::record(copy, stored);
            order << QString("%1@%2").arg(*copy.ticketId).arg(*copy.movedAt);
        }
        EXPECT_EQ(stored->ticketId, "T1") << order.join(", ").toStdString();
        EXPECT_EQ(stored->movedAt, 100) << order.join(", ").toStdString();
    } while (std::ranges::next_permutation(copies, {}, &PaymentRecordObject::movedAt).found);
}

TEST(RecordCopies, ACopyThatLacksAKeyOfOursKeepsTheOneHere)
{
    // Given back where the ticket was settled, and moved: a back office that drops our keys
    // sends it back without them.
    PaymentRecordObject here = refund("T1", 100);
    here.settledWhenGivenBack = true;
    here.owedWhenGivenBack = 20.4;
    const PaymentRecordObject dropped = refund("T1", std::nullopt);
    const PaymentRecordObject kept = copyRule::record(dropped, here);
    EXPECT_EQ(kept.settledWhenGivenBack, true);
    EXPECT_EQ(kept.owedWhenGivenBack, 20.4);
    EXPECT_EQ(kept.movedAt, 100);

    // A later move that gave it up says so with the key: the move stands.
    PaymentRecordObject movedBack = refund("T1", 200);
    movedBack.settledWhenGivenBack = false;
    const PaymentRecordObject moved = copyRule::record(movedBack, here);
    EXPECT_EQ(moved.settledWhenGivenBack, false);
    EXPECT_EQ(moved.owedWhenGivenBack, std::nullopt);

    // What the record is stays, on a copy of the same ticket or of a later move alike: a credit's
    // place in its maker's order, and money taken on a withdrawn kiosk order.
    here.makerSeq = 7;
    here.takenWhenWithdrawn = true;
    for (const PaymentRecordObject& copy : {dropped, movedBack}) {
        const PaymentRecordObject weighed = copyRule::record(copy, here);
        EXPECT_EQ(weighed.makerSeq, 7);
        EXPECT_EQ(weighed.takenWhenWithdrawn, true);
    }
}

} // namespace
} // namespace vanu::test
