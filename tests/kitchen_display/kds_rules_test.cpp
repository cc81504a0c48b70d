/*
 * Checks the kitchen display's rules as plain functions, with values in and values out, so no
 * window, store or running clock is needed. The cases lean towards the edges: empty input,
 * unreadable numbers, limits reached exactly and ids that have left the list.
 */
#include "services/kitchen_display/kds_rules.h"

#include <gtest/gtest.h>

namespace vanu::kds {
namespace {

TEST(KdsRules, ReadTheCategoryFilter)
{
    // One leading 0 is dropped and the rest keeps its order: "0,4,2" gives 4 and 2, while "0,0"
    // still leaves one 0. Parts that are no number, like the x, are passed over.
    const std::vector<std::pair<QString, std::vector<qint64>>> cases{
        {"", {}}, {"0", {}}, {"0,0", {0}}, {"3,x,7", {3, 7}}, {"0,4,2", {4, 2}}};
    for (const auto& [stored, filter] : cases)
        EXPECT_EQ(categoryFilter(stored), filter) << stored.toStdString();
}

TEST(KdsRules, ShowTheAgeInTotalMinutesAndAlertAfterTheLimit)
{
    constexpr qint64 second = 1000;
    constexpr qint64 minute = 60 * second;
    // Minutes run on past the hour instead of turning into hours, and a negative age, from a time
    // still ahead, reads as zero.
    EXPECT_EQ(printDuration(65 * minute), "65:00");
    EXPECT_EQ(printDuration(75 * minute + 3 * second), "75:03");
    EXPECT_EQ(printDuration(9 * second), "00:09");
    EXPECT_EQ(printDuration(-5 * minute), "00:00");

    // Whole minutes are compared, and they must exceed the limit: 10:59 counts as 10 and is not
    // late, 11:00 is. With a limit of 0 the alert therefore starts at one full minute.
    EXPECT_FALSE(isAlert(10 * minute + 59 * second, "10"));
    EXPECT_TRUE(isAlert(11 * minute, "10"));
    EXPECT_TRUE(isAlert(minute, "0"));
    EXPECT_FALSE(isAlert(59 * second, "0"));
    EXPECT_TRUE(isAlert(11 * minute, "soon")) << "no number counts as 10";
}

TEST(KdsRules, DateAScheduledTimeUnlessItIsToday)
{
    // The present is passed in, so the result does not depend on the day the test runs.
    const QDateTime now(QDate(2026, 3, 10), QTime(9, 0));
    const auto at = [](QDate day) { return QDateTime(day, QTime(18, 30)).toMSecsSinceEpoch(); };
    EXPECT_EQ(ifNotToday(at(QDate(2026, 3, 10)), now), "");
    EXPECT_EQ(ifNotToday(at(QDate(2026, 4, 10)), now), "10-Apr ") << "same day, other month";
    EXPECT_EQ(ifNotToday(at(QDate(2026, 3, 11)), now), "11-Mar ");
}

TEST(KdsRules, WriteOnlyThisDisplaysMark)
{
    // Marks of other displays must come through untouched. Adding puts 12 at the end at most once,
    // removing takes out every copy of it, and an empty entry is dropped on the way.
    EXPECT_EQ(withBump({"5"}, 12, true), QStringList({"5", "12"}));
    EXPECT_EQ(withBump({"5", "12"}, 12, true), QStringList({"5", "12"})) << "added once";
    EXPECT_EQ(withBump({"12", "5", "12"}, 12, false), QStringList({"5"}));
    EXPECT_EQ(withBump({"5"}, 12, false), QStringList({"5"}));
    EXPECT_EQ(withBump({""}, 12, true), QStringList({"12"}));
    EXPECT_TRUE(isBumpedBy({"5", "12"}, 12));
    // Entries are compared whole, so 112 does not pass for 12.
    EXPECT_FALSE(isBumpedBy({"5", "112"}, 12));
}

TEST(KdsRules, MoveTheSelectionRoundTheList)
{
    const std::vector<QString> ids{"a", "b", "c", "d"};
    std::optional<QString> selected;
    QStringList visited;
    // Five steps over four ids show the wrap from d back to a. The first step starts with nothing
    // selected and lands on a.
    for (int step = 0; step < 5; ++step) {
        selected = nextTicket(ids, selected);
        visited << *selected;
    }
    EXPECT_EQ(visited, QStringList({"a", "b", "c", "d", "a"}));
    EXPECT_EQ(previousTicket(ids, std::nullopt), "a");
    EXPECT_EQ(previousTicket(ids, QString("a")), "d");
    EXPECT_EQ(previousTicket(ids, QString("c")), "b");
    // An id that has left the list has no neighbours, so next falls back to the first ticket and
    // previous to the last. An empty list gives no selection.
    EXPECT_EQ(nextTicket(ids, QString("gone")), "a");
    EXPECT_EQ(previousTicket(ids, QString("gone")), "d");
    EXPECT_EQ(nextTicket({}, QString("a")), std::nullopt);
}

TEST(KdsRules, HeadEachComboOnceAndIndentItsLines)
{
    const auto line = [](const char* name, std::optional<QString> batch) {
        return OrderModel{.count = 1,
                          .menu = {.name = name},
                          .comboId = batch ? "7" : std::optional<QString>(),
                          .comboBatch = batch};
    };
    // The combo's name comes from a function passed in, which spares this test a product store.
    const std::vector<LineBlock> blocks = lineBlocks(
        {line("Burger", "B1"), line("Fries", "B1"), line("Cola", "B1"), line("Latte", {})},
        [](const std::optional<QString>& id) { return id == QString("7") ? "Burger Meal" : ""; });
    ASSERT_EQ(blocks.size(), 4);
    // Three lines share batch B1, but only the first carries the heading.
    EXPECT_EQ(blocks[0].comboHeading, "1    Burger Meal");
    EXPECT_EQ(blocks[1].comboHeading, "");
    EXPECT_EQ(blocks[2].comboHeading, "");
    // The Latte is indented too although it belongs to no combo; comboLine is what tells it apart.
    for (const LineBlock& block : blocks)
        EXPECT_TRUE(block.indented) << block.line.menu.name.toStdString();
    EXPECT_TRUE(blocks[0].comboLine);
    EXPECT_FALSE(blocks[3].comboLine);
    EXPECT_EQ(productLineText(blocks[3].line, false), "1  x  Latte");
    EXPECT_EQ(productLineText(blocks[3].line, true), "Latte  x  1");
}

} // namespace
} // namespace vanu::kds
