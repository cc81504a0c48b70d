/*
 * Checks which promotions are offered for a cart and what they do to its lines. promote stores one
 * promotion with its rules, match runs the matcher over the shared cart, and described turns the
 * lines into text, with a star on those that a promotion has marked. A line with more units than a
 * promotion needs is split, so one part stays at full price. The scripted staff decide whether an
 * offer is taken, and settings can hold it back.
 */
#include "promotions/promotions_fixture.h"
#include "services/promotions/combo_helper.h"
#include "services/promotions/promotion_matcher.h"

namespace vanu::test {
namespace {

using namespace promoTypes;
using Rules = std::vector<PromotionRulesObject>;

class PromotionMatching : public PromotionsFixture {
protected:
    static PromotionRulesObject rule(qint64 productId, int quantity = 1)
    {
        return {.productId = productId, .quantity = quantity};
    }

    // One rule that a list of product ids fulfils together, unlike rule, which asks for a single
    // product.
    static PromotionRulesObject group(const QString& productIds, int quantity)
    {
        return {.productIds = productIds, .quantity = quantity};
    }

    /// Makes this the shop's only promotion.
    void promote(const QString& type, const QString& clause, Rules rules)
    {
        // Old rules have to go first, since the new ones get fresh ids and would otherwise join
        // them. The promotion itself keeps id 7 and is overwritten.
        db.box<PromotionRulesObject>().removeAll();
        for (PromotionRulesObject& stored : rules) {
            stored.id = ++m_lastRuleId;
            stored.promoId = 7;
        }
        db.downSync().write(std::move(rules));
        db.downSync().write(std::vector{
            PromotionsObject{.id = 7, .promoName = type, .promoType = type, .ruleClause = clause}});
    }

    bool match(const OrderModel& line = {}, MatchOptions options = {})
    {
        return finish(matcher.newOrderPromotionMatch(line, options));
    }

    OrderModel sized(qint64 productId, const QString& size)
    {
        OrderModel line = lineOf(productId);
        line.size = size;
        return line;
    }

    PromotionMatcher matcher{db, staff, cart};

private:
    qint64 m_lastRuleId = 0;
};

// A fixed discount comes off each unit and stops at zero. A percentage stops at 100. For comboOff
// the amount is spread by price: 2.5 off one A and two B, worth 10, is 25 percent, so they cost
// 3.00 and 4.50. A rule's quantity has to be found in one line: two lines of one A do not meet a
// rule for two.
TEST_F(PromotionMatching, PricesTheCartByEachKind)
{
    struct Case {
        const char* type;
        const char* clause;
        Rules rules;
        // A group takes whole lines until its quantity is reached. For three units, two A and two
        // B are used and C is left alone: 2.8 off 14 is 20 percent, which gives 6.40 and 4.80.
        // Fractions count too, so 0.4 + 0.7 reaches 1 while 0.4 + 0.5 does not.
        std::vector<std::pair<qint64, double>> lines;
        /// Null when the promotion is not offered.
        const char* after;
    };
    // The price is shared by sale price: C and D, worth 8 and 6, cost 10 * 8 / 14 = 5.71 and 4.29.
    // It does not raise a price, so one C stays at 8.00.
    const char* twoForTen = R"({"count": 2, "price": 10})";
    // The free units are added as a line of their own, even when the same product was bought.
    const char* freeB = R"([{"quantity": 2, "productid": "2"}])";
    const char* thenMissing = R"([{"quantity":1,"productid":"2"}, {"quantity":1,"productid":"6"}])";
    // clang-format off
    const std::vector<Case> cases{
        {fixedDiscount, "1.5", {rule(D), rule(A)}, {{D, 1}, {A, 1}}, "1 D* 4.50, 1 A* 2.50"},
        {fixedDiscount, "5", {rule(B)}, {{B, 1}}, "1 B* 0.00"},
        {fixedDiscount, "5", {rule(E)}, {{E, 1}}, "1 E* 0.00"},
        {fixedDiscount, "-1", {rule(A)}, {{A, 2}}, "1 A 4.00, 1 A* 4.00"},
        {fixedDiscount, "one", {rule(A)}, {{A, 2}}, "2 A 8.00"},
        {fixedDiscount, "1", {rule(A, 2)}, {{A, 1}, {A, 1}}, nullptr},
        {percentageDiscount, "25", {rule(A, 2)}, {{A, 5}}, "3 A 12.00, 2 A* 6.00"},
        {percentageDiscount, "150", {rule(A)}, {{A, 1}}, "1 A* 0.00"},
        {comboOff, "2.5", {rule(A), rule(B, 2)}, {{A, 1}, {B, 3}}, "1 A* 3.00, 1 B 3.00, 2 B* 4.50"},
        {comboOff, "2.5", {rule(A), rule(B, 2)}, {{A, 1}, {B, 1}}, nullptr},
        {comboOff, "2", {rule(E)}, {{E, 1}}, "1 E* 0.00"},
        {groupedDiscount, "2.8", {group("1,2,3", 3)}, {{A, 2}, {B, 2}, {C, 1}},
         "2 A* 6.40, 2 B* 4.80, 1 C 8.00"},
        {groupedDiscount, "9", {group("1,2", 1)}, {{A, 0.4}, {B, 0.7}}, "0.4 A* 0.00, 0.7 B* 0.00"},
        {groupedDiscount, "1", {group("1,2", 1)}, {{A, 0.4}, {B, 0.5}}, nullptr},
        {groupedDiscount, "1", {group("1", 1)}, {{A, 1}}, nullptr},
        {groupedDiscount, "1", {group("1, 2", 1)}, {{B, 1}}, nullptr},
        {groupSelectFixedPrice, twoForTen, {rule(C), rule(D), rule(A)}, {{A, 1}, {C, 1}, {D, 1}},
         "1 A 4.00, 1 C* 5.71, 1 D* 4.29"},
        {groupSelectFixedPrice, twoForTen, {rule(C)}, {{C, 3}}, "2 C 16.00, 1 C* 8.00"},
        {groupSelectFixedPrice, twoForTen, {rule(C)}, {}, ""},
        {groupSelectFixedPrice, "[]", {rule(C)}, {{C, 2}}, "2 C 16.00"},
        {buyNGetMFree, freeB, {rule(B, 3)}, {{B, 3}}, "3 B* 9.00, 2 B* 0.00"},
        {comboFree, freeB, {rule(A), rule(C)}, {{A, 1}, {C, 1}}, "1 A* 4.00, 1 C* 8.00, 2 B* 0.00"},
        {comboFree, thenMissing, {rule(A)}, {{A, 1}}, "1 A 4.00, 1 B* 0.00"},
        {"SOMETHING_NEW", "", {rule(A)}, {{A, 1}}, "1 A* 4.00"},
    };
    // clang-format on
    for (const Case& test : cases) {
        promote(test.type, test.clause, test.rules);
        cart.clear();
        for (const auto& [productId, count] : test.lines)
            cart.push_back(lineOf(productId, count));
        const QString before = described(cart);
        SCOPED_TRACE(QStringList({test.type, test.clause, before}).join(" | ").toStdString());

        // A match can succeed without changing a price, as with a clause that cannot be read.
        // Where nothing is offered, the cart has to stay exactly as it was.
        EXPECT_EQ(match(), test.after != nullptr);
        EXPECT_EQ(described(cart), test.after ? QString(test.after) : before);
        for (const OrderModel& line : cart)
            EXPECT_LE(line.rateOfDiscount.value_or(0), 100);
    }
}

TEST_F(PromotionMatching, ASplitLineIsStillTheSameItemForTheKitchen)
{
    promote(percentageDiscount, "50", {rule(A)});
    cart = {sized(A, "Large")};
    cart[0].count = 2;
    cart[0].sizeId = 3;
    cart[0].tag = PriceTagObject{};
    cart[0].kitchenNote = "Hot";
    cart[0].notePrice = 1;
    cart[0].modifiers = {{.quantity = 1, .name = "Oat", .price = 0.5}};

    ASSERT_TRUE(match());
    // The unit left behind costs 4 + 1 + 0.5 = 5.50. The split-off unit has the size, tag and note
    // text but not the charges for note and modifier, so half price is 2.00.
    EXPECT_EQ(described(cart), "1 A 5.50, 1 A* 2.00");
    EXPECT_EQ(cart[1].size, "Large");
    EXPECT_EQ(cart[1].sizeId, 3);
    EXPECT_EQ(cart[1].kitchenNote, "Hot");
    EXPECT_TRUE(cart[1].tag);

    // The second match takes the remaining unit, which needs no split. Removing the promotion then
    // restores both prices.
    ASSERT_TRUE(match());
    EXPECT_FALSE(match()) << "A marked line is never matched again";
    removePromotion(cart, "7");
    EXPECT_EQ(described(cart), "1 A 5.50, 1 A 4.00");
}

TEST_F(PromotionMatching, AnEditedComboLeavesNothingOfItsPromotionBehind)
{
    const ComboObject combo{.comboId = 5, .comboPrice = 7};
    promote(comboFree, R"([{"quantity": 1, "productid": "3"}])", {rule(A)});
    cart = loadComboHelper(db.menu(), {{A, 2}, {D, 1}}, combo, 0);
    ASSERT_TRUE(match());
    // The combo price of 7 is shared over two A and one D, worth 14, so an A costs 2.00 and D
    // 3.00. Splitting A for the promotion keeps these shares.
    EXPECT_EQ(described(cart), "1 A 2.00, 1 A* 2.00, 1 D 3.00, 1 C* 0.00");

    // The marked A leaves with its batch. C is not part of the batch, so it stays, but loses its
    // mark and costs 8.00 again.
    putComboInCart(cart, {loadComboHelper(db.menu(), {{D, 1}}, combo, 0), cart[0].comboBatch});
    EXPECT_EQ(described(cart), "1 C 8.00, 1 D 7.00");
}

TEST_F(PromotionMatching, StaffAndSettingsDecideWhetherItApplies)
{
    promote(fixedDiscount, "1", {rule(A)});
    cart = {lineOf(A)};
    staff.choice.reset();
    EXPECT_FALSE(match());
    EXPECT_EQ(staff.offered, std::vector<QStringList>{{fixedDiscount}});
    cart.push_back(lineOf(B));
    EXPECT_FALSE(match(lineOf(B)));
    EXPECT_EQ(staff.offered.size(), 1U) << "a dismissed question is not put again";
    cart.pop_back();

    staff.choice = 0;
    // An entry matches a part of the size, ignoring case, so "Large Cup" is excluded, and override
    // does not get past that. The empty entry after the comma must not match a line without a
    // size, as the last match shows.
    Pref::set(prefs::promoExclusions, "large,");
    EXPECT_FALSE(match(sized(B, "Large Cup"), {.override = true}));
    Pref::set(prefs::promoAutoApplyOff, true);
    EXPECT_FALSE(match());
    EXPECT_EQ(described(cart), "1 A 4.00");
    // Override does get past the setting that turns automatic promotions off.
    EXPECT_TRUE(match({}, {.override = true}));
}

TEST_F(PromotionMatching, ExcludedSizesStayOutOfGroups)
{
    promote(groupedDiscount, "1", {group("1,2", 1)});
    Pref::set(prefs::promoExclusions, "large");
    cart = {sized(A, "Large"), sized(A, "Large Cup")};
    // For the offer, a partial match is enough to exclude, so neither line counts.
    EXPECT_FALSE(match());

    // Once the group is offered, only a whole size name keeps a line out.
    cart.push_back(lineOf(B));
    EXPECT_TRUE(match());
    // "Large Cup" now fills the group's one unit and gets the 1 off. "Large" is skipped, and B is
    // not needed any more.
    EXPECT_EQ(described(cart), "1 A 4.00, 1 A* 3.00, 1 B 3.00");
}

TEST_F(PromotionMatching, FollowsTheBackOfficeBetweenTaps)
{
    promote(fixedDiscount, "1", {rule(B)});
    cart = {lineOf(A)};
    EXPECT_FALSE(match());

    PromotionRulesObject deleted = rule(B);
    deleted.isDelete = 1;
    // The same matcher has to notice this change, so it cannot rely on rules from the call before.
    promote(fixedDiscount, "1", {deleted});
    EXPECT_TRUE(match()) << "With its rules deleted, nothing stands in its way";

    // The stored row is read and changed rather than built anew, so that being inactive is the
    // only difference.
    PromotionsObject stored = db.offers().promoCoreSingle("7").value();
    stored.isInactive = 1;
    db.downSync().write(std::vector{stored});
    EXPECT_FALSE(match());
}

} // namespace
} // namespace vanu::test
