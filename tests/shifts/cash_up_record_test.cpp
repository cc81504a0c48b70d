/*
 * Checks the arithmetic and the stored and printed forms of a cash-up, without a database or a
 * screen. Counts are kept as the text typed, one per denomination row; from them come the amounts,
 * the start and end records and the variance of the drawer. The print tests go the other way: they
 * take a record as received, lay it out and decode the print job back into text. Money is mostly
 * compared in whole cents, because sums of doubles need not be exact.
 */
#include "base/money.h"
#include "sandbox/printers/print_job.h"
#include "services/shifts/cash_up_print.h"
#include "services/shifts/cash_up_record.h"

#include <gmock/gmock.h>

#include <random>

namespace vanu {
namespace {

using testing::HasSubstr;

TEST(CashUpRecord, CountsReadAsTypedAndTheFloatRecordKeepsItsForm)
{
    // Rows run from the largest note to the smallest coin, so index 1 is the 50 and index 9 the
    // 10c. Two 50s and three 10c give the total of 100.3; "1.2.3" and "00" add nothing, yet the
    // record keeps them as typed.
    Counts counts;
    counts[1] = "2";     // 50s
    counts[7] = "1.2.3"; // 50c
    counts[9] = "3";     // 10c
    counts[5] = "00";    // 2s
    EXPECT_EQ(rowAmount(denominations[1], counts[1], true), "$100.00");
    EXPECT_EQ(rowAmount(denominations[7], counts[7], false), "0.00");
    EXPECT_EQ(rowAmount(denominations[9], counts[9], false), "0.30");

    Json changed = Json::object();
    changed["$50"] = "2";
    changed["Float"] = "125.30";
    const Json record = startShiftRecord(
        {.terminalId = 12, .staffId = "1", .savedAt = QDateTime({2026, 3, 10}, {17, 42, 9, 123})},
        counts, changed);
    // Comparing the dumped text also fixes the order of the fields, the form of the numbers and
    // the presence of rows nobody filled in. The float of 125.30 is carried along but is not part
    // of total_cost.
    EXPECT_EQ(record.dump(),
              R"({"terminal_id":12,"staff_id":"1","date":"2026-03-10 17:42:09.123","data":{)"
              R"("Cash":{"$50":"2","Float":"125.30"},"cashmap":{)"
              R"("100$":{"count":"$0.00","value":""},"50$":{"count":"$100.00","value":"2"},)"
              R"("20$":{"count":"$0.00","value":""},"10$":{"count":"$0.00","value":""},)"
              R"("5$":{"count":"$0.00","value":""},"2$":{"count":"$0.00","value":"00"},)"
              R"("1$":{"count":"$0.00","value":""},".50$":{"count":"$0.00","value":"1.2.3"},)"
              R"(".20$":{"count":"$0.00","value":""},".10$":{"count":"$0.30","value":"3"}},)"
              R"("Type":"Start Shift"},"total_cost":100.3,"cash_up_type":"START_SHIFT"})");
}

TEST(CashUpRecord, ACountIsAWholeNumberOfNotesOrCoins)
{
    // A general number parser would read "1e3" as 1000, so it is refused by its form. The highest
    // count accepted is 9999.
    const std::pair<const char*, const char*> refused[] = {
        {"2.5", "The count of $ 50 must be a whole number."},
        {"1.2.3", "The count of $ 50: \"1.2.3\" is not a number."},
        {"-2", "The count of $ 50 cannot be below 0."},
        {"1e3", "The count of $ 50: \"1e3\" is not a number."},
        {"10000", "The count of $ 50 is at most 9999."},
    };
    for (const auto& [typed, problem] : refused) {
        SCOPED_TRACE(typed);
        Counts counts;
        counts[1] = typed;
        EXPECT_EQ(problemWithCounts(counts), problem);
        EXPECT_EQ(countedSum(counts), 0) << "it counts for nothing";
    }
    // Spaces around a number are ignored and an empty row is no error: three 50s make 150.
    Counts counts;
    counts[1] = " 3 ";
    counts[8] = "";
    EXPECT_EQ(problemWithCounts(counts), "");
    EXPECT_EQ(countedSum(counts), 150);
}

TEST(CashUpRecord, ABalancedDrawerHasNoVarianceWhateverTheCoins)
{
    // The fixed seed makes the rounds repeatable, so the round number printed on a failure can be
    // found again.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pieces(0, 40);
    for (int round = 0; round < 500; ++round) {
        EndShiftCount count;
        // The sum in whole cents is the reference that the sums in doubles are held against.
        qint64 cents = 0;
        for (int row = 0; row < denominationCount; ++row) {
            const int number = pieces(random);
            count.counts[row] = number == 0 ? QString() : QString::number(number);
            cents += qint64(number) * denominations[row].cents;
        }
        // The float is drawn from 0 up to the counted sum, so the expected cash, which is the
        // rest, cannot fall below 0.
        const qint64 floatCents = std::uniform_int_distribution<qint64>(0, cents)(random);
        count.floatMoney = fromCents(floatCents);
        count.expectedCash = fromCents(cents - floatCents);
        ASSERT_EQ(toCents(shownSum(count.counts)), cents);
        ASSERT_EQ(toCents(varianceOf(count)), 0) << round;
        // One cent more expected than counted must show as -1, which proves that the zero above is
        // not just rounding.
        count.expectedCash += 0.01;
        ASSERT_EQ(toCents(varianceOf(count)), -1) << round;
    }
}

TEST(CashUpRecord, CashPutInOrTakenOutOfTheDrawerIsCountedAsTheDrawerHoldsIt)
{
    struct Case {
        double in;
        double out;
        double expected;
        const char* twenties;
        double variance;
    };
    // A float of 140 in each.
    const Case cases[] = {{120, 20, 0, "12", 0},
                          {120, 20, 0, "7", -100},
                          {0, 20, 30, "8", 10},
                          {50, 0, 30, "11", 0},
                          {120, 20, 15.5, "13", 4.5}};
    for (const Case& row : cases) {
        // The terminal's movements and the general ones get the same amounts. Adding both would
        // take 120 in and 20 out twice and turn the first row's 0 into -100.
        EndShiftCount count{.floatMoney = 140,
                            .expectedCash = row.expected,
                            .terminalCashIn = row.in,
                            .terminalCashOut = row.out,
                            .cashIn = row.in,
                            .cashOut = row.out};
        count.counts[2] = row.twenties;
        EXPECT_EQ(toCents(varianceOf(count)), toCents(row.variance)) << row.twenties;
        const Json data = member(endShiftRecord({.terminalId = 11}, count), "data");
        EXPECT_EQ(data["Variance"], row.variance) << row.twenties;
        // The expected cash stays the takings in cash alone.
        EXPECT_EQ(data["ExpctedCash"], row.expected);
        EXPECT_EQ(data["Cash In"], row.in);
        EXPECT_EQ(data["Cash Out"], row.out);
    }
}

TEST(CashUpPrint, PrintsTheFloatAndTheEndOfAShiftAsReceived)
{
    Json map = Json::object();
    map["50$"] = {{"count", "$50.00"}, {"value", "1"}};
    map["100$"] = {{"count", "$0.00"}, {"value", ""}};
    const Json floatRow{{"cash_up_type", "START_SHIFT"},
                        {"terminal_name", "Courtyard"},
                        {"total_cost", 50.0},
                        {"data", {{"cashmap", map}}}};
    const QString floatPaper = sandbox::PrintJob::decode(cashUpLayout(floatRow).value()).text;
    // The 50 was put in before the 100, and the paper has to follow the order received instead of
    // sorting.
    EXPECT_LT(floatPaper.indexOf("50$"), floatPaper.indexOf("100$"));
    EXPECT_THAT(floatPaper.toStdString(), HasSubstr("Total Float"));

    // An end time that is not a time drops its own line and leaves the rest of the paper alone.
    Json data{{"start_time", 1773110460000000LL},
              {"end_time", "soon"},
              {"TotalCash", 220.6},
              {"Variance", -10.0},
              {"variance_reason", "Milk"},
              {"paymentTypes", Json::array({"Cash"})},
              {"OtherPaymentTypes",
               {{"Cash", {{"enterted", 30.0}, {"actual", 30.0}, {"diffrence", 0.0}}}}}};
    const Json endRow{{"cash_up_type", "END_SHIFT"}, {"terminal_name", "Front"}, {"data", data}};
    const QString paper = sandbox::PrintJob::decode(cashUpLayout(endRow).value()).text;
    EXPECT_THAT(paper.toStdString(), HasSubstr("Start Time"));
    EXPECT_FALSE(paper.contains("End Time"));
    EXPECT_THAT(paper.toStdString(), HasSubstr("-10.0"));
    EXPECT_THAT(paper.toStdString(), HasSubstr("Diffrence"));

    // endRow holds its own copy of data, so this change affects only the row built next. Payment
    // types that are no list, or a row without data, give no layout at all.
    data["paymentTypes"] = "Cash";
    EXPECT_FALSE(cashUpLayout({{"cash_up_type", "END_SHIFT"}, {"data", data}}));
    EXPECT_FALSE(cashUpLayout({{"cash_up_type", "START_SHIFT"}}));
}

} // namespace
} // namespace vanu
