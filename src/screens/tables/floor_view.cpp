/*
 * Shows one floor's tables as tiles above a bar of commands. loadData() picks the floor from the
 * stored setting and has the table controller load it; the controller's change signal then runs
 * showTables() through the refresher. Choosing a floor takes the same path: the choice is stored
 * first and loadData() reads it back. The constructor loads nothing, so an owner must call
 * loadData() to fill the view. The controller is shared, which is why its current group is checked
 * before its tables are shown.
 */
#include "screens/tables/floor_view.h"

#include "base/number_text.h"
#include "base/registry.h"
#include "config/config.h"
#include "data/database_controller.h"
#include "model/order_type.h"
#include "screens/shared/routes.h"
#include "screens/shared/tables/table_grid.h"
#include "screens/tables/floor_commands.h"
#include "services/tables/table_controller.h"
#include "services/tables/table_prefs.h"
#include "ui/choice_dialog.h"
#include "ui/layout.h"
#include "ui/navigator.h"
#include "ui/panel.h"
#include "ui/picture.h"
#include "ui/snackbar.h"

#include <QPainter>

namespace vanu {
namespace {

using ui::Icon;

constexpr int watermarkSize = 240;

ui::Button* barItem(const QString& text, Icon icon, ui::Action action)
{
    ui::Button* item = ui::button({.text = text, .icon = icon, .height = 68, .iconAbove = true},
                                  std::move(action));
    item->setIconTone(ui::Tone::AccentDark);
    // The width hint is ignored, so a long text such as "Online Orders" claims no more of the bar
    // than "Bar" does.
    item->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return item;
}

struct DepartmentItem {
    const char* text;
    Icon icon;
    const char* orderType;
    // A pointer to member lets the constant table name the flag, which is read later from
    // whichever Departments object is passed in.
    bool Departments::* enabled;
    const char* refusal;
};

constexpr DepartmentItem departmentItems[] = {
    {"Delivery", Icon::DeliveryDining, orderTypes::delivery, &Departments::delivery,
     "Please enable Delivery"},
    {"Take Away", Icon::TakeoutDining, orderTypes::takeout, &Departments::takeout,
     "Please enable Takeout"},
    {"Bar", Icon::LocalBar, orderTypes::bar, &Departments::bar, "Please enable Bar"},
};

ui::Button* barItem(const DepartmentItem& item, const Departments& departments)
{
    if (departments.*item.enabled)
        return barItem(item.text, item.icon,
                       [item] { return floorCommands::gotoProduct(item.orderType); });
    // A department that is switched off keeps its place in the bar, muted, and a tap says what to
    // enable instead of starting an order.
    ui::Button* off = barItem(item.text, item.icon, [item] { ui::showSnackbar({}, item.refusal); });
    off->setIconTone(ui::Tone::Muted);
    return off;
}

} // namespace

FloorView::FloorView(const Departments& departments)
    : m_tables(Registry::find<TableController>()),
      m_grid(new TableGrid(&floorCommands::onTableClicked)),
      m_floorButton(barItem("floor", Icon::Layers, [this] { return selectGroup(); })),
      m_refresher(*this, [this] { showTables(); })
{
    m_floorButton->setSelected(true);
    m_floorButton->setIconTone(ui::Tone::OnAccent);
    setLayout(ui::column({ui::grow(m_grid), bottomBar(departments)}, {.between = 0}));
    m_refresher.follow(m_tables, &TableController::tablesChanged);
}

QWidget* FloorView::bottomBar(const Departments& departments)
{
    QBoxLayout* items = ui::row({m_floorButton});
    items->setContentsMargins(20, 12, 20, 12);
    for (const DepartmentItem& item : departmentItems)
        items->addWidget(barItem(item, departments));
    items->addWidget(barItem("Orders", Icon::ReceiptLong, &floorCommands::gotoOrders));
    if (navigator().offers<OnlineOrderRoute>())
        items->addWidget(
            barItem("Online Orders", Icon::ShoppingBag, &floorCommands::gotoOnlineOrders));
    items->addWidget(barItem("More", Icon::Menu, &floorCommands::openSideMenu));
    return new ui::Panel(items, ui::Tone::Surface, 0);
}

void FloorView::loadData()
{
    m_groups = Registry::find<DatabaseController>().setUp().getAllTableGroups();
    // With no floors nothing is loaded, so there is no change signal to wait for and the refresher
    // is asked directly. The -1 keeps showTables() from indexing the empty list.
    if (m_groups.empty()) {
        m_selectedGroup = -1;
        m_refresher.request();
        return;
    }
    // The stored id is looked up among the present floors and turned into an index. With ids 4, 7
    // and 9, a stored 7 gives index 1, while a stored 12 matches none and falls back to index 0.
    const auto last = parseInt64(Pref::get(prefs::lastSelectedTableGroup));
    const auto group = std::ranges::find(m_groups, last.value_or(-1), &TableGroupObject::id);
    m_selectedGroup = group == m_groups.end() ? 0 : static_cast<int>(group - m_groups.begin());
    m_tables.loadTableData(m_groups[m_selectedGroup].id);
}

Task<> FloorView::selectGroup()
{
    // The chosen index refers to the rows on show, so it is resolved against this copy. The member
    // may be reloaded, or gone with the view, while the dialog is open.
    const std::vector<TableGroupObject> groups = m_groups;
    ui::Choices choices{.title = "Floors", .current = m_selectedGroup, .emptyText = "No floors"};
    for (const TableGroupObject& group : groups)
        choices.rows.push_back({.title = group.floorname, .icon = Icon::Layers});
    const QPointer self(this); // A change of settings meanwhile replaces this view.
    if (const std::optional<int> chosen = co_await ui::choose(choices)) {
        // Stored even when this view has been replaced, so that the next loadData() of any floor
        // view finds the choice.
        Pref::set(prefs::lastSelectedTableGroup, QString::number(groups[*chosen].id));
        if (self)
            loadData();
    }
}

// Three cases: no floor empties the grid, a matching group fills it, and a mismatch leaves text
// and tiles as they are. If floor 7 is selected while the controller still holds floor 4, nothing
// changes until a signal arrives with floor 7 loaded.
void FloorView::showTables()
{
    if (m_selectedGroup < 0) {
        m_floorButton->setText("floor");
        m_grid->setEmptyText("Please Select TableGroup...");
        m_grid->setTables({});
    } else if (const TableGroupObject& group = m_groups[m_selectedGroup];
               m_tables.groupId() == group.id) {
        m_floorButton->setText(group.floorname);
        m_grid->setEmptyText(TableGrid::noTablesText);
        m_grid->setTables(m_tables.tables());
    }
    update();
}

// The logo lies in the room that the tiles leave; between them it would look like a stain.
void FloorView::paintEvent(QPaintEvent*)
{
    // Without tiles there is no last item to measure from, and the grid shows its empty text
    // there.
    if (m_grid->count() == 0)
        return;
    // The room starts at the bottom of the last tile, mapped from the grid's scrolling viewport
    // into this view's coordinates. Tiles that reach past the grid's end make the height negative,
    // which the size check below turns away.
    QRect room = m_grid->geometry();
    room.setTop(
        m_grid->viewport()->mapTo(this, m_grid->itemArea(m_grid->count() - 1).bottomLeft()).y());
    // The room less three paddings, at most 240. If 150 is left the logo is drawn at 150; if 70 is
    // left it is dropped, being under the limit of 80.
    const int size = std::min(watermarkSize, room.height() - 3 * ui::padding);
    if (size < watermarkSize / 3)
        return;
    // Rendered in device pixels to stay sharp: a size of 150 at a ratio of 2 needs 300. The
    // picture is kept and rendered anew only when this size changes, not on every paint.
    const QSize pixels = QSize(size, size) * devicePixelRatioF();
    if (m_watermark.size() != pixels)
        m_watermark = ui::renderedPicture(Config::logosquare(), pixels);
    QRect area(0, 0, size, size);
    area.moveCenter(room.center());
    QPainter painter(this);
    painter.setOpacity(0.08);
    painter.drawPixmap(area, m_watermark);
}

} // namespace vanu
