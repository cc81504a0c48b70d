/*
 * Checks how taps on modifiers fill an order line within its group's limits, which grow with the
 * line's count. Taps are written as letters and the resulting picks are read back as letters, so
 * each case compares two short strings.
 */
#include "services/ordering/modifier_choice.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vanu::test {
namespace {

ModifierCategoryObject sauces(std::optional<int> most, int allowSame)
{
    return {.modicatId = 6,
            .modifierscategoriesName = "Sauce",
            .minModifier = 1,
            .maxModifier = most,
            .allowSame = allowSame,
            .isMandatory = 1};
}

/// Each letter is a tap on the modifier of that name.
OrderModel afterTaps(const QString& taps, const ModifierCategoryObject& group, double count = 1)
{
    OrderModel line{.count = count};
    // The letter's code serves as the id, so the same letter is the same modifier.
    for (const QChar name : taps)
        addModifier(line, group, {.id = name.unicode(), .modifiersName = name});
    return line;
}

QString picks(const OrderModel& line)
{
    QString letters;
    // Repeats of one modifier come out side by side, whatever the order of the taps.
    for (const ModifierModel& modifier : line.modifiers)
        letters += modifier.name.repeated(modifier.quantity);
    return letters;
}

TEST(ModifierChoice, KeepsAGroupWithinItsLimit)
{
    const struct {
        std::optional<int> most;
        int allowSame;
        double count;
        const char* taps;
        const char* picks;
    } cases[] = {
        {2, 1, 1, "ABC", "BC"}, {2, 1, 1, "ABA", "AB"},   {2, 0, 1, "ABB", "AB"},
        {3, 0, 1, "AA", "AA"},  {0, 1, 1, "AB", "B"},     {{}, 0, 1, "AABC", "ABC"},
        {1, 1, 1, "AA", "A"},   {{}, 1, 1, "AAA", "AAA"}, {1, 1, 2, "ABC", "BC"},
    };
    // A new pick in a full group pushes out the oldest: ABC with a limit of 2 leaves BC. A limit
    // of 0 acts as 1, and a limit of 1 on a count of 2 allows two picks. Without a limit,
    // allowSame 0 keeps AABC to ABC.
    for (const auto& row : cases) {
        EXPECT_EQ(picks(afterTaps(row.taps, sauces(row.most, row.allowSame), row.count)), row.picks)
            << row.taps;
    }
}

TEST(ModifierChoice, NamesWhatAMandatoryGroupLacks)
{
    const ModifierCategoryObject group = sauces(1, 1);
    OrderModel line = afterTaps("AB", group, 3);
    EXPECT_EQ(modifierProblem(line, group), " Please select atleast 3 from Sauce  ");
    // Setting the count directly leaves the two picks alone, so they first fall short of 3, then
    // fit 2, then exceed 1.
    line.count = 2;
    EXPECT_EQ(modifierProblem(line, group), std::nullopt);
    line.count = 1;
    EXPECT_EQ(modifierProblem(line, group), "Sauce exceeds maximum count of 1");
}

TEST(ModifierChoice, OnlyWhatEveryUnitHasFollowsTheCount)
{
    OrderModel line = afterTaps("AAB", sauces(4, 1), 2);
    // Two A on two units is one each, so A follows the count to 3; the single B stays at 1.
    setCountWithModifiers(line, 3);
    EXPECT_EQ(picks(line), "AAAB");
    setCountWithModifiers(line, 1);
    EXPECT_EQ(picks(line), "AB");
}

} // namespace
} // namespace vanu::test
