/*
 * Runs the program's outer shell from first login to restart: login, choice of terminal, PIN lock,
 * permission gate, sign-out, flavour, start-up refusals and the crash log. The Shell tests share
 * the application fixture, whose simulated clock moves on only when a test advances it, and change
 * the sandbox back office before the step that will ask it. State that must outlast a step is read
 * back from the preferences, the navigator or the files in the data folder. The last test needs
 * only the base fixture.
 */
#include "config/config.h"
#include "platform/crash_log.h"
#include "screens/shared/lock_screen.h"
#include "screens/shared/routes.h"
#include "screens/shared/staff_gate.h"
#include "store/identity.h"
#include "store/pref_keys.h"
#include "support/app_fixture.h"
#include "support/log_capture.h"
#include "support/paths.h"
#include "ui/list_view.h"

#include <QDirIterator>
#include <QLoggingCategory>
#include <QProcess>

namespace vanu::test {
namespace {

namespace cafe = sandbox::cafe;
using sandbox::Fault;
using testing::HasSubstr;

using Shell = AppFixture;

// A file that cannot be opened reads as empty, so callers can ask for one that may not exist.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(Shell, LeadsFromAnEmptyFolderToTheFloorAndKeepsNoSecretInTheClear)
{
    // Captures from before the start, so a secret logged at any step of the login is found.
    const LogCapture log;
    const char* const unusualPin = "9371";
    shop.backOffice().put("staff", {{"id", cafe::managerId}, {"pin", 9371}});

    start();
    screen.fill("E-mail", cafe::email);
    screen.fill("Password", "not-the-password");
    // Enter submits the form, without a tap on a button.
    screen.type("\n");
    screen.tap("Close");
    logIn();
    screen.tap("Front counter");
    screen.tap("Register");
    unlock(unusualPin);
    screen.tap("Cancel"); // The offer to restart after a first login.

    EXPECT_EQ(navigator().currentRouteName(), TableRoute::name);
    EXPECT_EQ(utils::getCurrentTerminal(), cafe::frontCounterId);
    EXPECT_EQ(utils::getCurrentStaff(), cafe::managerId);
    EXPECT_EQ(Pref::get(prefs::terminalShortCode), "7");
    navigator().push(SupportRoute{});
    screen.picture("support");

    const QByteArray token = Pref::get(prefs::token).toUtf8();
    // The wrong password is searched for too, since a failed attempt may leave traces as well. The
    // last entry is the quoted field name, which would give away a stored staff record whatever
    // its PIN.
    const std::vector<QByteArray> secrets{token, cafe::password, "not-the-password", "\"pin\""};
    int databases = 0;
    for (QDirIterator files(dataFolder(), QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QByteArray content = contentOf(files.next());
        // SQLite databases begin with these bytes, so they are recognised by content and not by
        // file name. The count checked at the end shows that the search really read the databases.
        databases += content.startsWith("SQLite");
        for (const QByteArray& secret : secrets) {
            // The token alone may be stored, and only in a file with "secrets" in its name; in the
            // log it is refused like the others.
            const bool keptHere = secret == token && files.fileName().contains("secrets");
            EXPECT_TRUE(keptHere || !content.contains(secret)) << files.filePath().toStdString();
            EXPECT_FALSE(log.contains(secret));
        }
    }
    EXPECT_EQ(databases, 3);
}

TEST_F(Shell, TheRegistrationListShowsEachOfAShopsFewTerminalsWhole)
{
    shop.backOffice().addTerminal("Kitchen");
    shop.backOffice().addTerminal("Kiosk");
    start();
    logIn();
    ASSERT_TRUE(screen.shows("Kitchen"));
    const auto* terminals = navigator().top()->findChild<ui::ListView*>();
    ASSERT_TRUE(terminals);
    ASSERT_EQ(terminals->accessibleName(), "Terminals");
    ASSERT_EQ(terminals->count(), 4);
    // Index 3 is the last of the four rows. If its bottom edge lies within the viewport, the whole
    // list is visible without scrolling at that window size.
    for (const auto& [width, height] : {std::pair{1366, 768}, {1024, 768}, {1080, 1920}}) {
        screen.resize(width, height);
        EXPECT_LE(terminals->itemArea(3).bottom(), terminals->viewport()->height());
    }
    screen.pictureAtEverySize("terminal-registration");
}

TEST_F(Shell, AFailedLoginSaysWhyAndStoresNothing)
{
    sandbox::BackOffice& office = shop.backOffice();
    // This reply reports success and carries a token but no account, so it must still count as a
    // failed login.
    const auto withoutAccount = sandbox::Reply::json({{"status", true}, {"token", "t"}});
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { office.inject({.reply = sandbox::Reply::refusal(401, "Wrong password")}); },
         "Wrong password"},
        {[&] { office.inject({.kind = Fault::Garble}); }, "reply cannot be read"},
        {[&] { office.inject({.reply = withoutAccount}); }, "Login failed"},
        {[&] { office.takeDown(); }, "cannot be reached"},
    };
    start();
    // Taken after the start, so that whatever the start itself stores is not blamed on the failed
    // logins.
    const QStringList keysBefore = Pref::getPreferenceValues();
    for (const auto& [breakIt, message] : cases) {
        breakIt();
        logIn();
        EXPECT_TRUE(screen.shows(message));
        screen.tap("Close");
        EXPECT_EQ(Pref::getPreferenceValues(), keysBefore);
    }
    static_cast<void>(takeCrashReports());
}

TEST_F(Shell, AShopWithoutTerminalsNamesItsFirst)
{
    shop.backOffice().clear("terminal");
    // The first fetch is garbled and the next one is answered. A list that could not be read must
    // not pass for an empty one, so the field for a first terminal's name may appear only after
    // Retry.
    shop.backOffice().inject({.kind = Fault::Garble, .path = "getallterminal", .times = 1});
    start();
    logIn();
    EXPECT_TRUE(screen.shows("could not be fetched"));
    EXPECT_FALSE(screen.offers("Terminal name"));

    screen.tap("Retry");
    screen.fill("Terminal name", "Food truck");
    screen.tap("Register");

    EXPECT_TRUE(screen.shows("Enter your PIN"));
    EXPECT_TRUE(screen.has("Food truck"));
    static_cast<void>(takeCrashReports());
}

TEST_F(Shell, ARestartUnlocksByPinWhileTheBackOfficeIsSilent)
{
    openTill();
    // The hold is set between the two starts: the till is already registered, and the second start
    // has to reach the lock screen and accept a PIN without an answer.
    shop.backOffice().inject({.kind = Fault::Hold});
    start();

    ASSERT_TRUE(screen.shows("Enter your PIN"));
    // Escape must not close the lock; the wrong PIN that follows still has to reach it.
    screen.press(Qt::Key_Escape);
    screen.tapKeys("0000");
    EXPECT_TRUE(screen.has("You Have Entered An Incorrect Pin"));
    screen.pictureAtEverySize("pin-lock-wrong-pin");
    screen.type(cafe::cashierPin);
    clock.advance(2s);

    EXPECT_EQ(navigator().currentRouteName(), TableRoute::name);
    EXPECT_EQ(utils::getCurrentStaff(), cafe::cashierId);
}

TEST_F(Shell, TheGateAsksOnlyWhenItMust)
{
    constexpr qint64 nobody = 0;
    constexpr qint64 manager = cafe::managerId;
    constexpr qint64 cashier = cafe::cashierId;
    constexpr const char* notAsked = nullptr;
    // Compared by address, not by text: the table row holds this very pointer, which sets it apart
    // from both nullptr and a real PIN.
    constexpr const char* leaves = "";
    // A row gives the state before, the request, the PIN entered and the state after. In the sixth
    // row the manager's PIN grants a refund while the cashier stays signed in; in the ninth nobody
    // is signed in, so the cashier's PIN also signs the cashier in.
    const struct {
        bool autoLogout;
        qint64 signedIn;
        GateRequest request;
        const char* pin;
        bool passes;
        qint64 signedInAfter;
    } cases[] = {
        {false, cashier, {"Refund"}, notAsked, true, cashier},
        {true, cashier, {"Refund", false}, notAsked, true, cashier},
        {true, cashier, {}, notAsked, true, cashier},
        {true, manager, {"Refund"}, notAsked, true, manager},
        {true, manager, {"Settings"}, cafe::managerPin, true, manager},
        {false, cashier, {"Refund", true}, cafe::managerPin, true, cashier},
        {true, cashier, {"Refund"}, cafe::cashierPin, false, cashier},
        {true, cashier, {"Refund"}, leaves, false, cashier},
        {true, nobody, {}, cafe::cashierPin, true, cashier},
        {false, manager, {.signOut = true}, cafe::cashierPin, true, cashier},
        {false, manager, {"Refund", {}, true}, cafe::cashierPin, false, manager},
    };
    openTill();
    for (const auto& entry : cases) {
        // entry refers into the array, so the subtraction gives the row's index for the failure
        // message.
        SCOPED_TRACE(&entry - cases);
        Pref::set(prefs::autoLogout, entry.autoLogout);
        Pref::set(prefs::staffId, QString::number(entry.signedIn));
        // Nobody signed in is stated by an absent preference, not by a stored 0.
        if (entry.signedIn == nobody)
            Pref::removePref(prefs::staffId.key);

        // The gate is started but not awaited, so the test can look at the lock screen and answer
        // it before finish collects the result.
        Task<bool> gate = UiUtil::validateLockScreenPin(entry.request);
        ASSERT_EQ(LockScreen::isOpen(), entry.pin != notAsked);
        if (entry.pin == leaves) {
            screen.picture("pin-lock-for-permission");
            screen.tap("Back");
        } else if (entry.pin) {
            screen.tapKeys(entry.pin);
        }

        EXPECT_EQ(finish(std::move(gate)), entry.passes);
        EXPECT_EQ(utils::getCurrentStaff(), entry.signedInAfter);
    }
}

TEST_F(Shell, InactivityLocksTheScreenUntilAPinIsEntered)
{
    shop.backOffice().setPreference("AUTO_LOCK_SCREEN", true);
    // The duration is not a number, yet the lock must still work: the steps below expect it after
    // more than 50 and at most 60 idle seconds.
    shop.backOffice().setPreference("AUTO_LOCK_DURATION", "soon");
    openTill();

    clock.advance(50s);
    // Shift enters nothing but counts as activity. After 100 seconds in all, only 50 have been
    // idle and the screen is open; 10 more make 60 and lock it.
    screen.press(Qt::Key_Shift);
    clock.advance(50s);
    EXPECT_FALSE(LockScreen::isOpen());
    clock.advance(10s);
    ASSERT_TRUE(LockScreen::isOpen());

    // Replacing the pages underneath must not take the lock away.
    navigator().replaceAll(TableRoute{});
    settle();
    ASSERT_TRUE(LockScreen::isOpen());
    screen.tapKeys(cafe::cashierPin);
    EXPECT_EQ(navigator().top()->routeName(), TableRoute::name);
    EXPECT_EQ(utils::getCurrentStaff(), cafe::cashierId);

    // An unanswered request ends as refused when the idle time runs out, and the lock that follows
    // cannot be left with Escape.
    Task<bool> abandoned = UiUtil::validateLockScreenPin({.signOut = true});
    clock.advance(60s);
    EXPECT_FALSE(finish(std::move(abandoned)));
    screen.press(Qt::Key_Escape);
    EXPECT_TRUE(LockScreen::isOpen());
}

TEST_F(Shell, SigningOutReturnsToTheLoginWhereTheFlavourCanChange)
{
    openTill();
    start();
    screen.tap("Sign Out");
    screen.tap("Confirm");
    screen.tap("Terminal Flavor");
    screen.picture("login-flavour");
    EXPECT_FALSE(screen.has("RONDU"));
    screen.tap("VANU_RETAIL");
    EXPECT_FALSE(CheckUser::checkUser());
    // Only the login is left, so there is no way back to the pages of the former session.
    EXPECT_EQ(navigator().stack().size(), 1U);

    // The next login has to come up in the flavour chosen above, which opens on orders and not on
    // tables.
    stop();
    openTill();
    EXPECT_TRUE(Config::isRetail());
    EXPECT_EQ(navigator().currentRouteName(), OrderRoute::name);
}

TEST_F(Shell, TheFlavourOfALoginSurvivesARestartAlsoAfterASignOut)
{
    start();
    screen.tap("Terminal Flavor");
    screen.tap("VANU_RETAIL");
    logIn();
    ASSERT_TRUE(screen.shows("Front counter"));
    // Signing out happens here before a terminal is chosen, so the flavour has to outlast both the
    // sign-out and the restart.
    screen.tap("Sign Out");
    screen.tap("Confirm");
    logIn();
    ASSERT_TRUE(screen.shows("Front counter"));

    start();
    EXPECT_TRUE(Config::isRetail());
}

TEST_F(Shell, ALockFileCutShortByAPowerCutDoesNotStopTheNextStart)
{
    QFile lock(Folders::under(dataFolder()).applicationSupport + "/instance.lock");
    // Opening for writing creates or truncates the file, and closing it at once leaves it with no
    // bytes, as a write cut short can.
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    EXPECT_NO_THROW(start());
}

TEST_F(Shell, TheProgramSaysWhyItCannotStart)
{
    // This running instance occupies the data folder, which the first case then meets. The second
    // case names another folder, so that the deployment file is what stops it.
    start();
    const QString missing = folder.filePath("missing.json");
    const std::pair<QStringList, QString> cases[] = {
        {{"--data-dir", dataFolder(), "--deployment", shop.deploymentFile()}, "already running"},
        {{"--data-dir", folder.filePath("other"), "--deployment", missing}, missing},
        {{"--window", "large"}, "--window takes a size"},
    };
    for (const auto& [arguments, message] : cases) {
        QProcess program;
        program.start(buildPath("vanu"), arguments);
        // A program that started up after all would not exit, and the wait would time out and fail
        // the test.
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_THAT(program.readAllStandardError().toStdString(), HasSubstr(message.toStdString()));
    }
}

using CrashReports = BaseFixture;

TEST_F(CrashReports, StayBoundedAndKeepTheLatest)
{
    const QString file = folder.filePath("crashes.txt");
    const CrashLog crashLog(file);
    // Keeps about 4 MB of messages (400 of some 10,000 characters) off the console. The rules
    // apply to the whole process, so they are reset before other tests run.
    QLoggingCategory::setFilterRules("vanu.app=false");
    for (int count = 0; count < 400; ++count)
        reportError(QString::number(count) + QString(10'000, '!'));
    QLoggingCategory::setFilterRules({});

    // The space before and the mark after the number tie the match to the last report, not to
    // digits elsewhere.
    EXPECT_TRUE(contentOf(file).contains(" 399!"));
    EXPECT_LE(contentOf(file).size() + contentOf(file + ".old").size(), 2 * CrashLog::largestFile);
}

} // namespace
} // namespace vanu::test
