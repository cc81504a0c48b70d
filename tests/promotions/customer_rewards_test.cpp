/*
 * Follows a customer's progress towards free products across visits, rewards and voids.
 * checkForCustomerPromo adds what the cart earns to the stored progress, offers a reward when a
 * whole one is reached, and puts the picks in the cart as free lines. saveProgress stores what the
 * cart earned without a reward, and customerPromoOnVoid takes it back. Progress is kept on the
 * customer as JSON, by promotion id, where 1 stands for one full reward.
 */
#include "promotions/promotions_fixture.h"
#include "services/promotions/customer_rewards.h"

namespace vanu::test {
namespace {

class CustomerRewarding : public PromotionsFixture {
protected:
    CustomerRewarding()
    {
        db.customers().addCustomer({.customerId = "1", .name = "Mere"});
        reward({.idd = 1,
                .rule_set = "1",
                .rule_count = 10,
                .result_set = "2,6,3",
                .result_count = 1});
    }

    void reward(CustomerPromotions rule)
    {
        // Writing a rule with an idd that is already stored replaces it, which lets a test change
        // promotion 1 from the constructor.
        rule.enabled = true;
        rule.is_delete = false;
        db.downSync().write(std::vector{rule});
    }

    bool check() { return finish(rewards.checkForCustomerPromo("1")); }
    CustomerObject customer() { return db.customers().getCustomerById("1").value(); }
    double progress(const char* promotion = "1")
    {
        // Needs stored progress for the promotion: a missing map or key throws.
        return parseJson(customer().cussstomerMapp.value()).value().at(promotion).get<double>();
    }

    // The callback adds the line at its normal price and returns a reference to it, through which
    // the reward can make it free.
    CustomerRewards rewards{db, staff, cart,
                            [this](const ProductObject& product, double count) -> OrderModel& {
                                return cart.emplace_back(lineOf(product.id, count));
                            }};
};

TEST_F(CustomerRewarding, TheTenthVisitEarnsTheFreeProduct)
{
    staff.picks = {C};
    // A visit is worth 1 / 10. Ten tenths added up as doubles fall just short of 1, yet the tenth
    // visit has to earn. The second save must add nothing, because the first has already counted
    // the line.
    for (int visit = 1; visit <= 10; ++visit) {
        cart = {lineOf(A)};
        EXPECT_EQ(check(), visit == 10);
        rewards.saveProgress("1", cart);
        rewards.saveProgress("1", cart);
    }
    ASSERT_EQ(staff.rewardOffers.size(), 1);
    EXPECT_EQ(staff.rewardOffers[0].allowance, 1);
    // One of the three ids in result_set has no product to offer.
    EXPECT_EQ(staff.rewardOffers[0].products.size(), 2);
    EXPECT_EQ(described(cart), "1 A 4.00, 1 C 0.00");
    EXPECT_EQ(cart[1].kitchenNote, "Free Product");
    EXPECT_EQ(customer().cussstomerMapp, R"({"1":0.0})");
}

TEST_F(CustomerRewarding, WhatIsNotTakenStaysAsProgress)
{
    reward({.idd = 1, .rule_set = "1", .rule_count = 2, .result_set = "2,3", .result_count = 2});
    // The second line belongs to a combo and does not count. Five units at two per reward make
    // 2.5, so two whole rewards of two products allow 4.
    cart = {lineOf(A, 5), lineOf(A, 4)};
    cart[1].comboBatch = "9";
    EXPECT_FALSE(check()) << "Cancelled";
    EXPECT_FALSE(customer().cussstomerMapp);
    EXPECT_EQ(staff.rewardOffers.at(0).allowance, 4);

    staff.picks = {C, B, C};
    EXPECT_TRUE(check());
    EXPECT_EQ(described(cart), "5 A 20.00, 4 A 16.00, 2 C 0.00, 1 B 0.00");
    // Three of the four were taken, which costs 3 / 2 of a reward: 2.5 - 1.5 = 1.
    EXPECT_DOUBLE_EQ(progress(), 1);
}

TEST_F(CustomerRewarding, ARewardSavesTheOtherPromotionsOnceAndNothingElse)
{
    reward({.idd = 2, .rule_set = "4", .rule_count = 4, .result_set = "2", .result_count = 1});
    reward({.idd = 3, .rule_set = "1,x", .rule_count = 0, .result_set = "2", .result_count = 1});
    db.customers().savePromotionProgress("1", R"({"1":0.6,"8":2.5})");
    db.customers().addCreditToCustomer("1", 20, "Cash");
    // Promotion 1 reaches 0.6 + 5 / 10 = 1.1 and keeps 0.1 after the reward, while promotion 2
    // gains 1 / 4. Promotion 3 has a rule_count of 0 and must not be offered. Promotion 8 has no
    // rule here, but its progress has to survive the save.
    cart = {lineOf(A, 5), lineOf(D)};
    staff.picks = {B};

    EXPECT_TRUE(check());
    EXPECT_FALSE(check());
    rewards.saveProgress("1", cart);
    EXPECT_NEAR(progress(), 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(progress("2"), 0.25);
    EXPECT_DOUBLE_EQ(progress("8"), 2.5);
    EXPECT_EQ(customer().credit, 20);
}

TEST_F(CustomerRewarding, AVoidGivesBackOnlyForItsOwnUnits)
{
    db.customers().savePromotionProgress("1", R"({"1":0.1})");
    OrderModel free = lineOf(C);
    free.tempRate = 0;
    OrderModel voidedEarlier = lineOf(A, 2);
    voidedEarlier.voidItem = 1;

    // Two of the five units are voided, so 0.1 - 0.2 leaves -0.1: progress may drop below zero.
    rewards.customerPromoOnVoid("1", {{lineOf(A, 5), 2}});
    EXPECT_NEAR(progress(), -0.1, 1e-12);
    // The three units take 0.3, the line voided earlier takes nothing, and the free product gives
    // its whole reward back: -0.1 - 0.3 + 1 = 0.6.
    rewards.customerPromoOnVoid("1", {{lineOf(A, 3), 3}, {voidedEarlier, 2}, {free, 1}});
    EXPECT_NEAR(progress(), 0.6, 1e-12);
}

TEST_F(CustomerRewarding, NeedsACustomer)
{
    cart = {lineOf(A, 20)};
    EXPECT_FALSE(finish(rewards.checkForCustomerPromo(std::nullopt)));
    rewards.saveProgress(std::nullopt, cart);
    EXPECT_TRUE(staff.rewardOffers.empty());
    // The line must stay unmarked, or it could not count once a customer is chosen.
    EXPECT_FALSE(cart[0].customerPromoUsed);
}

} // namespace
} // namespace vanu::test
