/*
 * Tests how staff find a setting: by searching all entries, by filtering the rows of one page, and
 * by passing the service code to the advanced settings. An opened entry hands its title to the
 * page through the GlobalStateController, and the page uses it as its search text and clears it.
 * The tests check that this text reaches the right page and does not leak into a later one. The
 * service code must likewise stay out of the log and of requests to the back office.
 */
#include "config/deployment.h"
#include "screens/settings/search_entries.h"
#include "screens/settings/search_screen.h"
#include "screens/settings/settings_page.h"
#include "screens/shared/settings_hub.h"
#include "services/links/global_state_controller.h"
#include "settings/settings_fixture.h"
#include "support/log_capture.h"
#include "ui/label.h"
#include "ui/page.h"

#include <QTest>

namespace vanu::test {
namespace {

using settings::SettingsPage;

/// Stands in for the screens that later areas add, so that the rows leading to them show.
class StandIn : public ui::Page {
public:
    StandIn() { setLayout(ui::column({new ui::Label("Stand-in")})); }
};

class SettingsSearch : public SettingsFixture {
protected:
    SettingsSearch()
    {
        // Registers the destinations before any page is opened. The panel is a plain label, and
        // the action is a coroutine that ends at once: without its co_return the lambda would have
        // no task to return.
        navigator().registerRoute<PrinterListingRoute, StandIn>();
        navigator().registerRoute<DrawerSettingsRoute, StandIn>();
        settingsHub::addPanel(settingsHub::onlineOrderingPanel,
                              [] { return new ui::Label("Online ordering"); });
        settingsHub::addAction(settingsHub::clearKitchenDisplay, []() -> Task<> { co_return; });
    }

    // Gives null when the top view is not a settings page, which the first test uses to wait for
    // one. The other callers use the result directly, so they must open such a page first.
    [[nodiscard]] static SettingsPage* page()
    {
        return dynamic_cast<SettingsPage*>(navigator().top());
    }
};

TEST_F(SettingsSearch, EveryEntryOpensAPageThatShowsItsRow)
{
    const std::vector<settings::SearchModel>& entries = settings::globalSearchList();
    // Pins the size of the list, so an entry added or dropped has to be acknowledged here.
    ASSERT_EQ(entries.size(), 145u);
    for (const settings::SearchModel& entry : entries) {
        SCOPED_TRACE(entry.title.toStdString());
        navigator().replaceAll(SettingsSearchRoute{});
        [[maybe_unused]] auto opening = settings::openEntry(entry);
        // Entries of the advanced page stop at the service code first, and its last digit lets
        // them through.
        if (entry.page == settings::Pages::Advanced) {
            ASSERT_TRUE(screen.shows("Enter"));
            screen.tapKeys(sandbox::cafe::serviceCode, "Service code");
        }
        ASSERT_TRUE(waitUntil([] { return page() != nullptr; }));
        // An entry without a row of its own stands for the page as a whole, so nothing is filtered
        // and more than eight rows show. The others must find at least one row by their exact
        // title, which catches a row that was renamed on one side.
        if (entry.noRow) {
            EXPECT_TRUE(page()->searchText().isEmpty());
            EXPECT_GT(page()->shownRows().size(), 8);
        } else {
            EXPECT_EQ(page()->searchText(), entry.title);
            EXPECT_FALSE(page()->shownRows().isEmpty());
        }
        // The handed-over title is used up by now; left behind, it would filter the next page
        // opened.
        EXPECT_TRUE(Registry::find<GlobalStateController>().settingsSearchText.isEmpty());
    }
}

TEST_F(SettingsSearch, TypedTextNarrowsTheEntriesAndTheRows)
{
    open<SettingsSearchRoute>();
    screen.type("SYNC");
    const QString found = screen.text("Settings found");
    // Four entries of two lines each make eight lines, with seven breaks between them.
    EXPECT_EQ(found.count('\n'), 7) << found.toStdString(); // Four titles with their subtitles.
    EXPECT_TRUE(found.startsWith("Local Sync\nLocal Sync On/Off\nSync Interval"));
    screen.pictureAtEverySize("settings-search");

    screen.tap("Force Sync");
    ASSERT_TRUE(screen.shows("Enter"));
    // Leaves the code page without entering a code, so the chosen title was never used.
    screen.press(Qt::Key_Escape);
    // The title chosen for the advanced settings goes with the service code's page.
    open<BasicSettingsRoute>();
    EXPECT_TRUE(page()->searchText().isEmpty());

    screen.fill("Search", "tax");
    EXPECT_EQ(page()->shownRows(), QStringList{"Tax"});
    open<PrintOptionsRoute>();
    screen.fill("Search", "kitchen");
    EXPECT_EQ(page()->shownRows().size(), 5);
    open<HardwareSettingsRoute>();
    screen.fill("Search", "scale");
    EXPECT_EQ(page()->shownRows().size(), 5);
}

TEST_F(SettingsSearch, TheServiceCodeOpensTheAdvancedSettingsAndIsLoggedNowhere)
{
    const LogCapture log;

    open<SettingsRoute>();
    screen.tap("Advanced Settings");
    ASSERT_TRUE(screen.shows("Enter"));
    screen.picture("service-code");
    // Three digits are too few to be judged on their own, so "Enter" is needed here. The four
    // digits tried next are refused without it.
    screen.tapKeys("740");
    screen.tap("Enter");
    ASSERT_TRUE(screen.shows("Sorry"));
    EXPECT_TRUE(screen.has("You Have Entered An Incorrect Pin"));
    screen.picture("service-code-sorry");
    screen.tap("Ok");
    screen.tapKeys("7403");
    ASSERT_TRUE(screen.shows("Sorry"));
    screen.tap("Ok");
    // The last digit opens the page at once: a finger that goes on to "Enter" within the second
    // presses nothing beneath it.
    const QPoint enter = screen.placeOf("Enter");
    screen.tapKeys(sandbox::cafe::serviceCode);
    ASSERT_TRUE(
        waitUntil([] { return navigator().currentRouteName() == AdvancedSettingsRoute::name; }));
    // The clock stands at 100, 500 and 800 ms after the page opened when these taps land, and all
    // three are swallowed. The key's place was noted while the keypad was still up, as nothing can
    // be looked up by that name now.
    for (const Milliseconds after : {100ms, 400ms, 300ms}) {
        clock.advance(after);
        screen.tapWithoutLooking(enter);
        EXPECT_FALSE(screen.has("Are you sure")) << after.count() << " ms later";
    }
    // This makes 1000 ms in total, and the tap gets through. The swallowed taps therefore do not
    // start the second over.
    clock.advance(200ms);
    screen.tapWithoutLooking(enter);
    EXPECT_TRUE(screen.shows("Are you sure")) << "a tap that is meant for the page";
    screen.tap("Cancel");
    screen.tap("Back");
    ASSERT_TRUE(waitUntil([] { return navigator().currentRouteName() == SettingsRoute::name; }));
    EXPECT_EQ(navigator().top()->routeName(), SettingsRoute::name); // The code went with it.
    EXPECT_FALSE(log.contains("7402") || log.contains("7403") || log.contains("740"));
    // Without any request the loop below would pass without checking anything.
    EXPECT_FALSE(shop.backOffice().requests().empty());
    for (const auto& request : shop.backOffice().requests())
        EXPECT_FALSE(request.body.contains("7402"));

    // Changes a copy and installs it while the hub is open. The tile looks at the deployment when
    // tapped, so it explains the lack of a code instead of asking for one.
    Deployment withoutCode = Deployment::current();
    withoutCode.serviceCode.clear();
    Deployment::setCurrent(withoutCode);
    screen.tap("Advanced Settings");
    EXPECT_TRUE(screen.shows("No service code is set for this terminal"));
}

} // namespace
} // namespace vanu::test
