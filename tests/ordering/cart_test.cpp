/*
 * Checks how a cart's unsent lines merge, take a price tag and are removed, and how a scale label
 * is read. The cart tests add products or edit lines, change one thing such as the tag or the
 * header, then compare the lines' unit prices, counts or the subtotal.
 */
#include "services/ordering/cart.h"
#include "services/ordering/item_entry.h"
#include "services/ordering/ordering_prefs.h"
#include "support/data_fixture.h"
#include "support/fields_of.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;

class CartRules : public DataFixture {
protected:
    CartRules()
    {
        // The cart member is built before this body runs, so it has to find these rows when a tag
        // is set later.
        db.downSync().write(std::vector{PriceTagObject{.id = 7, .tagName = "Happy hour"}});
        db.downSync().write(std::vector{large});
        // The tag's price of 3 differs from tea's 4 and the large latte's 6, so a tag applied to
        // the wrong line shows in its unit price.
        std::vector<ProductPriceTagObject> prices;
        for (const qint64 id : {1, 2, 3})
            prices.push_back({.id = id, .productId = id, .pricetagsId = 7, .price = 3});
        db.downSync().write(prices);
    }

    [[nodiscard]] std::vector<double> unitPrices() const
    {
        return fieldsOf(cart.unsent(), &OrderModel::tempRate);
    }

    const ProductObject tea{.id = 1, .name = "Tea", .salePrice = 4};
    const ProductObject latte{.id = 2, .name = "Latte"};
    const ProductObject open{.id = 3, .name = "Open Item", .askprice = menuFlagSet};
    const SizesObject large{.id = 9, .productId = 2, .sizeName = "Large", .sizeAmount = 6};
    Cart cart{db, {.orderType = "bar"}};
};

TEST_F(CartRules, MergesOnlyPlainLinesThatAreTheSame)
{
    cart.add(tea);
    cart.add(tea);
    EXPECT_EQ(cart.unsent().size(), 2U);

    Pref::set(prefs::mergeOrder, true);
    const std::function<void(OrderModel&)> differences[] = {
        [](OrderModel& line) { line.tempRate = 5; },
        [](OrderModel& line) { line.sizeId = 9; },
        [](OrderModel& line) { line.tag.emplace().id = 7; },
        [](OrderModel& line) { line.modifiers.push_back({.id = 1, .quantity = 1}); },
        [](OrderModel& line) { line.kitchenNote = "Hot"; },
        [](OrderModel& line) { line.rateOfDiscount = 10; },
        [](OrderModel& line) { line.promoId = "1"; },
        [](OrderModel& line) { line.comboId = "1"; },
        [](OrderModel& line) { line.customerPromoUsed = true; },
        [](OrderModel& line) { line.menu.weight = menuFlagSet; },
    };
    // The edited tea must stay alone at 1, while the two plain adds after it join as 1 + 2 = 3.
    for (const auto& difference : differences) {
        cart.clearUnsent();
        cart.edit(cart.add(tea), difference);
        cart.add(tea);
        cart.add(tea, {.count = 2});
        EXPECT_THAT(fieldsOf(cart.unsent(), &OrderModel::count), ElementsAre(1, 3));
    }
}

TEST_F(CartRules, APriceTagRepricesOnlyLinesAtTheirListPrice)
{
    cart.add(tea);
    cart.add(tea, {.price = 9.5});
    cart.add(latte, {.size = large});
    cart.add(open, {.price = 12});

    cart.setPriceTag(7);
    // Only the first tea moves, from 4 to 3. The typed prices 9.5 and 12 stay, and so does the
    // large latte's 6, although the tag has a row for latte.
    EXPECT_THAT(unitPrices(), ElementsAre(3, 9.5, 6, 12));
    EXPECT_TRUE(cart.unsent()[0].tag && !cart.unsent()[2].tag);
    EXPECT_EQ(cart.prices().shownPrice(latte), 6);
    EXPECT_EQ(cart.prices().shownPrice(open), std::nullopt);

    cart.setPriceTag({});
    EXPECT_THAT(unitPrices(), ElementsAre(4, 9.5, 6, 12));
}

TEST_F(CartRules, AnOrderTypeBringsItsPriceTag)
{
    Pref::setPref("PRICETAG_DEFAULTDELIVERY_CATEGORY", "7");
    EXPECT_EQ(Cart(db, {.orderType = "delivery"}).prices().tagId(), 7);

    cart.add(tea);
    cart.setHeader({.orderType = "delivery"});
    EXPECT_THAT(unitPrices(), ElementsAre(3));
    // Takeout has no tag set here, so the line returns to its list price.
    cart.setHeader({.orderType = "takeout"});
    EXPECT_THAT(unitPrices(), ElementsAre(4));
}

TEST_F(CartRules, DeletingALineTakesItsComboAndItsPromotionAlong)
{
    const OrderModel part{
        .count = 1, .tempRate = 2, .menu = tea, .comboId = "1", .comboBatch = "a"};
    cart.addCombo({.lines = {part, part}});
    for (const double rate : {0, 100}) {
        cart.edit(cart.add(tea), [&](OrderModel& line) {
            line.promoId = "5";
            line.rateOfDiscount = rate;
        });
    }
    // Two combo parts at 2, one tea at 4 and one tea discounted by 100 percent: 2 + 2 + 4 + 0 = 8.
    EXPECT_EQ(cart.subtotal(), 8);

    cart.deleteOrder(QString(*cart.unsent()[1].id));
    // With both combo parts gone, the first line is the full-price tea. Removing it ends the
    // promotion, so the free tea is charged 4 again.
    cart.setCount(QString(*cart.unsent()[0].id), 0);
    ASSERT_EQ(cart.unsent().size(), 1U);
    EXPECT_EQ(cart.subtotal(), 4);
}

TEST(ScaleLabels, HoldACodeAndAPrice)
{
    // After the leading 20 come the code 00042 and the price digits, where 950 before the last
    // digit reads as 9.50.
    const std::optional<ScaleLabel> label = ScaleLabel::read("2000042009502");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->code, "00042");
    EXPECT_EQ(label->price, 9.5);
    // In turn: another first digit, 12 digits, 14 digits, and a letter among the digits.
    for (const char* other : {"1000042009502", "200004200950", "20000420095021", "20000420095x2"})
        EXPECT_FALSE(ScaleLabel::read(other)) << other;
}

} // namespace
} // namespace vanu::test
