/*
 * Pins down how numbers, money, dates, JSON and typed entries are read and written. Many cases are
 * rows of input and expected result, so a new rule can often be added as a row. Unreadable text is
 * expected to give an empty result, while a `JsonReader` throws for a required field of the wrong
 * kind. For JSON without item handlers, the library's own `Json::parse` is the yardstick.
 */
#include "base/date_text.h"
#include "base/json.h"
#include "base/money.h"
#include "base/number_text.h"
#include "base/typed_entry.h"
#include "support/base_fixture.h"

#include <cmath>
#include <limits>

namespace vanu::test {
namespace {

TEST(NumberText, WritesAndReadsNumbers)
{
    EXPECT_EQ(decimalText(7), "7.0");
    EXPECT_EQ(decimalText(12.5), "12.5");
    EXPECT_EQ(compactText(100), "100");
    EXPECT_EQ(parseDouble(u" 4.5 "), 4.5);
    // Unreadable text gives an empty optional, so it cannot be mistaken for 0. The comma is
    // refused rather than taken for a decimal or thousands mark.
    for (const QString junk : {"", "1,5", "nan", "inf", "4x"})
        EXPECT_EQ(parseDouble(junk), std::nullopt);
    EXPECT_EQ(parseInt(u"1.0"), std::nullopt);
}

TEST(Money, RoundsToWholeCents)
{
    // As doubles, 1.005 and -2.675 lie slightly nearer zero than written, so simply rounding the
    // stored value would lose a cent. Halves go away from zero, and an amount that rounds to zero
    // drops its minus sign.
    const std::pair<double, const char*> cases[] = {
        {1.005, "$1.01"},   {10.4 * 1.1, "$11.44"}, {-0.004, "$0.00"},
        {-2.675, "-$2.68"}, {1234.5, "$1234.50"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(moneyText(amount), text);
}

TEST(Money, ATillTakesUpTo999999Point99)
{
    // The limit applies to the rounded amount: 999,999.994 becomes 999,999.99 and fits, while
    // 999,999.995 becomes 1,000,000.00 and does not.
    for (const double fits : {0.0, 999'999.99, -999'999.99, 999'999.994})
        EXPECT_FALSE(exceedsTillLimit(fits)) << fits;
    // NaN compares false with every number, so a bare "greater than" test would let it through.
    for (const double beyond : {1'000'000.0, 999'999.995, -1e20, 9999999999999999.9,
                                std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_TRUE(exceedsTillLimit(beyond)) << beyond;
}

TEST(DateText, FollowsIcuPatternsInLocalTime)
{
    const QDateTime moment(QDate(2026, 3, 10), QTime(13, 5));
    // The moment goes in as UTC and must come out in local time, with 13:05 on the twelve-hour
    // clock.
    EXPECT_EQ(dateText(moment.toUTC(), "EEE dd-MM-yyy hh.mm aa"), "Tue 10-03-2026 01.05 PM");
    EXPECT_EQ(parseDate("2026-03-10 13:05", "yyyy-MM-dd HH:mm"), moment);
    // An impossible day is refused, not carried over into March.
    EXPECT_EQ(parseDate("2026-02-30", "yyyy-MM-dd"), std::nullopt);
    EXPECT_EQ(parseDate("2026-02-03 junk", "yyyy-MM-dd"), std::nullopt);
}

TEST(JsonReading, KeepsTheWireFormAndRefusesTheWrongKind)
{
    // Chosen to show what a careless read loses: the order of keys, 20.0 as against 20, and an id
    // above 2^53, which a double cannot hold exactly.
    const QByteArray text = R"({"z":20.0,"a":20,"id":1234567890123456789,"n":"5","x":null})";
    const Json json = parseJson(text).value();
    EXPECT_EQ(jsonBytes(json), text);

    const JsonReader reader(json, "Sample");
    EXPECT_EQ(reader.required<qint64>("id"), 1234567890123456789);
    EXPECT_EQ(reader.required<double>("a"), 20.0);
    EXPECT_EQ(reader.optional<int>("x"), std::nullopt);
    // None of these is an int: 20.0 has a fraction part, the id is too large, "5" is text and x is
    // null. The message must name both the reader and the key.
    for (const char* key : {"z", "id", "n", "x"}) {
        EXPECT_THAT([&] { return reader.required<int>(key); },
                    testing::ThrowsMessage<JsonError>(
                        testing::HasSubstr(std::string("Sample: \"") + key + '"')));
    }

    // An empty optional is written as null, and the accent stays a plain character rather than an
    // escape.
    const Json written{
        {"name", QString("Café")}, {"note", std::optional<QString>()}, {"tags", QStringList{"a"}}};
    EXPECT_EQ(jsonText(written), R"({"name":"Café","note":null,"tags":["a"]})");
}

TEST(JsonReading, ParsesAsTheLibraryDoes)
{
    // Comparing dumps checks the order of keys too, and what becomes of a repeated one.
    for (const char* text : {R"({"a":[{"b":{},"c":[[],[-1,true]]},"\u00e9"],"d":{"e":null}})",
                             R"({"twice":1,"once":2,"twice":[3]})", "[]", "1.5", R"("text")"})
        EXPECT_EQ(parseJson(QByteArray(text)).value().dump(), Json::parse(text).dump());
    for (const char* text : {"", R"({"a":1)", "[1]]", "[1] 2", R"({"a"})"})
        EXPECT_FALSE(parseJson(QByteArray(text))) << text;
    // Lengths are given because a NUL would otherwise end the literal. It is refused before, after
    // and within the value.
    for (const QByteArray& text : {QByteArray("[1]\0junk", 8), QByteArray("[1]\0", 4),
                                   QByteArray("\0[1]", 4), QByteArray("[\"a\0\"]", 6)})
        EXPECT_FALSE(parseJson(text)) << text.toStdString();
    // Well formed, yet refused for its depth.
    EXPECT_FALSE(parseJson(QByteArray(100'000, '[') + QByteArray(100'000, ']')));

    // The overload for QString is held to the same result, here with characters of one and of two
    // UTF-16 units.
    const QString wide = R"({"é😀":[1,{"x":"茶","x":[[],{}]}],"n":[{"a":{"b":[2.0]}},3]})";
    EXPECT_EQ(parseJson(wide).value().dump(), Json::parse(wide.toStdString()).dump());
    EXPECT_FALSE(parseJson(QString("[1]") + QChar(0) + "2"));
}

TEST(JsonReading, HandsOverTheItemsOfNamedListsAsTheyAreRead)
{
    std::vector<std::string> taken;
    // The first handler gets each item with the name of its list, the second is told when a list
    // ends. `taken` records both in one sequence, so their order is checked.
    const JsonListItems items{{"data", "more"},
                              [&](const std::string& list, Json item) {
                                  if (item == "stop")
                                      throw JsonError("Stopped");
                                  taken.push_back(list + ' ' + item.dump());
                              },
                              [&](const std::string& list) { taken.push_back(list + " ended"); }};
    const QByteArray text = R"({"status":true,"data":[{"id":1,"n":{"data":[1,[2]]}},2,[3,[]],{}],)"
                            R"("other":[5],"inner":{"data":[6]},"more":[],"t":"9"})";
    // Only lists directly in the outermost object are handed over, and they stay behind empty. A
    // "data" inside an item or inside "inner" is left whole.
    EXPECT_EQ(parseJson(text, items).value().dump(),
              R"({"status":true,"data":[],"other":[5],"inner":{"data":[6]},"more":[],"t":"9"})");
    // An empty list still reports its end, as "more" does.
    EXPECT_THAT(taken, testing::ElementsAre(R"(data {"id":1,"n":{"data":[1,[2]]}})", "data 2",
                                            "data [3,[]]", "data {}", "data ended", "more ended"));

    // A repeated key counts with its last value, as in the whole read.
    const std::pair<const char*, std::vector<std::string>> repeats[] = {
        {R"({"data":[1],"data":[]})", {"data ended"}},
        {R"({"data":[1],"more":[2],"data":[3,4]})",
         {"more 2", "more ended", "data 3", "data 4", "data ended"}},
        {R"({"data":[1],"data":null})", {}},
        {R"({"data":{"a":[1]},"t":[9],"d\u0061ta":[2]})", {"data 2", "data ended"}},
        {R"({"more":[{"data":[1]}],"inner":{"data":[5],"data":[6]},"more":[{"x":"]\"}"}]})",
         {R"(more {"x":"]\"}"})", "more ended"}},
    };
    for (const auto& [repeated, handedOver] : repeats) {
        taken.clear();
        Json whole = parseJson(QByteArray(repeated)).value();
        // Builds the expected result from an ordinary read by emptying the named lists. A named
        // key whose last value is null or an object stays as it is.
        for (const char* list : {"data", "more"})
            if (whole.contains(list) && whole[list].is_array())
                whole[list] = Json::array();
        EXPECT_EQ(parseJson(QByteArray(repeated), items).value(), whole) << repeated;
        EXPECT_EQ(parseJson(QString(repeated), items).value(), whole) << repeated;
        // The text was read twice, as bytes and as QString, so each entry is there twice; the
        // first half is then compared.
        EXPECT_EQ(taken.size(), 2 * handedOver.size()) << repeated;
        taken.resize(handedOver.size());
        EXPECT_EQ(taken, handedOver) << repeated;
    }

    taken.clear();
    // Here the outermost value is an array, and below "data" holds an object, so neither has a
    // list to hand over.
    EXPECT_EQ(parseJson(QString(R"([{"data":[1]}])"), items).value().dump(), R"([{"data":[1]}])");
    EXPECT_EQ(parseJson(QByteArray(R"({"data":{"a":1}})"), items).value().dump(),
              R"({"data":{"a":1}})");
    EXPECT_THAT(taken, testing::IsEmpty());

    // Items read before the break have already been handed over, though the parse fails, and no
    // end is reported. A receiver can rely on them only once the whole read has succeeded.
    EXPECT_FALSE(parseJson(QByteArray(R"({"data":[1,{"a":2},)"), items));
    EXPECT_THAT(taken, testing::ElementsAre("data 1", R"(data {"a":2})"));
    // An exception from the handler leaves `parseJson` instead of becoming an empty result, and
    // the 9 after it is never handed over.
    EXPECT_THROW(std::ignore = parseJson(QByteArray(R"({"data":[8,"stop",9]})"), items), JsonError);
    EXPECT_EQ(taken.back(), "data 8");
}

TEST(TypedEntry, ReadsOneWayAndRefusesWhatIsOutOfBounds)
{
    // Each set departs from the defaults in one respect besides its name. By default 0 is allowed
    // and anything below it is not.
    const EntryBounds money{.field = "Gratuity"};
    const EntryBounds percent{.field = "Discount", .kind = EntryKind::Percent};
    const EntryBounds topUp{.field = "Add Credit", .zero = false};
    const EntryBounds guests{.field = "Guests", .kind = EntryKind::Count};
    const EntryBounds priceChange{.field = "Price", .negative = true};
    struct Case {
        const EntryBounds& bounds;
        const char* typed;
        std::optional<double> value;
        const char* problem;
    };
    // A row has either a value and no problem, or a problem and no value. "1e20" fails for its
    // form, whereas "99999999999" is read as a number and fails for its size.
    const Case cases[] = {
        {money, " 12.5 ", 12.5, ""},
        {money, ".5", 0.5, ""},
        {money, "999999.99", 999'999.99, ""},
        {money, "1,2,3", std::nullopt, "Gratuity: \"1,2,3\" is not a number."},
        {money, "1e20", std::nullopt, "Gratuity: \"1e20\" is not a number."},
        {money, "99999999999", std::nullopt,
         "Gratuity: This amount is too large. A till takes at most 999,999.99."},
        {money, "-5", std::nullopt, "Gratuity cannot be below 0."},
        {money, "", std::nullopt, "Gratuity: enter a number."},
        {money, "nan", std::nullopt, "Gratuity: \"nan\" is not a number."},
        {priceChange, "-5", -5, ""},
        {percent, "100", 100, ""},
        {percent, "100.5", std::nullopt, "Discount is at most 100 %."},
        {percent, "-5", std::nullopt, "Discount cannot be below 0."},
        {topUp, "0", std::nullopt, "Add Credit must be more than 0."},
        {topUp, "0.00", std::nullopt, "Add Credit must be more than 0."},
        {guests, "4", 4, ""},
        {guests, "2.5", std::nullopt, "Guests must be a whole number."},
        {guests, "-5", std::nullopt, "Guests cannot be below 0."},
    };
    for (const Case& c : cases) {
        const Entry entry = readEntry(QString(c.typed), c.bounds);
        EXPECT_EQ(entry.value, c.value) << c.typed;
        EXPECT_EQ(entry.problem, c.problem) << c.typed;
    }
    // The same blank text is a problem for `money` above; only `blankIsZero` turns it into 0.
    EXPECT_EQ(readEntry(u"", {.field = "Tip", .blankIsZero = true}).value, 0.0);
    // `checkEntry` takes a number that was not typed, so it must itself refuse infinity.
    EXPECT_FALSE(checkEntry(std::numeric_limits<double>::infinity(), money).ok());
}

} // namespace
} // namespace vanu::test
