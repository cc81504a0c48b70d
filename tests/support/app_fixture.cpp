/*
 * Drives the whole application through its screens, as a cashier would. openTill chains the steps:
 * start builds the application and moves the clock past the splash, logIn fills the form, and
 * unlock enters the PIN. Each step relies on the screen that the one before it left.
 */
#include "support/app_fixture.h"

#include "screens/shared/routes.h"
#include "store/pref_keys.h"

namespace vanu::test {

AppFixture::AppFixture(int products)
    : shop({.directory = folder.filePath("shop"), .products = products})
{}

void AppFixture::launch()
{
    // emplace destroys a running application before it builds the next, over the same data folder,
    // so stored data carries over.
    m_application.emplace(LaunchOptions{.folders = Folders::under(dataFolder()),
                                        .deploymentFile = shop.deploymentFile(),
                                        .windowSize = QSize(1366, 768)});
    // Switched on, the relay listens on the port that the shop has kept for it, never on one that
    // another program may hold.
    Pref::set(prefs::subPosPort, QString::number(shop.port("relay").number()));
}

void AppFixture::start()
{
    launch();
    clock.advance(3s);
}

void AppFixture::stop()
{
    m_application.reset();
}

void AppFixture::openTill(const char* pin, const QString& terminal)
{
    start();
    logIn();
    if (!screen.shows(terminal))
        throw Error("The registration did not open:\n" + screen.text());
    Pref::set(prefs::firstLogin, false);
    screen.tap(terminal);
    screen.tap("Register");
    unlock(pin);
}

void AppFixture::logIn()
{
    screen.fill("E-mail", sandbox::cafe::email);
    screen.fill("Password", sandbox::cafe::password);
    screen.tap("Login");
}

void AppFixture::unlock(const char* pin)
{
    // Throws instead of recording a failure, since later taps would land on the wrong screen; the
    // message shows what was there.
    if (!screen.shows("Enter your PIN"))
        throw Error("The lock did not open:\n" + screen.text());
    screen.tapKeys(pin);
    if (!waitUntil([] { return !navigator().contains(HomeRoute::name); }))
        throw Error("The router did not finish:\n" + screen.text());
}

void AppFixture::expectNotice(const QString& title, const QString& amount)
{
    EXPECT_TRUE(screen.shows(title + '\n' + amount));
    screen.tap("Close");
}

void AppFixture::restartAndRecoverTheCard()
{
    start();
    // The acquirer heals after the start, so the application comes up while it is still failing.
    shop.acquirer().heal();
    EXPECT_TRUE(screen.shows("Query Last Incomplete payment status"));
    screen.tap("Ok");
    EXPECT_TRUE(screen.shows("Payment Successful"));
    screen.tap("OK");
}

} // namespace vanu::test
