#include "services/tables/refund_choice.h"

#include <gtest/gtest.h>

namespace vanu::test {
namespace {

const OrderModel dressedUp{.count = 3,
                           .notePrice = 1,
                           .rateOfDiscount = 10,
                           .tempRate = 10,
                           .modifiers = {{.quantity = 3, .price = 2}}};
const OrderModel plain{.count = 1, .tempRate = 5};
const OrderModel weighed{.count = 0.4, .tempRate = 20};
const OrderModel voided{.count = 1, .voidItem = 1, .tempRate = 7};

OrderModel refunded(OrderModel line, int units)
{
    line.refund = units;
    return line;
}

OrderModel inCombo(OrderModel line)
{
    line.comboBatch = "batch";
    return line;
}

RefundChoice chosen(const TicketsObject& ticket, std::vector<OrderModel> lines,
                    const std::vector<std::size_t>& taps)
{
    RefundChoice choice(ticket, std::move(lines));
    for (const std::size_t index : taps)
        choice.selectOrder(index);
    return choice;
}

TEST(RefundChoices, AreWorthWhatIsLeftAndPaid)
{
    const TicketsObject paid{.paid = 100};
    const struct {
        const char* name;
        TicketsObject ticket;
        std::vector<OrderModel> lines;
        std::vector<std::size_t> taps;
        double amount;
    } cases[] = {
        {"whole ticket", paid, {dressedUp, plain, voided}, {}, 39},
        {"percentages",
         {.surcharge = 2, .discount = 10, .gratuity = 4, .paid = 9},
         {plain},
         {},
         4.8},
        {"first unit takes the note price", paid, {dressedUp, plain}, {0}, 12},
        {"the rest does not", paid, {refunded(dressedUp, 1)}, {}, 22},
        {"two taps", paid, {refunded(dressedUp, 1), plain}, {0, 0}, 22},
        {"the third clears", paid, {refunded(dressedUp, 1), plain}, {0, 0, 0}, 27},
        {"nothing left", paid, {refunded(dressedUp, 3)}, {0}, 0},
        {"void cannot be chosen", paid, {voided, plain}, {0}, 5},
        {"less than a unit", paid, {weighed, plain}, {0}, 8},
        {"not yet paid", {.paid = 0}, {plain}, {}, 0},
        {"partly paid", {.paid = 2}, {plain}, {0}, 2},
        {"a cent left by rounding", {.paid = 5.01}, {refunded(plain, 1), plain}, {}, 5.01},
        {"two after three refunds of 1.04",
         {.discount = 10, .paid = 1.06},
         {{.count = 4, .tempRate = 1.16, .refund = 3}},
         {},
         1.06},
        {"more is no rounding", {.paid = 5.02}, {refunded(plain, 1), plain}, {}, 5},
    };
    for (const auto& [name, ticket, lines, taps, amount] : cases)
        EXPECT_DOUBLE_EQ(chosen(ticket, lines, taps).amount(), amount) << name;
}

TEST(RefundChoices, TakeACombosLinesOnlyInFull)
{
    const std::vector lines{inCombo(plain), inCombo(dressedUp), plain};
    EXPECT_TRUE(chosen({}, lines, {}).splitsCombo());
    EXPECT_TRUE(chosen({}, lines, {0, 1, 1}).splitsCombo());
    EXPECT_FALSE(chosen({}, lines, {0, 1, 1, 1}).splitsCombo());
    EXPECT_FALSE(
        chosen({}, {inCombo(voided), inCombo(refunded(plain, 1)), plain}, {}).splitsCombo());
}

} // namespace
} // namespace vanu::test
