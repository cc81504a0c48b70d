/*
 * Drives the combo, promotion and reward views through a scripted screen and checks what reaches
 * the cart, the caller or the stored customer. The combo tests open a ComboArea whose callback
 * writes to the fixture's cart, then read the subtotal after their steps. The prompt test starts a
 * question, answers it with taps and then finishes the task to get the answer. The last test uses
 * the whole order screen, with the customer's progress saved beforehand and read back after
 * sending.
 */
#include "base/money.h"
#include "model/order_type.h"
#include "model/pricing.h"
#include "promotions/cafe_fixture.h"
#include "screens/shared/combos/combo_area.h"
#include "screens/shared/promotions/window_promotion_prompts.h"
#include "screens/shared/routes.h"
#include "ui/layout.h"
#include "ui/page.h"

namespace vanu::test {
namespace {

class OfferViews : public CafeFixture {
protected:
    /// With about the room that the menu has beside the cart.
    ComboArea* openComboArea()
    {
        auto* area = new ComboArea([this](ComboLines combo) { putComboInCart(cart, combo); });
        auto page = std::make_unique<ui::Page>();
        page->setLayout(ui::row({ui::grow(area), ui::space(400)}, {.around = ui::padding}));
        navigator().open(std::move(page));
        area->showChooser();
        return area;
    }

    std::vector<OrderModel> cart;
};

TEST_F(OfferViews, ACombosDefaultsAreOneTapAway)
{
    ComboArea* area = openComboArea();
    screen.pictureAtEverySize("combo-chooser");
    // Capitals still find "Morning Tea for Two", so the search ignores case.
    screen.fill("Search combos ...", "TEA");
    EXPECT_FALSE(screen.has("Burger Meal"));
    screen.tap("Morning Tea for Two");
    EXPECT_EQ(amountText(subtotalOf(cart)), "18.00");

    // An empty order line is no combo: edit() returns false and tells staff why.
    EXPECT_FALSE(area->edit({}));
    EXPECT_TRUE(screen.shows("Not a combo"));
}

TEST_F(OfferViews, ACustomisedComboIsEditedFromItsChoices)
{
    ComboArea* area = openComboArea();
    screen.tap("Customise Morning Tea for Two");
    screen.tap("Less Long Black");
    screen.tap("Add");
    EXPECT_TRUE(screen.shows("Select at least 2 Products from Hot drinks category"));
    clock.advance(4s);
    screen.tap("Flat White");
    screen.pictureAtEverySize("combo-choices");
    for (const QSize size : {QSize(1366, 768), QSize(1024, 768), QSize(1080, 1920)}) {
        screen.resize(size.width(), size.height());
        EXPECT_THAT(screen.smallTargets(), testing::IsEmpty()) << size.width();
        for (const char* key : {"Less Long Black", "More Long Black", "Less Flat White"})
            EXPECT_TRUE(screen.showsItsWholeFace(key)) << key << ' ' << size.width();
    }
    // The loop leaves the window at 1080 by 1920, so a landscape size is set again before the test
    // goes on.
    screen.resize(1366, 768);
    screen.tap("Add");
    EXPECT_EQ(amountText(subtotalOf(cart)), "18.50");

    ASSERT_TRUE(area->edit(cart[0]));
    screen.tap("More Flat White");
    EXPECT_FALSE(screen.offers("Less Long Black"));
    screen.tap("Done");
    // The edit replaces the line: a second line would have made 18.50 + 19.00 = 37.50.
    EXPECT_EQ(amountText(subtotalOf(cart)), "19.00");

    // An edit that is closed must not cost the cart its combo when the next one is added.
    ASSERT_TRUE(area->edit(cart[0]));
    screen.tap("Close combo");
    screen.longPress("Burger Meal");
    screen.tap("Side   Min  1  Max 1");
    screen.tap("+1.5");
    screen.tap("Add");
    // The burger meal adds 30.50 to the 19.00 already there. Had the closed edit still been
    // pending, the meal would have taken the first combo's place.
    EXPECT_EQ(amountText(subtotalOf(cart)), "49.50");
}

TEST_F(OfferViews, StaffPickAPromotionAndACustomersRewards)
{
    WindowPromotionPrompts prompts(
        [](const ProductObject& product) { return moneyText(product.salePrice); });
    auto promotion = prompts.choosePromotion({"$1 off kombucha", "Any three slices, $3 off"});
    screen.picture("promotion-choice");
    screen.tap("Any three slices, $3 off");
    // The answer is the zero-based position in the offered names, so the second name gives 1.
    EXPECT_EQ(finish(std::move(promotion)), 1);

    RewardOffer offer{.allowance = 2};
    for (const qint64 id : {102, 106, 602})
        offer.products.push_back(db().menu().getFoodById(id).value());
    auto picks = prompts.chooseRewards(offer);
    // Three taps meet an allowance of 2, so one pick has to give way: 102 is absent from the
    // result.
    for (const char* name : {"Long Black", "Espresso", "Croissant"})
        screen.tap(name);
    EXPECT_TRUE(screen.shows("x 1.0"));
    screen.pictureAtEverySize("customer-reward");
    screen.tap("Confirm");
    EXPECT_EQ(finish(std::move(picks)), (std::vector<qint64>{106, 602}));
}

TEST_F(OfferViews, ARewardedOrderIsSentAndCountedOnce)
{
    const QString mere = "111767643200010";
    // Reads the customer from the database on each call, so it sees what sending the order stored.
    const auto progress = [&] {
        const auto stored = db().customers().getCustomerById(mere)->cussstomerMapp;
        return parseJson(stored.value()).value().at("1").get<double>();
    };
    db().customers().savePromotionProgress(mere, R"({"1":0.9})");
    navigator().push(OrderRoute{.orderType = orderTypes::takeout});
    screen.tap("Customer");
    screen.fill("Name", "mere");
    screen.tap("Mere Walker");
    screen.tap("Proceed");
    screen.tap("Long Black");
    screen.tap("Croissant", "Free products");
    screen.tap("Confirm");
    screen.tap("Long Black");
    screen.tap("Combos");
    screen.tap("Customise Burger Meal");
    screen.tap("Add");
    screen.tap("Send");
    // 0.9 plus 0.2, less one whole reward, leaves 0.1. The sum is not exact in doubles, hence the
    // tolerance.
    EXPECT_NEAR(progress(), 0.1, 1e-9);
}

} // namespace
} // namespace vanu::test
