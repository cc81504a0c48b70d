/*
 * Checks how a cart line is read from the till's JSON and how lines are summed and grouped for the
 * display. Each test starts from the same valid line, two at 5.00 with one modifier, and changes
 * single fields to reach its cases.
 */
#include "services/customer_display/display_line.h"

#include <gtest/gtest.h>

namespace vanu::customer_display {
namespace {

Json lineJson()
{
    return {{"id", "L1"},
            {"count", 2},
            {"voidItem", 0},
            {"voidReason", nullptr},
            {"kitchenNote", nullptr},
            {"notePrice", nullptr},
            {"rateOfDiscount", nullptr},
            {"tempRate", 5.0},
            {"size", nullptr},
            {"paidcount", 0},
            {"combo_name", ""},
            {"combo_batch_id", ""},
            {"combo_combined_price", ""},
            {"tag", ""},
            {"menu",
             {{"id", 101},
              {"user_id", 207},
              {"name", "Flat White"},
              {"sale_price", 5.0},
              {"photo", nullptr}}},
            {"modifiers",
             Json::array({{{"id", 1}, {"quantity", 2}, {"name", "Oat"}, {"price", 1.0}}})}};
}

TEST(DisplayLine, ReadsWhatTheTillWritesAndRefusesWhatIsBroken)
{
    const TicketObject line = TicketObject::fromJson(lineJson());
    EXPECT_EQ(line.rateOfDiscount, 0) << "null is no discount";
    EXPECT_EQ(line.comboCombinedPrice, 0);
    EXPECT_FALSE(line.isInCombo());
    EXPECT_EQ(line.menu.userId, 207);
    // The line's 2 × 5.00 and the modifier's 2 × 1.00 make 12.00; multiplying the modifier by the
    // line's count as well would give 14.00.
    EXPECT_EQ(lineAmount(line), 12.0) << "the modifier's quantity covers the whole line";

    Json nameless = lineJson();
    nameless["menu"]["name"] = nullptr;
    nameless["menu"]["user_id"] = nullptr;
    EXPECT_EQ(TicketObject::fromJson(nameless).menu.name, "");

    // A key may hold null, as rateOfDiscount does in the base line, but a line that lacks the key
    // is refused. sale_price is erased inside the menu, the others on the line itself.
    for (const char* broken : {"sale_price", "count", "modifiers", "rateOfDiscount"}) {
        Json line = lineJson();
        if (std::string(broken) == "sale_price")
            line["menu"].erase(broken);
        else
            line.erase(broken);
        EXPECT_THROW(std::ignore = TicketObject::fromJson(line), std::exception) << broken;
    }
    Json wrongKind = lineJson();
    wrongKind["tempRate"] = "five";
    EXPECT_THROW(std::ignore = TicketObject::fromJson(wrongKind), std::exception);
}

TEST(DisplayLine, AddsUpAsTheDisplayShowsIt)
{
    // 2 × 5.00 less 10% leaves 9.00. The values 1 and 2 in voidItem both keep a line out of the
    // sum, so the cart comes to this line alone.
    Json discounted = lineJson();
    discounted["rateOfDiscount"] = 10;
    discounted["modifiers"] = Json::array();
    Json voided = lineJson();
    voided["voidItem"] = 1;
    Json struck = lineJson();
    struck["voidItem"] = 2;
    const std::vector<TicketObject> cart{TicketObject::fromJson(discounted),
                                         TicketObject::fromJson(voided),
                                         TicketObject::fromJson(struck)};
    EXPECT_EQ(money(lineAmount(cart[0])), "9.00");
    EXPECT_EQ(money(getTotalSum(cart)), "9.00") << "void lines add nothing";
    EXPECT_EQ(countText(1.5), "1.500");
    EXPECT_EQ(countText(3), "3");
}

TEST(DisplayLine, HeadsEachComboOnItsFirstLine)
{
    const auto inBatch = [](const char* batch) {
        Json line = lineJson();
        line["combo_batch_id"] = batch;
        return TicketObject::fromJson(line);
    };
    // Lines without a batch are passed over when looking back: index 2 skips index 1 and finds its
    // own B at index 0, so it heads nothing. Index 3 finds B, which differs from C, so it starts a
    // combo.
    const std::vector<TicketObject> cart{inBatch("B"), inBatch(""), inBatch("B"), inBatch("C")};
    EXPECT_TRUE(startsCombo(cart, 0));
    EXPECT_FALSE(startsCombo(cart, 1));
    EXPECT_FALSE(startsCombo(cart, 2)) << "the nearest earlier batch is the same";
    EXPECT_TRUE(startsCombo(cart, 3));
}

} // namespace
} // namespace vanu::customer_display
