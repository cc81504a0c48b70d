/*
 * Covers a combo from the choice of products to the lines in the cart. ComboBuilder keeps the
 * picks per group, starts from the default options and reports what breaks a group's limits.
 * loadComboHelper turns picks into lines that share the combo price and one batch id, and
 * putComboInCart uses that id to find the lines an edit replaces. The groups have to be stored
 * before a builder is made, since the tests read its defaults and shortages straight away.
 */
#include "promotions/promotions_fixture.h"
#include "services/promotions/combo_builder.h"

namespace vanu::test {
namespace {

class Combos : public PromotionsFixture {
protected:
    ComboGroupObject addGroup(const QString& name, int min, int max,
                              std::vector<ComboGroupProductObject> options)
    {
        const ComboGroupObject group{
            .id = ++m_lastId, .comboId = 5, .min = min, .max = max, .groupName = name};
        // Groups and options draw their ids from one counter, so several groups can live side by
        // side in a test. An option gets its groupId here, whatever the caller put in it.
        for (ComboGroupProductObject& option : options) {
            option.id = ++m_lastId;
            option.groupId = group.id;
        }
        db.downSync().write(std::vector{group});
        db.downSync().write(std::move(options));
        return group;
    }

    const ComboObject combo{.comboId = 5, .comboPrice = 10};

private:
    qint64 m_lastId = 0;
};

TEST_F(Combos, ShareTheirPriceBySalePrice)
{
    struct Case {
        ComboPicks picks;
        double extra;
        const char* lines;
    };
    // A line's share is the combo price plus extra, times its sale price over the sum of them all.
    // In the first case 12 is split over 8, 3 and 4, so C gets 12 * 8 / 15 = 6.40. Picks with a
    // count of 0 or without a product are dropped. When the sale prices add up to 0, as with four
    // E, the 11 is charged all the same.
    const std::vector<Case> cases{
        {{{C, 1}, {B, 1}, {A, 1}}, 2, "1 C 6.40, 1 B 2.40, 1 A 3.20"},
        {{{A, 1}, {D, 1}}, 0, "1 A 4.00, 1 D 6.00"},
        {{{A, 1}, {B, 2}}, 10, "1 A 8.00, 2 B 12.00"},
        {{{B, 3}}, 0, "3 B 10.00"},
        {{{Missing, 1}, {A, 0}, {B, 1}, {E, 1}}, 0, "1 B 10.00, 1 E 0.00"},
        {{{E, 4}}, 1, "4 E 11.00"},
        {{}, 0, ""},
    };
    QSet<QString> batches;
    for (const Case& test : cases) {
        const auto lines = loadComboHelper(db.menu(), test.picks, combo, test.extra);
        EXPECT_EQ(described(lines), test.lines);
        for (const OrderModel& line : lines) {
            EXPECT_EQ(line.comboId, "5");
            EXPECT_EQ(line.comboBatch, lines[0].comboBatch);
            EXPECT_EQ(std::ranges::count(lines, line.id, &OrderModel::id), 1);
            batches << line.comboBatch.value();
        }
    }
    // Six of the seven cases yield lines, so six batches mean that no two calls shared one.
    EXPECT_EQ(batches.size(), 6);
}

TEST_F(Combos, AFullGroupLosesItsEarliestUnits)
{
    const ComboGroupObject group = addGroup("Mains", 0, 3, {});
    // The group holds three units, and a tap beyond that pushes out the oldest. In the last case
    // the two B push out two of the three A. Where A is tapped again after A, B and C, its own
    // first unit is the one that goes.
    const std::vector<std::pair<std::vector<qint64>, ComboPicks>> cases{
        {{A, B, C, D}, {{B, 1}, {C, 1}, {D, 1}}},
        {{A, B, C, A}, {{A, 1}, {B, 1}, {C, 1}}},
        {{A, B, C, B}, {{B, 2}, {C, 1}}},
        {{A, A, A, B, B}, {{A, 1}, {B, 2}}},
    };
    for (const auto& [taps, kept] : cases) {
        ComboBuilder builder(db, combo);
        for (const qint64 product : taps)
            builder.setCount(group, product, builder.count(group, product) + 1);
        EXPECT_EQ(builder.choices().at(group.id), kept);
    }
}

TEST_F(Combos, HoldEachGroupToItsLimits)
{
    // Both defaults are picked although only one is allowed, so the builder starts with an
    // objection. The default in Extras is not picked, since that group asks for no units: neither
    // C nor its extra 9 shows up in the lines.
    const auto mains = addGroup(
        "Mains", 1, 1, {{.productId = A, .isDefault = 1}, {.productId = B, .isDefault = 1}});
    addGroup("Extras", 0, 1, {{.productId = C, .isDefault = 1, .extraPricee = 9}});
    const auto sides = addGroup("Sides", 1, 2, {{.productId = D}});

    ComboBuilder builder(db, combo);
    // Mains has too many and Sides too few, but one objection is given at a time, so Sides is
    // named after Mains has been put right.
    EXPECT_EQ(builder.objection(), "only 1 Products from Mains category");
    builder.setCount(mains, B, 0);
    EXPECT_EQ(builder.objection(), "Select at least 1 Products from Sides category");
    builder.setCount(sides, D, 1);
    EXPECT_EQ(builder.objection(), std::nullopt);
    EXPECT_EQ(described(builder.lines()), "1 A 4.00, 1 D 6.00");
}

TEST_F(Combos, EveryUnitIsServedAndChargedHoweverItIsAdded)
{
    // A single default fills the whole minimum of its group, here two units. The price is 10 + 2 *
    // 1.5 + 2 = 15.00, and the units of both groups end up in one line.
    addGroup("First", 2, 2, {{.productId = A, .isDefault = 1, .extraPricee = 1.5}});
    addGroup("Second", 1, 1, {{.productId = A, .isDefault = 1, .extraPricee = 2}});
    EXPECT_EQ(described(ComboBuilder::quickAdd(db, combo).value()), "3 A 15.00");
    EXPECT_EQ(described(ComboBuilder(db, combo).lines()), "3 A 15.00");
}

TEST_F(Combos, AProductThatWasPutBackCostsWhatItsTileShows)
{
    // The deleted option comes first, so a lookup by product alone would find its 9. The live
    // option makes it 10 + 2 = 12.00.
    addGroup("Mains", 1, 1,
             {{.productId = A, .isDelete = 1, .extraPricee = 9},
              {.productId = A, .isDefault = 1, .extraPricee = 2}});
    EXPECT_EQ(described(ComboBuilder(db, combo).lines()), "1 A 12.00");
}

TEST_F(Combos, AHiddenDefaultLeavesTheChoiceToStaff)
{
    ProductObject hidden = lineOf(A).menu;
    hidden.isHidden = 1;
    db.menu().setProduct(hidden);
    addGroup("Mains", 1, 1, {{.productId = A, .isDefault = 1}, {.productId = B}});
    addGroup("Sides", 1, 1, {{.productId = A}});

    // Mains still has B to offer, so it is not among the shortages, while Sides has nothing left.
    // A builder that is handed choices, even empty ones, reports no shortages.
    EXPECT_FALSE(ComboBuilder::quickAdd(db, combo));
    EXPECT_EQ(ComboBuilder(db, combo).shortages(),
              QStringList{"No Products available in Sides category"});
    EXPECT_TRUE(ComboBuilder(db, combo, ComboChoices{}).shortages().isEmpty());
}

TEST_F(Combos, AnEditReplacesItsOwnBatchAndKeepsItsNotes)
{
    cart = {lineOf(C)};
    putComboInCart(cart, {loadComboHelper(db.menu(), {{A, 1}, {B, 1}}, combo, 0)});
    putComboInCart(cart, {loadComboHelper(db.menu(), {{A, 1}}, combo, 0)});
    cart[1].kitchenNote = "No salt";
    cart[1].modifiers = {{.quantity = 1, .name = "Cheese", .price = 1}};

    // The new lines go to the end of the cart, behind the other combo's A at 10.00. The edited A
    // takes over the note and the cheese, which makes it 4 + 1 = 5.00, and the B of the old batch
    // is gone.
    putComboInCart(cart,
                   {loadComboHelper(db.menu(), {{D, 1}, {A, 1}}, combo, 0), cart[1].comboBatch});
    EXPECT_EQ(described(cart), "1 C 8.00, 1 A 10.00, 1 D 6.00, 1 A 5.00");
    EXPECT_EQ(cart[3].kitchenNote, "No salt");
}

} // namespace
} // namespace vanu::test
