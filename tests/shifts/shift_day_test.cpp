/*
 * Takes one till through a trading day, from starting the shift to printing its cash-up, and
 * checks the money on screen, in the preferences, in the rows the back office holds and on paper.
 * The fixture sets the shop up and opens the till; its helpers then tap the screens, write sales
 * straight to the local database or read back what was posted. The single test is one long
 * sequence: the floats counted at the start, the sales and the cash put in and taken out feed the
 * variances checked at the end. Changing an early amount therefore changes figures asserted much
 * later.
 */
#include "base/money.h"
#include "model/ticket_status.h"
#include "screens/shifts/cash_count.h"
#include "services/shifts/shift_controller.h"
#include "support/app_fixture.h"
#include "ui/field.h"
#include "ui/key_pad.h"
#include "ui/list_view.h"
#include "ui/navigator.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Terminal id that stands in three places here: the rows sold and posted, the payment record ids
// that begin with "11-", and the preference key FLOAT_CASHUP11. The last two spell the number out,
// so they must change along with it.
constexpr qint64 frontCounter = 11;

// Holds the shop's setup and the helpers. The helpers returning void may use ASSERT, but a fatal
// failure there leaves only the helper and the test runs on, so a missing PIN prompt shows up as a
// second failure further down.
class ShiftDay : public AppFixture {
protected:
    ShiftDay()
    {
        // The preferences are set before openTill, because the test expects the closed shift page
        // with its start button to be the first thing on screen.
        sandbox::BackOffice& office = shop.backOffice();
        office.setPreference("SHIFT_OPTION", true);
        office.setPreference("MARK_AS_MAIN_TERMINAL", true);
        office.setPreference("TIME_SHEET_VISIBILITY", true);
        office.setPreference("CASH_IN_VISIBILITY", true);
        openTill();
    }

    void enterPin()
    {
        ASSERT_TRUE(screen.shows("Enter your PIN"));
        screen.tapKeys(sandbox::cafe::managerPin);
    }

    /// On the "Get Cash" page, whatever covers it.
    [[nodiscard]] static int cashRecordsListed()
    {
        // Searches the whole navigator instead of the top view, so the list is found while a
        // message lies over it. The result -1 means that no such list exists, which keeps a
        // missing page apart from an empty list, whose count is 0.
        for (const ui::ListView* list : navigator().findChildren<ui::ListView*>()) {
            if (list->accessibleName() == "Cash records")
                return list->count();
        }
        return -1;
    }

    // The row is tapped first because the keys go to whichever field was tapped last. The keys are
    // a number of notes or coins, not an amount: "3" in the row "20c" is worth 0.60.
    void count(const QString& row, const QString& keys)
    {
        screen.tap("Count of " + row);
        screen.tapKeys(keys);
    }

    // Returns the first row that matches both type and terminal, or an empty Json when none does.
    // A second cash-up of the same type for one terminal would go unseen.
    Json posted(const QString& type, qint64 terminal)
    {
        for (const Json& row : shop.backOffice().rows("cash_up")) {
            if (member(row, "cash_up_type") == type.toStdString()
                && member(row, "terminal_id") == terminal)
                return row;
        }
        return {};
    }

    // Bypasses the selling screens and writes the ticket as they would leave it for the shift's
    // sums. An unpaid ticket gets paid 0 and no payment record, so it adds nothing to the cash
    // expected in the drawer.
    void sell(const QString& id, const QString& status, double amount)
    {
        const qint64 now = Clock::nowMs();
        db().tickets().addTicket({.ticketId = id,
                                  .terminalId = frontCounter,
                                  .ticketStatus = status,
                                  .subtotal = amount,
                                  .paid = status == ticketStatuses::paid ? amount : 0,
                                  .payAt = now});
        if (status == ticketStatuses::paid) {
            db().payments().insertPaymentRecord({.recordId = "11-" + id,
                                                 .name = "Cash",
                                                 .amount = amount,
                                                 .ticketId = id,
                                                 .terminalId = frontCounter,
                                                 .date = now});
        }
    }

    std::string printout()
    {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. If
        // nothing is printed in time, the failure is recorded and the text comes back empty.
        EXPECT_TRUE(runUntil([&] { return !shop.receiptPrinter().printouts().isEmpty(); }));
        return shop.receiptPrinter().printouts().join('\n').toStdString();
    }
};

TEST_F(ShiftDay, OpensCountsSellsAndClosesToTheCent)
{
    ASSERT_TRUE(screen.shows("Start Shift"));
    screen.pictureAtEverySize("shifts-closed");

    // A start that gets no reply goes no further.
    shop.backOffice().inject({.kind = sandbox::Fault::Drop, .path = "create_shop_checkout"});
    // The dropped request must stop the start before any drawer is counted. The fault stays in
    // force until heal, after which the same button has to work again.
    screen.tap("Start Shift");
    enterPin();
    ASSERT_TRUE(screen.shows("could not be started"));
    EXPECT_FALSE(screen.has("Cash Denomination"));
    screen.tap("Close");
    shop.backOffice().heal();

    screen.tap("Start Shift");
    enterPin();
    ASSERT_TRUE(screen.shows("Cash Denomination for Front counter"));
    count("$ 100", "2");
    count("20c", "3");
    // Two notes of 100 and three coins of 20c: 200 + 0.60 = 200.60. This sum is the float that the
    // closing count is measured against.
    EXPECT_TRUE(screen.shows("200.60"));
    screen.pictureAtEverySize("shift-float");
    screen.tap("Save");
    screen.tap("Confirm");
    ASSERT_TRUE(screen.shows("Cash up done successfully"));
    // The page still shows the count that was saved: the last field tapped keeps its count.
    ASSERT_NE(keypadTarget::get(), nullptr);
    // "3" is the number of 20c coins, the last field that was filled, and not the total.
    EXPECT_EQ(keypadTarget::get()->text(), "3");
    screen.tap("Ok");
    ASSERT_TRUE(screen.shows("Now Enter the cash denominations for Courtyard"));
    screen.tap("Ok");
    ASSERT_TRUE(screen.shows("Cash Denomination for Courtyard"));
    // The second terminal takes its float as one typed sum instead of a count by denomination, so
    // both ways of entering a float are covered.
    screen.tap("Manual  Float");
    screen.tap("Float Money");
    screen.tap("Clear");
    // A float beyond what a till takes is refused before it is asked about or stored.
    screen.tapKeys("1000000");
    screen.tap("Save");
    ASSERT_TRUE(screen.shows(tillLimitText));
    screen.tapOutside();
    // The refusal has to come before the store: a key left here would carry a float nobody
    // accepted into the closing count.
    EXPECT_FALSE(Pref::contains("FLOAT_CASHUP12"));
    screen.tap("Clear");
    screen.tapKeys("50");
    screen.tap("Save");
    screen.tap("Confirm");
    ASSERT_TRUE(screen.shows("Cash up done successfully"));
    screen.tap("Ok");
    // The kiosk takes no cash.
    ASSERT_TRUE(screen.shows("Now Enter the cash denominations for Kiosk"));
    screen.tap("Ok");
    screen.tap("Skip To Next Terminal");
    ASSERT_TRUE(runUntil([] { return Registry::find<ShiftController>().isShiftStarted(); }));
    // Floats are kept as text. The counted one has two decimals, while the typed one stays "50" as
    // it was entered.
    EXPECT_EQ(Pref::getPref("FLOAT_CASHUP11", ""), "200.60");
    EXPECT_EQ(Pref::getPref("FLOAT_CASHUP12", ""), "50");
    const Json float11 = posted("START_SHIFT", frontCounter);
    EXPECT_EQ(member(float11, "total_cost"), 200.6);
    // In this map "count" is the worth of the row and "value" the number of notes: 2 notes of 100
    // give "$200.00" and "2".
    EXPECT_EQ(member(member(member(float11, "data"), "cashmap"), "100$"),
              (Json{{"count", "$200.00"}, {"value", "2"}}));
    // The float that followed the count is in the texts that changed, after the count's own.
    EXPECT_EQ(member(member(float11, "data"), "Cash").dump(),
              R"({"$100":"2","Float":"200.60","20c":"3"})");
    // Other terminals learn of the shift through this event, so at least one must have gone out by
    // now.
    EXPECT_THAT(shop.eventServer().received("207_shift_").size(), testing::Ge(1U));

    // Sales, and cash in and out on the "Get Cash" screen.
    sell("s1", ticketStatuses::paid, 30);
    // Leaves one ticket of 12.50 open, which later brings up the step for unpaid tickets at the
    // end of the shift.
    sell("s2", ticketStatuses::unpaid, 12.5);
    screen.tap("More");
    screen.tap("Cash-In/Cash-Out");
    ASSERT_TRUE(screen.shows("Get Cash"));
    screen.tap("Cash IN");
    screen.tapKeys("50");
    screen.fill("Reason", "Change");
    screen.pictureAtEverySize("cash-in-dialog");
    // Every key of the dialog's keypad is whole on a till's screens, and a whole touch target.
    for (const QSize size : {QSize(1024, 768), QSize(1366, 768)}) {
        // The keypad is looked up again after each resize and the keys are measured at that size,
        // so a layout that fits only the wider screen still fails.
        screen.resize(size.width(), size.height());
        // Neither class declares itself to Qt's casts, so they are found by the language's own.
        const ui::KeyPad* pad = nullptr;
        for (const QWidget* child : navigator().top()->findChildren<QWidget*>()) {
            if ((pad = dynamic_cast<const ui::KeyPad*>(child)))
                break;
        }
        // Must be fatal, since the next lines dereference the pointer.
        ASSERT_NE(pad, nullptr);
        QList<const ui::KeyButton*> keys;
        for (const QWidget* child : pad->findChildren<QWidget*>()) {
            if (const auto* key = dynamic_cast<const ui::KeyButton*>(child))
                keys << key;
        }
        ASSERT_GE(keys.size(), 15);
        for (const ui::KeyButton* key : keys) {
            // Hidden keys have no visible region and would fail the comparison below, yet they do
            // count towards the fifteen keys required above.
            if (!key->isVisibleTo(pad))
                continue;
            // The visible region leaves out whatever a parent clips or another widget covers, so a
            // key cut off at an edge gives a smaller rectangle than its own.
            EXPECT_EQ(key->visibleRegion().boundingRect(), key->rect()) << size.width();
            EXPECT_GE(std::min(key->width(), key->height()), ui::touchSize) << size.width();
        }
    }
    screen.tap("Save");
    ASSERT_TRUE(screen.shows("Cash Added"));
    EXPECT_EQ(cashRecordsListed(), 1) << "under the message";
    // The message has no button: a tap on it closes it, as one outside it does.
    screen.tapAt({navigator().width() / 2, navigator().height() / 2});
    EXPECT_FALSE(screen.has("Cash Added"));
    screen.tap("Cash IN");
    screen.tap("Cash Out");
    // Twenty digits are more than a 64-bit integer can hold. The amount must be refused with the
    // till's limit text, and the dialog must stay open so that a proper amount can be typed.
    screen.tapKeys("99999999999999999999");
    screen.tap("Save");
    ASSERT_TRUE(screen.shows(tillLimitText));
    screen.tapOutside();
    ASSERT_TRUE(screen.shows("Cashout"));
    screen.tap("Clear");
    screen.tapKeys("20");
    screen.tap("Save");
    ASSERT_TRUE(screen.shows("Cash withdrawn"));
    screen.tapOutside();
    ASSERT_TRUE(screen.shows("Cash Out "));
    screen.pictureAtEverySize("get-cash");
    screen.tap("Back");

    // Aroha clocks in and is still in when the shift ends.
    screen.tap("Time Sheet");
    ASSERT_TRUE(screen.shows("Time-Sheet"));
    screen.tap("Aroha");
    enterPin();
    ASSERT_TRUE(screen.shows("Would you like to Clockin?"));
    screen.tap("Confirm");
    ASSERT_TRUE(screen.shows("Aroha\nIn"));
    screen.pictureAtEverySize("time-sheet");
    screen.tap("Back");
    screen.tap("More");
    screen.tap("Shifts");
    ASSERT_TRUE(screen.shows("Shift started @ a moment ago"));
    // Moves the clock on for the page's "ago" text and also puts ten minutes between Aroha's
    // clock-in and the clock-out times offered below.
    clock.advance(10min);
    ASSERT_TRUE(screen.shows("Shift started @ 10 minutes ago"));
    screen.pictureAtEverySize("shifts-open");
    screen.tap("End Shift");
    enterPin();
    ASSERT_TRUE(screen.shows("Please Clock-out all staffs to continue"));
    screen.pictureAtEverySize("force-clockout");
    screen.tap("Select Clock-out Time for Aroha");
    screen.tap("2026-03-10");
    // Aroha came in about ten minutes ago, so taking an hour off the offered time lands before the
    // clock-in and is refused. The second attempt leaves the hours alone and is accepted.
    screen.tap("Fewer hours");
    screen.tap("OK");
    ASSERT_TRUE(screen.shows("before the clock-in time"));
    screen.tapOutside();
    screen.tap("Select Clock-out Time for Aroha");
    screen.tap("2026-03-10");
    screen.tap("OK");
    ASSERT_TRUE(screen.shows("Would you like to perform Clock-out for Aroha @ 10-03-2026"));
    screen.tap("Confirm");
    screen.tap("Proceed");

    ASSERT_TRUE(screen.shows("Void Unpaid Tickets"));
    screen.pictureAtEverySize("void-unpaid");
    // Ends the shift with the 12.50 ticket still unpaid instead of voiding it.
    screen.tap("End Shift With Unpaid Tickets");
    screen.tap("Proceed With Unpaid");

    ASSERT_TRUE(screen.shows("Cash Denomination for Front counter"));
    EXPECT_TRUE(screen.shows("200.60"));
    // The courtyard sells while the front counter is counted: its page, opened later, expects it.
    db().payments().insertPaymentRecord({.recordId = "12-late",
                                         .name = "Cash",
                                         .amount = 10,
                                         .terminalId = 12,
                                         .date = Clock::nowMs()});
    // This first count comes to 200 + 20 + 0.60 = 220.60. The drawer should hold the float 200.60,
    // the sale of 30 and the 50 put in, less the 20 taken out: 260.60, hence a variance of -40.00.
    count("$ 100", "2");
    count("$ 20", "1");
    count("20c", "3");
    // The drawer also holds the 50 put in and lacks the 20 taken out: 30 more than the takings.
    ASSERT_TRUE(screen.shows("Variance : -40.00 $"));
    // Three notes of 10 raise the count to 250.60 and leave 10 missing. The gap is kept on
    // purpose, because only a variance that is not zero leads to the question about a reason.
    count("$ 10", "3");
    ASSERT_TRUE(screen.shows("Variance : -10.00 $"));
    screen.pictureAtEverySize("shift-cash-up");
    screen.tap("Save");
    ASSERT_TRUE(
        screen.shows("We have a Cash Variance of $ -10.00, would you like to give a reason?"));
    screen.pictureAtEverySize("shift-variance");
    // Confirming with an empty reason must not save. The count goes through only after the field
    // is filled.
    screen.tap("Confirm");
    ASSERT_TRUE(screen.shows("Please enter variance reason to continue.."));
    screen.tapOutside();
    screen.fill("Enter the Reason", "Paid the milk man");
    screen.tap("Confirm");
    ASSERT_TRUE(screen.shows("Cash up done successfully"));
    screen.tap("Ok");
    ASSERT_TRUE(screen.shows("Now Enter the cash denominations for Courtyard"));
    screen.tap("Ok");
    ASSERT_TRUE(screen.shows("Cash Denomination for Courtyard"));
    // The float of 50 alone leaves the late sale of 10 uncovered, so the variance is -10.00 until
    // one note of 10 is added.
    count("$ 50", "1");
    ASSERT_TRUE(screen.shows("Variance : -10.00 $"));
    count("$ 10", "1");
    ASSERT_TRUE(screen.shows("Variance : 0.00 $"));
    // The end of the shift is sent after the last count; a lost reply is sent again as it was.
    shop.backOffice().inject({.kind = sandbox::Fault::Drop,
                              .method = "POST",
                              .path = "create_shop_checkout",
                              .times = 1});
    screen.tap("Save");
    ASSERT_TRUE(screen.shows("Cash up done successfully"));
    screen.tap("Ok");
    // The kiosk takes no cash.
    ASSERT_TRUE(screen.shows("Now Enter the cash denominations for Kiosk"));
    screen.tap("Ok");
    screen.tap("Skip To Next Terminal");
    ASSERT_TRUE(screen.shows("The end of the shift could not be sent."));
    // The fault was set for a single request, so the resend gets through without a heal.
    screen.tap("Resend");
    ASSERT_TRUE(screen.shows("Shift Ended @ a moment ago"));
    EXPECT_FALSE(Registry::find<ShiftController>().isShiftStarted());
    // The stored float goes when the shift ends; otherwise the next shift could be measured
    // against the old one.
    EXPECT_FALSE(Pref::contains("FLOAT_CASHUP11"));

    const auto ends = shop.backOffice().requests("POST", "create_shop_checkout");
    // Guards the index two from the end below. The last request is the resend and the one before
    // it is the request whose reply was lost.
    ASSERT_GE(ends.size(), 2U);
    const Json sent = ends.back().json();
    // Compares the whole body, including its times, so a resend rebuilt with a newer end time
    // would fail.
    EXPECT_EQ(ends[ends.size() - 2].json(), sent);
    // The keys are collected as they come and compared in sequence, so their order is checked as
    // well as their names.
    std::vector<std::string> keys;
    for (const auto& [key, value] : sent.items())
        keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("date", "start_shift", "id", "end_shift"));

    const Json end11 = posted("END_SHIFT", frontCounter);
    std::vector<std::string> dataKeys;
    for (const auto& [key, value] : member(end11, "data").items())
        dataKeys.push_back(key);
    // Names and order are both fixed here, including spellings such as "ExpctedCash": a reader of
    // the data looks a field up by exactly that name.
    EXPECT_THAT(dataKeys,
                ElementsAre("cashmap", "TotalCash", "ActualCash", "FloatMoney", "ExpctedCash",
                            "Variance", "type", "variance_reason", "start_time", "end_time",
                            "terminal_id", "Type", "Date", "Start Date", "Start Time", "End Date",
                            "End Time", "Terminal Name", "Total Tickets", "Total Voids",
                            "Total Refund", "Net Tickets", "Cash In", "Cash Out",
                            "OtherPaymentTypes", "paymentTypes", "Version"));
    const std::string text = member(end11, "data").dump();
    // TotalCash is the count, 250.60, and ActualCash is that less the float: 50. ExpctedCash holds
    // the cash sales alone, 30, without the cash put in or taken out. These enter the variance: 50
    // - (30 + 50 - 20) = -10. The ".10$" row shows that a denomination nobody counted is still
    // sent, with "0.00" and an empty value.
    for (const char* expected :
         {"\"TotalCash\":250.6", "\"ActualCash\":50.0", "\"FloatMoney\":200.6",
          "\"ExpctedCash\":30.0", "\"Variance\":-10.0", "\"Cash In\":50.0", "\"Cash Out\":20.0",
          "\"variance_reason\":\"Paid the milk man\"",
          "{\"enterted\":0.0,\"actual\":0.0,\"diffrence\":0.0}", "\"Version\":\"V2\"",
          "\".10$\":{\"count\":\"0.00\",\"value\":\"\"}"}) {
        EXPECT_THAT(text, HasSubstr(expected));
    }
    // Ties the cash-up to the shift through the id sent with the end of the shift.
    EXPECT_EQ(member(end11, "shift_id"), member(sent, "id"));
    EXPECT_EQ(member(posted("END_SHIFT", 12), "data")["Variance"], 0.0);
    // The sale made while the other drawer was being counted is included, and its 10 matches the
    // extra note.
    EXPECT_EQ(member(posted("END_SHIFT", 12), "data")["ExpctedCash"], 10.0);
    EXPECT_EQ(member(member(member(posted("END_SHIFT", 12), "data"), "OtherPaymentTypes"),
                     "Cash")["actual"],
              10.0);

    // This terminal hears its own shift event too; the screen settles once both checks are back.
    ASSERT_TRUE(runUntil([&] {
        // The count restarts at each create_shop_checkout, so only checks made after the last one
        // are left. Going on earlier could let a late check change the screen in the middle of the
        // taps below.
        int checks = 0;
        for (const sandbox::Request& request : shop.backOffice().requests()) {
            if (request.path == "create_shop_checkout")
                checks = 0;
            else if (request.path == "get_shop_checkout")
                ++checks;
        }
        return checks >= 2 && !Registry::find<ShiftController>().isLoading();
    }));
    screen.tap("Cash-ups");
    ASSERT_TRUE(screen.shows("END SHIFT"));
    screen.pictureAtEverySize("cash-up-listing");
    screen.tap("View END SHIFT Front counter");
    ASSERT_TRUE(screen.shows("Variance Cash"));
    screen.pictureAtEverySize("cash-up-preview");
    screen.tap("Back");
    screen.tap("View Start Shift Front counter");
    ASSERT_TRUE(screen.shows("Total"));
    screen.pictureAtEverySize("float-preview");
    screen.tap("Back");
    screen.tap("Print END SHIFT Front counter");
    // Until now nothing was printed in this test, so the first printout to arrive is the cash-up,
    // which must carry the variance reason typed earlier.
    const std::string paper = printout();
    EXPECT_THAT(paper, HasSubstr("Counted Sum"));
    EXPECT_THAT(paper, HasSubstr("Paid the milk man"));
    if (qEnvironmentVariableIsSet("VANU_PICTURES"))
        qInfo().noquote() << QString::fromStdString(paper);

    // Ten minutes pass at once, which a request of a busy machine may not outlast.
    QStringList reports = takeCrashReports();
    reports.removeIf(
        [](const QString& report) { return report.contains("did not answer in time"); });
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

} // namespace
} // namespace vanu::test
