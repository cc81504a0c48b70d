/*
 * Shows the online orders in one grid per state and lets the staff change the opening switch and
 * the buffer minutes. The order lists belong to OnlineOrderController, whose changed signal leads
 * through a Refresher to showLists(). The switch and the drop-downs go through setData(), which
 * posts a changed copy of the settings and has showValues() bring the controls back in line with
 * what m_settings holds. Wide and narrow layouts are both built once, and arrangeFor() only shows
 * or hides their parts.
 */
#include "screens/online_orders/online_order_screen.h"

#include "base/log.h"
#include "base/registry.h"
#include "config/config.h"
#include "screens/online_orders/order_grid.h"
#include "screens/shared/menu_entries.h"
#include "screens/shared/online_widget.h"
#include "screens/shared/routes.h"
#include "services/online_orders/online_order_controller.h"
#include "services/online_orders/online_order_prefs.h"
#include "services/tables/table_prefs.h"
#include "ui/alert_box.h"
#include "ui/app_bar.h"
#include "ui/field.h"
#include "ui/label.h"
#include "ui/loading.h"
#include "ui/navigator.h"
#include "ui/refresher.h"
#include "ui/tabs.h"

#include <QStackedLayout>

namespace vanu {
namespace {

using namespace ui;

// The first width that counts as wide: 850 gets the wide layout, 849 the narrow one.
constexpr int wideFrom = 850;

struct StateTab {
    const char* title;
    const char* kind;
    // Points to the controller's getter and not to a list, so that showLists() reads the current
    // orders at each call.
    const std::vector<TicketsObject>& (OnlineOrderController::*list)() const;
};

// The position in this table is the index shared by the tabs, the pages and m_grids. The
// constructor and showLists() both walk it, so a further state needs only a further row here.
const StateTab stateTabs[] = {
    {"PENDING", "pending", &OnlineOrderController::pendingOrders},
    {"ACCEPTED", "accepted", &OnlineOrderController::acceptedOrders},
    {"READY", "ready", &OnlineOrderController::readyOrders},
    {"COMPLETED", "completed", &OnlineOrderController::completedOrders},
    {"REJECTED", "rejected", &OnlineOrderController::rejectedOrders},
};

// Keeps the order of bufferChoices(), because the index picked in a drop-down is looked up in that
// list again.
QStringList bufferTexts()
{
    QStringList texts;
    for (const qint64 minutes : OnlineOrderingSettings::bufferChoices())
        texts << QString::number(minutes);
    return texts;
}

QString tabTitle(const StateTab& tab, std::size_t count)
{
    return QString("%1 (%2)").arg(tab.title).arg(count);
}

} // namespace

// The parts depend on the order here: the grids and m_tabs come before bottomBar() and
// showLists(), and both bars come before showValues(), which reaches into the controls they
// create.
OnlineOrderScreen::OnlineOrderScreen()
    : m_orders(Registry::find<OnlineOrderController>()),
      m_settings(Registry::find<OnlineOrderRequests>(), OnlineOrderingSettings::Form::OrdersScreen),
      m_selectors({{"Delivery In", "Delivery In", &OnlineOrderingValues::deliveryBuffer},
                   {"Pickup In", "Takeout Buffer Time", &OnlineOrderingValues::pickupBuffer},
                   {"Kiosk buff", "Kiosk Buffer Time", &OnlineOrderingValues::kioskBuffer}}),
      m_pages(new QStackedLayout)
{
    QStringList titles;
    for (const StateTab& tab : stateTabs) {
        auto* grid = new OrderGrid(tab.kind);
        m_grids.push_back(grid);
        m_pages->addWidget(grid);
        // The zero holds only until showLists() below puts in the real counts.
        titles << tabTitle(tab, 0);
    }
    m_tabs = new Tabs(titles, [this](int index) { m_pages->setCurrentIndex(index); });

    QWidget* top = appBar();
    QWidget* strip = bufferStrip();
    setLayout(
        column({top, strip, grow(column({grow(group(m_pages))}, {.around = padding})), bottomBar()},
               {.between = 0}));

    auto* refresher = new Refresher(*this, [this] { showLists(); });
    refresher->setParent(this);
    refresher->follow(m_orders, &OnlineOrderController::changed);
    showLists();
    showValues();
}

QWidget* OnlineOrderScreen::appBar()
{
    // There is no back button in the online-ordering configuration.
    Button* back = Config::onlineOrdering() ? nullptr : AppBar::backButton();
    m_wideTitle = new OnlineWidget(label("Connected", text::title.in(Tone::Success)),
                                   label("Disconnected", text::title.in(Tone::Danger)));
    m_narrowTitle = label("Online Orders", text::title);
    m_openSwitch = new Toggle("Order Status", false, [this](bool on) {
        // The settings are changed as a whole record: the current values are copied, one field is
        // set and the rest go along unchanged.
        OnlineOrderingValues changed = m_settings.values();
        changed.open = on;
        return setData(changed);
    });
    m_statusControl = m_openSwitch;
    Button* sync = iconButton(Icon::Sync, "Sync", [this] { m_orders.reload(); });

    QBoxLayout* wide = row({});
    for (Selector& selector : m_selectors) {
        // Each label and drop-down pair gets a widget of its own, because arrangeFor() hides the
        // pair through the drop-down's parentWidget().
        QWidget* pair = group(row(
            {label(selector.wideTitle, text::muted), dropDown(selector, true)}, {.between = 4}));
        pair->setObjectName(selector.wideTitle);
        wide->addWidget(pair);
    }
    m_wideOnly = group(wide);
    return new AppBar(
        {back, space(4), m_wideTitle, m_narrowTitle, stretch(), m_openSwitch, sync, m_wideOnly});
}

// A widget can have only one parent, so the strip gets its own set of drop-downs. Each Selector
// remembers both, and showValues() writes the same text to the two.
QWidget* OnlineOrderScreen::bufferStrip()
{
    QBoxLayout* strip = row({}, {.between = padding, .around = gap});
    for (Selector& selector : m_selectors) {
        strip->addLayout(
            column({label(selector.narrowTitle, text::caption), dropDown(selector, false)},
                   {.between = 2}),
            1);
    }
    m_narrowOnly = new Panel(strip, Tone::Surface, 0);
    return m_narrowOnly;
}

QWidget* OnlineOrderScreen::bottomBar()
{
    Button* menu = button({.text = "MENU", .icon = Icon::GridView, .style = ButtonStyle::Primary},
                          [this] { return openMenu(); });
    QBoxLayout* bar = row({stretch(), m_tabs, stretch(), menu}, {.around = gap});
    return new Panel(bar, Tone::Surface, 0);
}

DropDown* OnlineOrderScreen::dropDown(Selector& selector, bool wide)
{
    // The pointer to member tells the shared handler which buffer to set, so it needs no reference
    // to the selector itself.
    qint64 OnlineOrderingValues::* minutes = selector.minutes;
    auto* made = new DropDown(selector.wideTitle, bufferTexts(), -1, [this, minutes](int index) {
        OnlineOrderingValues changed = m_settings.values();
        changed.*minutes = OnlineOrderingSettings::bufferChoices().at(index);
        return setData(changed);
    });
    (wide ? selector.wide : selector.narrow) = made;
    return made;
}

void OnlineOrderScreen::opened()
{
    launch([this] { return start(); });
}

// A failure to load the orders is only logged, and the lists are still filled from the table. The
// inner block ends the life of the waiting object before the values are shown.
Task<> OnlineOrderScreen::start()
{
    {
        const Waiting waiting = utils::showLoadingDialog();
        try {
            co_await m_orders.loadData();
        } catch (const Error& error) {
            // The lists stay as they were; the sync button tries again.
            qCWarning(logSync) << "Online orders not loaded:" << messageOf(error);
        }
        m_orders.loadFromTable();
        co_await m_settings.load();
    }
    showValues();
}

// Without a loaded record nothing is posted, and showValues() undoes what the user has just
// changed on the control. Otherwise the controls are refreshed twice, once while the post is under
// way and once after it, since m_settings may hold other values by then.
Task<> OnlineOrderScreen::setData(OnlineOrderingValues changed)
{
    if (!m_settings.isLoaded()) {
        showValues();
        co_await AlertBox::showAlert("Please try again later", "Error");
        co_return;
    }
    const Task<bool> posting = m_settings.change(changed);
    showValues();
    const bool taken = co_await posting;
    showValues();
    if (!taken)
        co_await AlertBox::showAlert("Please try again later", "Error");
}

void OnlineOrderScreen::showValues()
{
    const OnlineOrderingValues& values = m_settings.values();
    const QStringList texts = bufferTexts();
    for (const Selector& selector : m_selectors) {
        const QString value = QString::number(values.*selector.minutes);
        // Minutes that are not among the offered choices cannot be shown as one, so the prompt
        // text stands in for them.
        for (DropDown* drop : {selector.wide, selector.narrow})
            drop->setText(texts.contains(value) ? value : "Please choose a Buffer Time");
    }
    m_openSwitch->setChecked(values.open);
    // The delivery and pickup flags among the values decide which selectors are visible, so new
    // values call for a new arrangement.
    arrangeFor(width());
}

// Grids and titles are filled from the same list, so a count cannot differ from its page. The page
// on show then sets the current tab again, which keeps the user's place when the titles are
// replaced.
void OnlineOrderScreen::showLists()
{
    QStringList titles;
    for (std::size_t index = 0; index < m_grids.size(); ++index) {
        const std::vector<TicketsObject>& list = (m_orders.*stateTabs[index].list)();
        m_grids[index]->setItems(list);
        titles << tabTitle(stateTabs[index], list.size());
    }
    m_tabs->setTitles(titles);
    m_tabs->setCurrent(m_pages->currentIndex());
}

void OnlineOrderScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    arrangeFor(width());
}

void OnlineOrderScreen::arrangeFor(int width)
{
    const bool wide = width >= wideFrom;
    const OnlineOrderingValues& values = m_settings.values();
    m_wideTitle->setVisible(wide);
    m_narrowTitle->setVisible(!wide);
    m_narrowOnly->setVisible(!wide);
    m_wideOnly->setVisible(wide);
    // The narrow layout always has the switch; the wide one has it only if the preference asks for
    // it.
    m_openSwitch->setVisible(!wide || Pref::get(prefs::onlineOrderStatusControl));
    // These flags stand in the order of m_selectors as the constructor lists them: delivery,
    // pickup, kiosk. A further selector needs a further flag, or the loop would read past the end.
    // They apply to the wide drop-downs only.
    const bool shown[] = {values.delivery, values.pickup, Pref::get(prefs::kioskBufferTimeUsage)};
    for (std::size_t index = 0; index < m_selectors.size(); ++index)
        m_selectors[index].wide->parentWidget()->setVisible(shown[index]);
    for (OrderGrid* grid : m_grids)
        grid->fitTo(width);
}

// The entries are built at each opening, so the table booking preference is read anew every time.
Task<> OnlineOrderScreen::openMenu()
{
    ui::MenuEntry orders{"Orders", Icon::ReceiptLong,
                         [] { return navigator().push(UnpaidRoute{}); }};
    return showSideMenu(
        "Options",
        {
            menuEntries::sync(),
            orders,
            menuEntries::customers(),
            menuEntries::terminalReport(),
            menuEntries::settings(),
            menuEntries::logout(),
            menuEntries::screen<OnlineOrderSettingsRoute>("Online Settings", Icon::Tune),
            menuEntries::screen<TableBookingsRoute>("Table Booking", Icon::CalendarMonth,
                                                    Pref::get(prefs::showTableBookings)),
            menuEntries::screen<LabelPrintRoute>("Menu", Icon::RestaurantMenu),
            menuEntries::screen<OrdersInProcessingRoute>("Orders In Processing",
                                                         Icon::HourglassBottom),
        },
        Placement::RightEdge);
}

} // namespace vanu
