/*
 * Checks how the percent and the amount of an adjustment follow each other, first on
 * PercentAndAmount alone and then through the dialogs. The dialog tests share a pattern: show
 * opens a dialog and returns its pending result, taps work on the screen, and finish takes the
 * result. The dialog has to be closed, by one of its buttons or by pop, before finish can have an
 * answer. Discounts and surcharges come back as percentages, even where an amount was chosen.
 */
#include "promotions/cafe_fixture.h"
#include "screens/shared/adjustments/discount_dialog.h"
#include "screens/shared/adjustments/gratuity_dialog.h"
#include "screens/shared/adjustments/split_dialog.h"
#include "screens/shared/adjustments/surcharge_dialog.h"
#include "services/promotions/percent_and_amount.h"
#include "store/pref_keys.h"

namespace vanu::test {
namespace {

using Field = PercentAndAmount::Field;

TEST(PercentAndAmountTexts, FollowEachOther)
{
    struct Case {
        PercentAndAmount::Start start;
        Field field;
        const char* typed;
        const char* percent;
        const char* amount;
    };
    // The field typed into keeps its text, and the other one is worked out: 20 of 80 is 25.00, and
    // 5 of 300 rounds to 1.67. 1.125 rounds up to 1.13, but 1.005 gives 1.00 because its nearest
    // double lies just below it. A base of 0 gives 0.00 instead of a division by zero. Text
    // without a number falls back on the starting 12.5 percent, or on unreadablePercent, where 1
    // percent of 80 is 0.80.
    const std::vector<Case> cases{
        {{80}, Field::Percent, "10", "10", "8.00"},
        {{80}, Field::Amount, "20", "25.00", "20"},
        {{300}, Field::Amount, "5", "1.67", "5"},
        {{100}, Field::Percent, "1.125", "1.125", "1.13"},
        {{100}, Field::Percent, "1.005", "1.005", "1.00"},
        {{0}, Field::Amount, "5", "0.00", "5"},
        {{80, 12.5}, Field::Percent, "", "", "10.00"},
        {{80, 12.5}, Field::Amount, ".", "12.50", "."},
        {{80, 12.5, true}, Field::Percent, ".", ".", "10.0"},
        {{.baseAmount = 80, .unreadablePercent = 1}, Field::Percent, ".", ".", "0.80"},
    };
    for (const Case& test : cases) {
        PercentAndAmount values(test.start);
        values.set(test.field, test.typed);
        EXPECT_EQ(values.text(Field::Percent), test.percent);
        EXPECT_EQ(values.text(Field::Amount), test.amount);
    }
}

using AdjustmentDialogs = CafeFixture;

TEST_F(AdjustmentDialogs, ADiscountIsTypedOrTakenFromAPreset)
{
    auto typed = navigator().show<DiscountDialog>(80, 0);
    // The "<" deletes the 2, which leaves 10, and 10 percent of 80 is 8.00.
    screen.tapKeys("12<0");
    EXPECT_TRUE(screen.shows("8.00"));
    screen.tap("Amount:");
    screen.tap("Clear");
    // The keypad and the keyboard write into the same field, giving 20. Of 80 that is the 25.00
    // percent saved.
    screen.tapKeys("2");
    screen.type("0");
    screen.pictureAtEverySize("discount");
    screen.tap("Save");
    EXPECT_EQ(finish(std::move(typed)).value().discount, "25.00");

    auto ofCategory = navigator().show<DiscountDialog>(40, 5);
    screen.tap("Half-price bakery");
    screen.tap("Done");
    EXPECT_EQ(finish(std::move(ofCategory)).value().metaData["type"], "category");

    Pref::setPrefBool("PREVENT_MANUAL_DISCOUNT", true);
    auto ofAll = navigator().show<DiscountDialog>(40, 0);
    // The preset tapped last wins: 5 of 40 is 12.50 percent. The empty metaData shows that the
    // category preset before it left nothing behind.
    screen.tap("Half-price bakery");
    screen.tap("$5 off");
    EXPECT_FALSE(screen.offers("Save") || screen.offers("Discount:"));
    screen.picture("discount-presets-only");
    screen.tap("Done");
    const DiscountEntry entry = finish(std::move(ofAll)).value();
    EXPECT_EQ(entry.discount, "12.50");
    EXPECT_EQ(entry.discountReason, "$5 off");
    EXPECT_EQ(entry.metaData, Json::object());
}

TEST_F(AdjustmentDialogs, ASurchargeMustBeANumber)
{
    db().downSync().write(std::vector{
        SurchargeObject{.id = 9, .label = "Card", .value = 3, .isDelete = 0, .isAutomatic = 1}});
    auto surcharge = navigator().show<SurchargeDialog>(40, 0);
    // A lone point is refused in both fields, but at different moments: the percentage on Save,
    // the amount as soon as it is typed.
    screen.tapKeys(".");
    screen.tap("Save");
    EXPECT_TRUE(screen.shows("Surcharge: \".\" is not a number."));
    screen.tapOutside();
    screen.tap("Amount");
    screen.tapKeys(".");
    EXPECT_TRUE(screen.shows("Invalid Surcharge"));
    screen.tapOutside();
    // The 3 is an amount, so on a base of 40 the result is 7.5 percent.
    screen.tap("Card(3)");
    screen.pictureAtEverySize("surcharge");
    screen.tap("Save");
    EXPECT_EQ(finish(std::move(surcharge)), 7.5);

    auto none = navigator().show<SurchargeDialog>(40, 10);
    // This choice closes the dialog without Save, and its 0.0 replaces the starting 10.
    screen.tap("No Surcharge(0)");
    EXPECT_EQ(finish(std::move(none)), 0.0);
}

TEST_F(AdjustmentDialogs, AGratuityTakesANoteAndNeedsThePermission)
{
    auto tip = navigator().show<GratuityDialog>(80, 0);
    screen.tap("15%");
    screen.fill("Note:", "For Sam");
    // The keypad still edits the gratuity after the note has been filled in, so this leaves "1"
    // there and the note whole.
    screen.tapKeys("<");
    screen.pictureAtEverySize("gratuity");
    screen.tap("Done");
    const GratuityEntry entry = finish(std::move(tip)).value();
    EXPECT_EQ(entry.gratuity, "1");
    EXPECT_EQ(entry.note, "For Sam");

    Pref::setAll({{prefs::autoLogout, true}, {prefs::staffId, "999"}});
    auto refused = navigator().show<GratuityDialog>(80, 0);
    EXPECT_FALSE(screen.has("No Tip"));
    // Nothing was chosen, so the dialog has to be popped for finish to return, and its result is
    // empty.
    navigator().pop();
    EXPECT_FALSE(finish(std::move(refused)));
}

TEST_F(AdjustmentDialogs, SplitCountsAreGivenAsEntered)
{
    auto shares = navigator().show<SplitDialog>();
    // The first deletion comes before any digit, and the last one turns 2.53 into 2.5. The result
    // is text and may hold a fraction.
    screen.tapKeys("⌫2.53⌫");
    screen.picture("split-count");
    screen.tap("Done");
    EXPECT_EQ(finish(std::move(shares)), "2.5");

    auto parts = navigator().show<NumberSelectionDialog>();
    screen.picture("split-line");
    // One tap both picks the number and closes the dialog.
    screen.tap("7");
    EXPECT_EQ(finish(std::move(parts)), 7);
}

} // namespace
} // namespace vanu::test
