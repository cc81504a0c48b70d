/*
 * Runs the real application inside the benchmark, taps through its screens and times how long it
 * takes to answer. Constructing a Till starts the application on a terminal's folder, registers it
 * if need be and unlocks it; the timing methods then work on whatever screen is open. Places to
 * tap are found before the stopwatch starts, and most readings end once the window has painted and
 * settled. Time within the application comes from a manual clock, which has to be advanced by
 * hand, while the readings use the steady clock.
 */
#include "till.h"

#include "data/edit_stamp.h"
#include "platform/folders.h"
#include "samples.h"
#include "sandbox/cafe.h"
#include "screens/shared/routes.h"
#include "services/printing/print_controller.h"
#include "services/sync/sync.h"
#include "store/pref_keys.h"
#include "store/preference_controller.h"

#include <QAbstractEventDispatcher>
#include <QTest>

namespace vanu::bench {
namespace {

namespace cafe = sandbox::cafe;

// In the first category, and asks nothing.
constexpr char plainProduct[] = "Long Black";

/// Counts the frames that the window paints, and notes when the first frame after a tap's release
/// was done.
class FrameCounter : public QObject {
public:
    FrameCounter() { qApp->installEventFilter(this); }
    ~FrameCounter() override { qApp->removeEventFilter(this); }

    int frames = 0;
    std::optional<Stopwatch::time_point> answeredAt;

private:
    // Delivers the window's update request itself, so the frame is done when sendEvent returns.
    // Returning true keeps Qt from delivering the same request again and painting twice.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            m_released = true;
        if (event->type() != QEvent::UpdateRequest || watched != &navigator())
            return false;
        // The window paints as it handles the request; what the loop does after it, as the
        // processing that a test's mouse click ends with, is not the frame's.
        qApp->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        qApp->installEventFilter(this);
        ++frames;
        if (m_released && !answeredAt)
            answeredAt = Stopwatch::now();
        return true;
    }

    bool m_released = false;
};

// The flavour has to be in the terminal's preferences before the application starts on that
// folder, so it is written here, ahead of LaunchOptions::parse.
QStringList withFlavour(const QString& shopFolder, const Terminal& terminal)
{
    const QStringList arguments = Till::arguments(shopFolder, terminal);
    if (!terminal.flavour.isEmpty()) {
        const PreferenceController preferences(Folders::under(shopFolder + '/' + terminal.folder));
        Pref::set(prefs::selectedFlavor, terminal.flavour);
    }
    return QStringList("vanu") + arguments;
}

NewTicket tenLineTicket(DatabaseController& db)
{
    const Author author = Author::current();
    NewTicket draft{.ticketType = orderTypes::takeout,
                    .createBy = author.staffId,
                    .terminalId = author.terminalId,
                    .userId = author.userId};
    for (qint64 id = 101; id <= 110; ++id) {
        const ProductObject product = db.menu().getFoodById(id).value();
        draft.orders.push_back({.count = 1, .tempRate = product.salePrice, .menu = product});
    }
    draft.subtotal = subtotalOf(draft.orders);
    return draft;
}

} // namespace

void require(bool condition, const QString& failure)
{
    if (!condition)
        throw Error(failure);
}

// Settles once before the stopwatch starts, so that work left over is not charged to the action,
// and once within it, so that what the action sets off is. An action that paints nothing is an
// error, not a fast reading.
double millisecondsToPainted(const std::function<void()>& action)
{
    test::settle();
    const FrameCounter counter;
    const double milliseconds = millisecondsOf([&] {
        action();
        test::settle();
    });
    require(counter.frames > 0, "Nothing was painted");
    return milliseconds;
}

bool isOn(const QString& routeName)
{
    return navigator().currentRouteName() == routeName;
}

Till::Till(const QString& shopFolder, const Terminal& terminal)
    : m_application(LaunchOptions::parse(withFlavour(shopFolder, terminal)))
{
    clock().advance(3s);
    // A folder that is registered already, as in a copied shop, goes straight to the PIN.
    if (!Pref::get(prefs::terminalLogged))
        registerTerminal(terminal.name);
    require(screen.shows("Enter your PIN"), "The lock did not open");
    screen.tapKeys(cafe::managerPin);
    require(test::waitUntil([&] { return isOn(terminal.landing); }),
            "The terminal did not open on " + terminal.landing);
}

QStringList Till::arguments(const QString& shopFolder, const Terminal& terminal)
{
    return {"--data-dir=" + shopFolder + '/' + terminal.folder,
            "--deployment=" + shopFolder + "/deployment.json", "--window=1366x768"};
}

test::ManualClock& Till::clock()
{
    return dynamic_cast<test::ManualClock&>(Clock::current());
}

void Till::registerTerminal(const QString& name)
{
    screen.fill("E-mail", cafe::email);
    screen.fill("Password", cafe::password);
    screen.tap("Login");
    screen.tap(name);
    Pref::set(prefs::firstLogin, false);
    screen.tap("Register");
}

void Till::startOrder(const QString& place, int lines)
{
    screen.tap(place);
    clock().advance(1s);
    for (int line = 0; line < lines; ++line)
        screen.tap(plainProduct, "Products");
}

// Moves the clock on at least once, and again while print jobs are queued, before sending up.
// Unsynced records are counted only after the run is done, and any left over make the wait fail.
void Till::catchUp()
{
    const PrinterConnections& printers = Registry::find<PrintController>().connections();
    do
        clock().advance(1s);
    while (printers.queuedJobs() > 0);
    const Task<int> run = Registry::find<Sync>().upSync();
    require(test::waitUntil([&] { return run.isReady(); }) && countUnsynced(db()) == 0,
            "The sales did not go up");
}

// Leaves by Back without ordering, so that the next reading can open the same table again.
double Till::timeOpeningTable()
{
    const QPoint table = screen.placeOf("Table 9");
    const double milliseconds = millisecondsToPainted([&] { screen.tapAt(table); });
    require(isOn(OrderRoute::name) && screen.offers(plainProduct), "The table did not open");
    screen.tap("Back");
    return milliseconds;
}

double Till::timeFloorReload()
{
    return millisecondsToPainted([] { db().announce(&DatabaseController::ticketsChanged); });
}

// Expects 29 lines in the cart: the tap makes 30, and Delete takes one off again for the next
// reading.
double Till::timeProductTap()
{
    const QPoint product = screen.placeOf(plainProduct, "Products");
    const double milliseconds = millisecondsToPainted([&] { screen.tapAt(product); });
    require(screen.text("Cart").contains("30 items"), "The cart does not hold 30 lines");
    screen.tap("Delete", "Cart");
    return milliseconds;
}

// Adds a line and deletes it, to learn where Delete stands just after a tap. Both points are for
// timeProductTapFrom, which must not search the screen while it times.
std::pair<QPoint, QPoint> Till::productTapPlaces()
{
    const QPoint product = screen.placeOf(plainProduct, "Products");
    screen.tapAt(product);
    const QPoint remove = screen.placeOf("Delete", "Cart");
    screen.tapAt(remove);
    return {product, remove};
}

// Time runs from pressedAt, which may lie before the call, so a press that had to wait is charged
// for it: 12 ms of waiting and 20 ms to the painted frame read as 32.
double Till::timeProductTapFrom(std::pair<QPoint, QPoint> places,
                                std::chrono::steady_clock::time_point pressedAt)
{
    // The screen driver would handle every event that comes meanwhile, the relay's among them,
    // even where it only looks for a place to tap.
    QWindow* window = navigator().windowHandle();
    const FrameCounter counter;
    QTest::mouseClick(window, Qt::LeftButton, {}, places.first);
    while (!counter.answeredAt)
        QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
    const double milliseconds = inMilliseconds(*counter.answeredAt - pressedAt);
    require(screen.text("Cart").contains("30 items"), "The cart does not hold 30 lines");
    QTest::mouseClick(window, Qt::LeftButton, {}, places.second);
    return milliseconds;
}

double Till::timeKeystroke(QChar key)
{
    return millisecondsToPainted([&] { screen.type(key); });
}

double Till::timeSend()
{
    clock().advance(1s); // Or the same subtotal is taken for a double tap.
    NewTicket draft = tenLineTicket(db());
    std::optional<Task<std::optional<QString>>> creation;
    const double milliseconds =
        millisecondsOf([&] { creation.emplace(db().tickets().createTicket(std::move(draft))); });
    // A task that is ready here did all its storing inside the timing.
    require(creation->isReady(), "The ticket was not stored at once");
    const std::optional<QString> ticketId = test::finish(*std::move(creation));
    require(ticketId.has_value(), "The ticket was refused");
    // Paid and sent up, so that this sale leaves no work to the next reading.
    db().tickets().updateTicketStatus(*ticketId, ticketStatuses::paid);
    catchUp();
    return milliseconds;
}

// Needs everything sent up beforehand, as catchUp leaves it; a run that is not ready at once fails
// instead of giving a reading.
double Till::timeIdlePoll()
{
    return millisecondsOf(
        [] { require(Registry::find<Sync>().upSync().isReady(), "The poll was not idle"); });
}

} // namespace vanu::bench
