/*
 * Opens the settings hub as staff would, through the manager's PIN, and visits the page behind
 * each tile, then takes pictures of the settings pages one by one. Both tests tell that a page has
 * opened or closed by comparing the navigator's top view with the hub's pointer. The picture tour
 * reaches its pages by route instead of by tile, each time from a fresh hub.
 */
#include "screens/settings/search_entries.h"
#include "screens/shared/routes.h"
#include "screens/shared/settings_hub.h"
#include "store/pref_keys.h"
#include "support/app_fixture.h"
#include "ui/view.h"

namespace vanu::test {
namespace {

class SettingsHub : public AppFixture {
protected:
    SettingsHub() { openTill(); }

    void openHub()
    {
        screen.tap("More");
        screen.tap("Settings");
        ASSERT_TRUE(waitUntil([] { return navigator().currentRouteName() == SettingsRoute::name; }))
            << screen.text().toStdString();
    }
};

TEST_F(SettingsHub, TheFloorOpensTheHubPastTheGateAndEveryTileOpensItsPage)
{
    Pref::set(prefs::autoLogout, true);
    screen.tap("More");
    screen.tap("Settings");
    // The prompt has to be up before the PIN is typed, so a missing one ends the test here.
    ASSERT_TRUE(screen.shows("Needed for Settings"));
    screen.tapKeys(sandbox::cafe::managerPin);
    ASSERT_TRUE(waitUntil([] { return navigator().currentRouteName() == SettingsRoute::name; }));
    screen.pictureAtEverySize("settings-hub");

    const std::vector<settingsHub::Tile> tiles = settingsHub::tiles();
    QStringList labels;
    for (const settingsHub::Tile& tile : tiles)
        labels << tile.label;
    // Joining the labels checks wording, number and order at once: a tile that is added, renamed
    // or moved fails here.
    EXPECT_EQ(labels.join(", "),
              "Hardwares, Departments, Order/ Screen Options, Advanced Settings, "
              "Basic Settings, Products, Category Grouping, Print Options, Payment, Orders, "
              "Default Price Tag, Whatsapp Integration, Downloads, Diaganosis, kds, Sub Terminal");
    for (const settingsHub::Tile& tile : tiles) {
        const ui::View* hub = navigator().top();
        screen.tap(tile.label);
        ASSERT_TRUE(waitUntil([&] { return navigator().top() != hub; }))
            << tile.label.toStdString();
        // Escape must uncover the very same hub view. A rebuilt hub would have another address and
        // fail the wait below.
        screen.press(Qt::Key_Escape);
        // The products page waits a moment for the back office to hear of its switches.
        ASSERT_TRUE(runUntil([&] { return navigator().top() == hub; })) << tile.label.toStdString();
    }
}

// Photographs one page on a stack that holds just the hub beneath it, so nothing carries over from
// the page before. A failed ASSERT returns from this helper alone, so the tour still goes on to
// its next page.
template <typename Route>
void pictureOf(ScreenDriver& screen, const QString& name, Route route = {})
{
    navigator().replaceAll(SettingsRoute{});
    const ui::View* hub = navigator().top();
    [[maybe_unused]] auto opening = navigator().push(route);
    ASSERT_TRUE(waitUntil([&] { return navigator().top() != hub; }));
    screen.pictureAtEverySize(name);
}

TEST_F(SettingsHub, EveryPageInTheTour)
{
    // Both switches are set before the first page is built, so the pages are drawn with them on.
    Pref::setPrefBool("PAGER_ON_POS", true);
    Pref::setPrefBool("dining_CUSTOMER_INFO_MANDATORY", true);
    pictureOf<AdvancedSettingsRoute>(screen, "settings-advanced");
    pictureOf<BasicSettingsRoute>(screen, "settings-basic");
    pictureOf<HardwareSettingsRoute>(screen, "settings-hardware");
    pictureOf<DepartmentsRoute>(screen, "settings-departments");
    pictureOf<ScreenOptionsRoute>(screen, "settings-screen-options");
    pictureOf<PrintOptionsRoute>(screen, "settings-print-options");
    pictureOf<PaymentSettingsRoute>(screen, "settings-payment");
    pictureOf<SmartPaySettingsRoute>(screen, "settings-smart-pay");
    pictureOf<CategoryGroupingRoute>(screen, "settings-category-grouping");
    pictureOf<DefaultPriceTagRoute>(screen, "settings-price-tags");
    pictureOf<SettingsSearchRoute>(screen, "settings-search-empty");
    // Opened a second time because the searches below type into whatever page is on top, which by
    // now is the settings search.
    pictureOf<BasicSettingsRoute>(screen, "settings-basic-lower");
    for (const char* part : {"Retail", "Customer Mandatory", "KIOSK", "Disclaimer"}) {
        screen.fill("Search", part);
        // The first word of the search names the picture: "Customer Mandatory" gives
        // "settings-basic-customer". Two parts with the same first word would share a name.
        screen.picture(QString("settings-basic-") + QString(part).split(' ').first().toLower());
    }
    pictureOf<ServiceCodeRoute>(screen, "settings-service-code");
}

} // namespace
} // namespace vanu::test
