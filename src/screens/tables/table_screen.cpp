/*
 * Shows either the floor view or the order types below a title bar, and keeps them current. The
 * refresher gathers every cause of a refresh: finished sync cycles, database events, the 60-second
 * timer, and the page being shown or revealed. It runs refreshData, which rebuilds the body when
 * the departments have changed and then reloads the title bar and the floor. m_floor doubles as
 * the mode flag, so code that touches the floor checks it for null first.
 */
#include "screens/tables/table_screen.h"

#include "base/registry.h"
#include "data/database_helper.h"
#include "screens/tables/floor_title_bar.h"
#include "screens/tables/floor_view.h"
#include "screens/tables/order_type_home.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "services/sync/sync.h"
#include "store/pref_keys.h"
#include "ui/alert_box.h"
#include "ui/navigator.h"
#include "ui/snackbar.h"

namespace vanu {
namespace {

// The program ends with its one window.
void leaveApplication()
{
    navigator().close();
}

} // namespace

TableScreen::TableScreen()
    : m_departments(Departments::current()),
      m_titleBar(new FloorTitleBar),
      m_body(ui::row({})),
      m_refresher(*this, [this] { refreshData(); })
{
    setLayout(ui::column({m_titleBar, ui::grow(m_body)}, {.between = 0}));
    buildBody();
}

void TableScreen::opened()
{
    Sync& sync = Registry::find<Sync>();
    // Each return to the app starts a download, whose results reach the tiles through the
    // cycleFinished signal followed below.
    connect(&navigator(), &ui::Navigator::resumed, this,
            [&sync] { sync.launch([&sync] { return sync.downSync(); }); });
    // A sync may bring floors and settings; the timer moves the tiles' clocks.
    m_refresher.follow(sync, &Sync::cycleFinished);
    m_refresher.follow(DatabaseHelper::instance(), &DatabaseHelper::databaseEvents);
    m_refreshTimer.startRepeating(60s, [this] { m_refresher.request(); });

    emit Registry::find<GlobalStateController>().shiftCheckDue();
    Registry::find<EventController>().startListing();
    if (Pref::get(prefs::firstLogin))
        launch([this] { return offerRestart(); });
}

void TableScreen::arrange(bool portrait)
{
    m_titleBar->setLogoVisible(!portrait);
    // The order types are told the orientation when they are built, so a turn of the screen needs
    // a new one. The floor view stays, along with its state.
    if (!m_floor)
        buildBody();
}

void TableScreen::back()
{
    const qint64 now = Clock::nowMs();
    // Presses at 1000 ms and 2900 ms are 1900 ms apart and leave the app. With the second at 3100
    // ms the gap is 2100 ms, so it counts as a new first press.
    if (m_lastBackPress && Milliseconds(now - *m_lastBackPress) <= 2s) {
        leaveApplication();
        return;
    }
    m_lastBackPress = now;
    ui::showSnackbar({}, "Press again to exit the app");
}

void TableScreen::refreshData()
{
    const Departments departments = Departments::current();
    // The exchange stores the new departments before comparing the old ones, so buildBody already
    // reads the new values.
    if (std::exchange(m_departments, departments) != departments)
        buildBody();
    m_titleBar->refresh();
    // Tested after the possible rebuild, which may have set or cleared m_floor.
    if (m_floor)
        m_floor->loadData();
}

void TableScreen::buildBody()
{
    ui::clear(*m_body);
    m_floor = m_departments.tables ? new FloorView(m_departments) : nullptr;
    if (m_floor)
        m_body->addWidget(m_floor);
    else
        m_body->addWidget(new OrderTypeHome(m_departments, isPortrait()));
}

Task<> TableScreen::offerRestart()
{
    // Lets opened() return before the question appears.
    co_await yieldToEventLoop();
    const bool restart = co_await AlertBox::confirmAlert(
        "Please Restart the app after first login \n would you like to terminate and restart app?");
    // Cleared after either answer, so declining also ends the question for later starts.
    Pref::set(prefs::firstLogin, false);
    if (restart) {
        co_await delay(2s);
        leaveApplication();
    }
}

} // namespace vanu
