/*
 * Tests the settings pages row by row: a control is worked on screen, then the preference it
 * should have written is read back. The table-driven test covers one row of each kind and follows
 * the values on to the floor and into the preference upload. The others look at refusals, bounds,
 * dialogs left without Ok, and rows that do more than store a value. Preferences that shape a page
 * are set before it is opened.
 */
#include "protocol/terminal_link/tcp.h"
#include "screens/settings/tile_pages.h"
#include "services/links/scale_preferences.h"
#include "services/printing/print_prefs.h"
#include "services/tables/table_prefs.h"
#include "settings/settings_fixture.h"
#include "ui/list_view.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vanu::test {
namespace {

using SettingsPages = SettingsFixture;

// One row to test: open shows its page, change works the control, and key must then hold expected.
// The kind labels failures and names the picture. The type of expected matters as well: ticks are
// stored as booleans, while numbers are stored as text, such as "6".
struct RowCase {
    const char* kind;
    std::function<void(SettingsPages&)> open;
    std::function<void(ScreenDriver&)> change;
    QString key;
    PrefValue expected;
};

// Returns a function instead of opening the page at once, so that building the table of cases
// opens nothing and each page appears in its own turn.
template <typename Route>
std::function<void(SettingsPages&)> page()
{
    return [](SettingsPages& test) { test.open(Route{}); };
}

TEST_F(SettingsPages, ARowOfEveryKindChangesWhatItsReaderReadsAndGoesUpWithThePreferences)
{
    Pref::setPrefBool("PAGER_ON_POS", true);
    const std::vector<RowCase> cases{
        {"tick", page<PrintOptionsRoute>(),
         [this](ScreenDriver&) { tick("Print price in kitchen Printer"); }, "KITCHENPRINTCASH",
         true},
        {"tick without a question", page<HardwareSettingsRoute>(),
         [](ScreenDriver& screen) { screen.tap("Customer Display"); }, "CUSTOMER_DISPLAY", true},
        {"text", page<BasicSettingsRoute>(),
         [](ScreenDriver& screen) { screen.fill("Promo excluded size", "LARGE"); },
         "PROMO_EXCLUSIONS", QString("large")},
        {"stepper", page<AdvancedSettingsRoute>(),
         [](ScreenDriver& screen) { screen.tap("Raise Sync Interval"); }, "SYNC_DURATION",
         QString("6")},
        {"choice", page<DepartmentsRoute>(),
         [](ScreenDriver& screen) {
             screen.tap("Table columns");
             screen.tap("3");
         },
         "TABLE_COLUMNS", QString("3")},
        {"link", page<PaymentSettingsRoute>(),
         [](ScreenDriver& screen) {
             screen.tap("Smart Pay");
             // This assertion sits in a lambda, so a failure leaves the lambda and not the test;
             // the loop still checks the key.
             ASSERT_TRUE(screen.shows("Enter a pairing key"));
             // Goes back to the payment page, where the tick that this case checks is found.
             screen.press(Qt::Key_Escape);
             screen.tap("Cash Drawer open on EFT Pos");
             screen.tap("Ok");
         },
         "checkDrawerOnEftPosPayment", true},
        {"value in a dialog", page<BasicSettingsRoute>(),
         [](ScreenDriver& screen) {
             screen.tap("Tax");
             screen.tapKeys("12.5");
             screen.tap("Ok");
         },
         "TAX_PERCENT", QString("12.5")},
        {"tick group", page<BasicSettingsRoute>(), [this](ScreenDriver&) { tick("Takeout"); },
         "takeoutPAGER_ON_POS", true},
        {"panel", page<BasicSettingsRoute>(), [](ScreenDriver& screen) { screen.tap("Pickup"); },
         "PICKUP_CUSTOMER_INFO_MANDATORY", true},
        {"stepper that hides at its bound", page<ScreenOptionsRoute>(),
         [](ScreenDriver& screen) { screen.tap("Raise Product columns"); }, "PRODUCT_COLUMNS",
         QString("6")},
        {"choice of flavour", page<AdvancedSettingsRoute>(),
         [](ScreenDriver& screen) {
             screen.tap("Terminal Flavor");
             screen.tap("KIOSK");
         },
         "SELECTED_FLAVOR", QString("KIOSK")},
    };
    for (const RowCase& row : cases) {
        SCOPED_TRACE(row.kind);
        row.open(*this);
        row.change(screen);
        // Compares the raw stored value under the literal key, so a wrong key or a wrong type
        // fails even if the page looks right.
        EXPECT_TRUE(waitUntil([&] { return Pref::value(row.key) == row.expected; }))
            << screen.text().toStdString();
        screen.picture(QString("settings-row-") + QString(row.kind).replace(' ', '-'));
        // Drops the changed page, so that the next case starts from the floor. After the last case
        // it also leaves the floor freshly built for the column check below.
        navigator().replaceAll(TableRoute{});
    }
    EXPECT_EQ(Pref::get(prefs::tableColumns), "3");

    // The floor draws three columns of tables.
    const auto* tables = navigator().top()->findChild<ui::ListView*>("Tables");
    // Without a list of that name, a list with three columns will do. If there is none the pointer
    // stays null and the assertion below fails.
    if (!tables) {
        for (auto* list : navigator().top()->findChildren<ui::ListView*>()) {
            if (list->columns() == 3)
                tables = list;
        }
    }
    ASSERT_TRUE(tables);
    EXPECT_EQ(tables->columns(), 3);

    // Runs an upload and reads the preferences from the last request. The text and boolean types
    // must survive the trip.
    const Json sent = sentPreferences();
    EXPECT_EQ(member(sent, "TABLE_COLUMNS"), "3");
    EXPECT_EQ(member(sent, "PROMO_EXCLUSIONS"), "large");
    EXPECT_EQ(member(sent, "KITCHENPRINTCASH"), true);
}

TEST_F(SettingsPages, ARefusedQuestionChangesNothing)
{
    open<ScreenOptionsRoute>();
    tick("Fast Cash", false);
    // The value was on and stays on after "Cancel".
    EXPECT_EQ(Pref::value("FAST_CASH"), PrefValue(true));
    tick("Grid Style Category", true);
    EXPECT_EQ(Pref::value("GRIDSTYLECATEGORY"), PrefValue(true));

    // Validation depends on the automatic popup. With that off, even an agreed question ends in a
    // notice and no key is written.
    Pref::setPrefBool("AUTO_MODIFIER", false);
    Pref::removePref("MODIFIER_VALIDATION");
    open<BasicSettingsRoute>();
    tick("Modifier Validation");
    ASSERT_TRUE(screen.shows("please enable modifier auto popup to continue"));
    screen.tapOutside();
    EXPECT_FALSE(Pref::contains("MODIFIER_VALIDATION"));
}

TEST_F(SettingsPages, SwitchingOnLocalSyncListensAtOnceOrSaysWhyNot)
{
    const int port = shop.port("relay").number();
    Pref::set(prefs::subPosPort, QString::number(port));
    auto squatter = std::make_unique<Tcp>();
    // Takes the port before the till tries, so that switching on cannot succeed.
    squatter->listen({"127.0.0.1", port}, {});
    open<AdvancedSettingsRoute>();
    tick("Local Sync");
    ASSERT_TRUE(screen.shows("Local Sync cannot hear the other terminals. Cannot listen on"));
    screen.pictureAtEverySize("local-sync-cannot-listen");
    screen.tapOutside();

    // Frees the port. The failed attempt left the switch on, so the first tick turns it off and
    // the second turns it on and listens again.
    squatter.reset();
    tick("Local Sync");
    tick("Local Sync");
    EXPECT_TRUE(Pref::get(prefs::localSync));
    Tcp peer;
    EXPECT_NO_THROW(finish(peer.send({"127.0.0.1", port}, Message::fromBody("{}"))))
        << "the till listens without a restart";

    // At start-up the alert waits for the lock screen, which would otherwise close it.
    stop();
    // The port can be taken here because the till that was listening on it has been stopped. It
    // must be held again before start().
    squatter = std::make_unique<Tcp>();
    squatter->listen({"127.0.0.1", port}, {});
    start();
    clock.advance(5s);
    ASSERT_TRUE(screen.shows("Local Sync cannot hear the other terminals"));
    screen.pictureAtEverySize("local-sync-cannot-listen-at-start");
}

TEST_F(SettingsPages, StoredNumbersStayNumbers)
{
    open<AdvancedSettingsRoute>();
    // The interval is at its lowest, so there is no key to lower it. Raising gives 6, and lowering
    // returns it to 5.
    EXPECT_FALSE(screen.offers("Lower Sync Interval"));
    screen.tap("Raise Sync Interval");
    screen.tap("Lower Sync Interval");
    EXPECT_EQ(Pref::get(prefs::syncDuration), "5");

    // These values place the two steppers near their ends: the name size can go down once, from 2
    // to 1, and the columns cannot go up from 10.
    Pref::setPref("PRODUCT_NAME", "2");
    Pref::setPref("PRODUCT_COLUMNS", "10");
    open<ScreenOptionsRoute>();
    screen.fill("Search", "line height");
    screen.fill("Enlarged Subcategory single line height", "tall");
    // A word in a number field is refused outright, leaving the key absent.
    EXPECT_FALSE(Pref::contains("ENLARDED_SUB_CATEGORY_SINGLE_HEIGHT"));
    screen.fill("Enlarged Subcategory single line height", "80");
    EXPECT_EQ(Pref::getPref("ENLARDED_SUB_CATEGORY_SINGLE_HEIGHT", ""), "80");
    // Clears the filter, which was hiding the stepper rows used next.
    screen.fill("Search", "");
    screen.tap("Lower Product Name");
    EXPECT_FALSE(screen.offers("Lower Product Name"));
    EXPECT_EQ(Pref::getPref("PRODUCT_NAME", ""), "1");
    EXPECT_FALSE(screen.offers("Raise Product columns"));

    open<BasicSettingsRoute>();
    screen.fill("Auto logout duration", "30");
    EXPECT_EQ(Pref::getPref("AUTO_LOCK_DURATION", ""), "30");
    screen.fill("Auto logout duration", "");
    // Emptying this field removes the key, so readers fall back to their default.
    EXPECT_FALSE(Pref::contains("AUTO_LOCK_DURATION"));
    // A refused text says so, and once editing ends the stored value is back in the field.
    screen.fill("Auto logout duration", "45");
    // Types after the existing text, making "45x". The stored 45 must survive the refusal.
    screen.type("x");
    EXPECT_TRUE(screen.shows("\"45x\" is not stored: enter a whole number above 0"));
    EXPECT_EQ(Pref::getPref("AUTO_LOCK_DURATION", ""), "45");
    screen.press(Qt::Key_Return);
    EXPECT_TRUE(screen.shows("The stored value is shown again"));
    screen.pictureAtEverySize("settings-refused-value");
    // The newline ends the field's line in the screen text, so "45x" cannot pass for "45".
    EXPECT_TRUE(screen.has("45\n")) << screen.text().toStdString();
    EXPECT_FALSE(screen.has("45x\n"));
    screen.fill("Auto logout duration", "");
    screen.tap("Tax");
    screen.tap("clear");
    screen.tap("Ok");
    // An empty tax is refused when Ok is tapped, and the rate stays at 15.
    ASSERT_TRUE(screen.shows("Tax: enter a number."));
    screen.tapOutside();
    EXPECT_EQ(Pref::get(prefs::taxPercent), "15");
}

TEST_F(SettingsPages, OnlyOkStoresTheChoiceOfAMultiSelect)
{
    Pref::set(prefs::takeoutCategories, "[4]");
    open<CategoryGroupingRoute>();
    screen.picture("category-grouping");
    screen.tap("Takeout");
    ASSERT_TRUE(screen.shows("Select Categories"));
    screen.picture("category-multi-select");
    screen.tap("CANCEL");
    EXPECT_EQ(Pref::get(prefs::takeoutCategories), "[4]");

    const std::vector<CategoryObject> categories = db().menu().getAllCategory();
    // The test picks the second category, so there must be at least two.
    ASSERT_GE(categories.size(), 2u);
    screen.tap("Takeout");
    screen.tap(categories[1].catName);
    screen.tap("OK");
    // The new id is added after the stored one: choosing keeps [4] and extends it.
    EXPECT_EQ(Pref::get(prefs::takeoutCategories), QString("[4,%1]").arg(categories[1].catId));
    // One entry that is not a number voids the whole list; the valid 1 is not kept.
    EXPECT_TRUE(settings::categoryIds("[1,\"2\"]").empty());

    Pref::set(prefs::cashUpSkipTerminals, "12");
    open<BasicSettingsRoute>();
    // The page's own tasks must end first, so that the terminals are there to choose from.
    ASSERT_TRUE(waitUntil([] { return !navigator().top()->hasRunningTasks(); }));
    screen.tap("Select Terminals To Skip Cash up");
    ASSERT_TRUE(screen.shows("Courtyard"));
    screen.tapOutside();
    // Tapping outside counts as cancelling, as "CANCEL" does above.
    EXPECT_EQ(Pref::get(prefs::cashUpSkipTerminals), "12");
}

TEST_F(SettingsPages, TheBasicRowsWithEffectsOfTheirOwn)
{
    open<BasicSettingsRoute>();
    // The dark theme starts on, so this tick turns it off.
    tick("Dark Theme");
    EXPECT_TRUE(waitUntil([] { return !ui::isDarkTheme(); }));
    EXPECT_FALSE(Pref::get(prefs::darkTheme));

    tick("Training Mode");
    ASSERT_TRUE(screen.shows("Training data wont be saved ?"));
    EXPECT_FALSE(Pref::get(prefs::trainingMode)); // Not before the notice has gone.
    screen.tapOutside();
    EXPECT_TRUE(waitUntil([] { return Pref::get(prefs::trainingMode); }));

    Pref::set(prefs::selectedExclusionTerminals, "99");
    screen.tap("Skip Terminals");
    ASSERT_TRUE(screen.shows("Choose an terminals to exclude"));
    screen.picture("terminal-selection");
    screen.tap("Courtyard");
    screen.tapOutside();
    EXPECT_EQ(Pref::get(prefs::selectedExclusionTerminals), "99");
    // The selection starts afresh from what is stored. Had the abandoned choice lingered, this
    // second tap would have taken the terminal out again.
    screen.tap("Skip Terminals");
    screen.tap("Courtyard");
    screen.tap("Ok");
    // The stored 99 stays in front and the chosen terminal follows it, separated by a comma.
    EXPECT_EQ(Pref::get(prefs::selectedExclusionTerminals),
              QString("99,%1").arg(sandbox::cafe::secondTerminalId));
}

TEST_F(SettingsPages, ThePriceTagOfAnOrderTypeIsChosenAndCleared)
{
    const std::vector<PriceTagObject> tags = db().menu().getPriceTags();
    ASSERT_FALSE(tags.empty());
    open<DefaultPriceTagRoute>();
    screen.picture("default-price-tag");
    screen.tap("Takeout");
    screen.tap(tags.front().tagName);
    // The tag is stored by id, as text, under a key that contains the order type.
    EXPECT_EQ(Pref::getPref("PRICETAG_DEFAULTTAKEOUT_CATEGORY", ""),
              QString::number(tags.front().id));
    screen.tap("Clear Takeout");
    // Clearing removes the key instead of storing an empty value.
    EXPECT_FALSE(Pref::contains("PRICETAG_DEFAULTTAKEOUT_CATEGORY"));
}

TEST_F(SettingsPages, TheHardwarePageShowsTheRelayAndStoresTheShownChannel)
{
    EXPECT_FALSE(Pref::contains("PRINTER_RELAY_IP"));
    open<HardwareSettingsRoute>();
    // Opening the page is enough to store "0" for a relay address that was never set.
    EXPECT_EQ(Pref::getPref("PRINTER_RELAY_IP", ""), "0");
    EXPECT_TRUE(screen.has("207RO11"));
    screen.tap("Copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "207RO11");

    screen.tap("Printer Relay");
    screen.tap("MASTER");
    EXPECT_TRUE(screen.shows("print_terminal_11"));
    EXPECT_EQ(Pref::get(prefs::printerRelay), "MASTER");

    // An emptied scale field reads as unset.
    screen.fill("Search", "parity");
    screen.fill("parity", "2");
    EXPECT_EQ(storedScaleSettings().parity, 2);
    screen.fill("parity", "");
    // Unlike the logout duration, this field stores the empty text. The fallback "unset" would
    // show if the key had been removed, and the reader turns the empty text into 0.
    EXPECT_EQ(Pref::get(prefs::scaleParity, "unset"), "");
    EXPECT_EQ(storedScaleSettings().parity, 0);
}

} // namespace
} // namespace vanu::test
