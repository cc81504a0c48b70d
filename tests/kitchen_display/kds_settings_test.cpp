/*
 * Drives the kitchen display's settings page by taps and typed text, then checks the stored
 * preferences and what the display shows after going back. The fixture puts one ticket on the
 * display and enters the settings, so both tests start on that page. The second test first makes
 * the category request fail, then heals the back office and repeats the choice.
 */
#include "kds_fixture.h"
#include "screens/kitchen_display/kds_settings.h"
#include "services/kitchen_display/kds_prefs.h"
#include "ui/navigator.h"

namespace vanu::test {
namespace {

class KdsSettingsPage : public KdsFixture {
protected:
    KdsSettingsPage()
    {
        openDisplay();
        // The two products belong to different categories, so the filter at the end of the second
        // test can keep one line and drop the other.
        arrive({.ticketId = "S", .lines = {{.productId = 101}, {.productId = 301}}});
        screen.tap("Settings");
        EXPECT_TRUE(screen.shows("Alert Duration"));
    }

    void backToTheDisplay()
    {
        screen.tap("Back");
        ASSERT_TRUE(runUntil([] { return page() != nullptr; }));
    }
};

TEST_F(KdsSettingsPage, EachSettingChangesWhatTheDisplayShows)
{
    screen.pictureAtEverySize("kitchen-settings");
    screen.tap("Plus customerName");
    EXPECT_EQ(Pref::getPref("customerNamesize", {}), "23.0") << "counted from the row's default";
    screen.tap("Minus product");
    screen.tap("Minus product");
    EXPECT_EQ(Pref::getPref("productsize", {}), "18.0");
    screen.fill("done_button_height_ Width", "70");
    EXPECT_EQ(kds::doneButtonHeight.read(), 70);
    screen.fill("alert duration", "0");
    EXPECT_EQ(Pref::get(prefs::kdsAlertDuration), "0");

    screen.tap("Alternative count");
    backToTheDisplay();
    EXPECT_TRUE(screen.shows("Flat White  x  1"));

    screen.tap("Settings");
    screen.tap("Bumb Screen");
    backToTheDisplay();
    EXPECT_TRUE(screen.shows("Done"));
    EXPECT_FALSE(screen.has("Flat White")) << "mini mode shows no lines";
}

TEST_F(KdsSettingsPage, ChoosesTheCategoriesAndSurvivesAFailedLoad)
{
    shop.backOffice().inject({.kind = sandbox::Fault::Fail, .path = "kds/category"});
    screen.tap("Select category");
    EXPECT_TRUE(screen.shows("The categories could not be loaded"));
    EXPECT_TRUE(runUntil([] { return dynamic_cast<KdsSettings*>(navigator().top()) != nullptr; }))
        << "the waiting dialog closed";
    EXPECT_EQ(Pref::get(prefs::kdsCategories), "");

    shop.backOffice().heal();
    screen.tap("Select category");
    EXPECT_TRUE(screen.shows("Select Categories"));
    screen.picture("kitchen-categories");
    screen.tap("Breakfast");
    screen.tap("CANCEL");
    // Breakfast was tapped before CANCEL, so the empty value shows that a choice is stored only on
    // OK.
    EXPECT_EQ(Pref::get(prefs::kdsCategories), "");

    screen.tap("Select category");
    screen.tap("Coffee");
    screen.tap("Breakfast");
    screen.tap("OK");
    // Two taps store three numbers: 0 goes in beside the categories that were tapped.
    EXPECT_EQ(Pref::get(prefs::kdsCategories), "0,1,3");
    const auto request = shop.backOffice().requests("GET", "kds/category").back();
    EXPECT_EQ(request.value("verification_code"), "4417");

    backToTheDisplay();
    Pref::set(prefs::kdsCategories, "0,3");
    // The preference was set without the page, so the display has to load again to apply it. With
    // 1 gone from the list, Flat White disappears.
    kds().loadData();
    EXPECT_TRUE(screen.shows("Eggs Benedict"));
    EXPECT_FALSE(screen.has("Flat White"));
}

} // namespace
} // namespace vanu::test
