/*
 * Lays out pages of tiles in a grid whose column count follows the window, and fills two such
 * pages from the orderTypes table. Both pages read their menu data once, when constructed, and
 * keep the shop's choices in Pref under keys made from categoryKey. The category page reads its
 * stored list at each tap, while the price tag page rebuilds all its tiles after each change.
 */
#include "screens/settings/tile_pages.h"

#include "base/json.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/shared/choice_dialogs.h"
#include "store/pref.h"
#include "ui/app_bar.h"
#include "ui/field.h"
#include "ui/label.h"
#include "ui/navigator.h"
#include "ui/panel.h"
#include "ui/setting_rows.h"

#include <QGridLayout>
#include <QResizeEvent>

namespace vanu::settings {

using namespace ui;

namespace {

struct OrderTypeTile {
    const char* label;
    // Serves as the whole key for the stored categories and as the ending of the price tag key, so
    // changing it loses sight of both stored choices.
    const char* categoryKey;
    Icon icon;
};

// "Dine-in " ends with a blank, as the shop knows it.
constexpr std::array orderTypes{
    OrderTypeTile{"Delivery", "DELIVERY_CATEGORY", Icon::DeliveryDining},
    OrderTypeTile{"Takeout", "TAKEOUT_CATEGORY", Icon::TakeoutDining},
    OrderTypeTile{"Dine-in ", "DINE-IN_CATEGORY", Icon::Restaurant},
    OrderTypeTile{"Bar", "BAR_CATEGORY", Icon::LocalBar},
};

// The two parts are joined without a separator: Bar gives "PRICETAG_DEFAULTBAR_CATEGORY".
QString priceTagKey(const OrderTypeTile& type)
{
    return QString("PRICETAG_DEFAULT") + type.categoryKey;
}

// Both controls store first and then call `changed`, which builds new tiles from what is stored.
// `type` must be an element of orderTypes itself, because the fallback below is picked by
// comparing categoryKey pointers, not their text.
QWidget* priceTagTile(const OrderTypeTile& type, const std::vector<PriceTagObject>& tags,
                      std::function<void()> changed)
{
    const QString key = priceTagKey(type);
    // Delivery's reader takes "0", the others the empty text; neither names a tag.
    const QString current =
        Pref::getPref(key, type.categoryKey == orderTypes[0].categoryKey ? "0" : "");
    QStringList names;
    // Stays -1 when the stored id belongs to none of the tags. With tags 3 and 7 and "7" stored,
    // one name is already listed when the match is found, so the selection is 1.
    int selected = -1;
    for (const PriceTagObject& tag : tags) {
        if (QString::number(tag.id) == current)
            selected = static_cast<int>(names.size());
        names << tag.tagName;
    }
    // The index fits `tags` because the names were listed in the same order, one for each tag.
    auto* choice = new DropDown(type.label, names, selected, [key, tags, changed](int index) {
        Pref::setPref(key, QString::number(tags.at(index).id));
        changed();
    });
    if (selected < 0)
        choice->setText(tags.empty() ? "No price tags" : "Choose");
    choice->setEnabled(!tags.empty());
    Button* clear =
        iconButton(Icon::Delete, "Clear " + QString(type.label).trimmed(), [key, changed] {
            // Removing the key, instead of storing an empty text, lets the next read fall back to
            // its default.
            Pref::removePref(key);
            changed();
        });
    clear->setIconTone(Tone::Danger);
    auto* tile =
        new Panel(column({row({grow(label(type.label, text::strong)), clear}), stretch(), choice},
                         {.between = gap, .around = padding}),
                  Tone::Raised, panelRadius);
    tile->setMinimumHeight(160);
    return tile;
}

} // namespace

std::vector<qint64> categoryIds(const QString& stored)
{
    std::vector<qint64> ids;
    const std::optional<Json> list = parseJson(stored.toUtf8());
    if (!list || !list->is_array())
        return ids;
    for (const Json& id : *list) {
        // One entry that is not an integer discards the whole list: "[4,12]" gives 4 and 12, but
        // "[4,true]" gives none.
        if (!id.is_number_integer())
            return {};
        ids.push_back(id.get<qint64>());
    }
    return ids;
}

TileGridPage::TileGridPage(const QString& title, std::vector<Item> barControls, QWidget* header,
                           double landscapeRatio)
    : m_grid(new QGridLayout), m_holder(new QWidget), m_landscapeRatio(landscapeRatio)
{
    m_grid->setSpacing(10);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_holder->setLayout(m_grid);
    auto* body = new ScrollArea(
        column({header, m_holder, stretch()}, {.between = padding * 2, .around = padding * 2}));
    setLayout(column({new AppBar(title, barControls), grow(body)}, {.between = 0}));
}

void TileGridPage::setTiles(const std::vector<QWidget*>& tiles)
{
    // Deletion waits for the event loop, since a price tag tile gets here from its own handler and
    // must outlive that call.
    for (QWidget* tile : m_tiles)
        tile->deleteLater();
    m_tiles = tiles;
    m_columns = 0;
    place();
}

void TileGridPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    // m_columns holds the count that the last place() used, so a resize that keeps the count does
    // not rebuild the grid.
    if (settingsGridColumns(size()) != m_columns)
        place();
}

// Needs a column count of at least 1, as the index is divided by it. With 3 columns, tile 4 goes
// to row 1, column 1.
void TileGridPage::place()
{
    m_columns = settingsGridColumns(size());
    // Deleting a layout item leaves its widget alive, so the same tiles can be added again below.
    while (QLayoutItem* item = m_grid->takeAt(0))
        delete item;
    for (int index = 0; index < std::ssize(m_tiles); ++index) {
        if (auto* tile = dynamic_cast<SettingsTile*>(m_tiles[index]))
            tile->setAspectRatio(isPortrait() ? 0.8 : m_landscapeRatio);
        m_grid->addWidget(m_tiles[index], index / m_columns, index % m_columns);
    }
    // A QGridLayout keeps the columns it once had. After going from 4 columns to 2, the last two
    // need a stretch of 0, or they would still take up width.
    for (int column = 0; column < std::max(m_grid->columnCount(), m_columns); ++column)
        m_grid->setColumnStretch(column, column < m_columns ? 1 : 0);
    // Aims at a fifth of the width on either side, less the padding that the scrolled body already
    // has. In a narrow window the difference may be negative, and 0 is used.
    const int margin = std::max(0, width() / 5 - padding * 2);
    m_holder->setContentsMargins(margin, 0, margin, 0);
}

CategoryGrouping::CategoryGrouping()
    : TileGridPage("Category Grouping"),
      m_categories(Registry::find<DatabaseController>().menu().getAllCategory())
{
    std::vector<QWidget*> tiles;
    for (const OrderTypeTile& type : orderTypes) {
        tiles.push_back(
            new SettingsTile(type.label, type.icon, [this, key = QString(type.categoryKey)] {
                return showMultiSelect(key);
            }));
    }
    setTiles(tiles);
}

// The key is taken by value, so the coroutine has its own copy while it waits for the dialog.
Task<> CategoryGrouping::showMultiSelect(QString key)
{
    std::vector<Selectable> entries;
    for (const CategoryObject& category : m_categories)
        entries.push_back({category.catId, category.catName});
    const std::optional<Ids> chosen = co_await navigator().show<MultiSelectDialog>(
        std::move(entries), categoryIds(Pref::getPref(key, "[]")));
    // Only "OK" stores: a dismissed dialog keeps the order type's categories.
    if (!chosen)
        co_return;
    // Writes the form that categoryIds() reads, such as "[4,12]". Confirming with nothing chosen
    // stores "[]".
    Json list = Json::array();
    for (const qint64 id : *chosen)
        list.push_back(id);
    Pref::setPref(key, QString::fromUtf8(jsonBytes(list)));
}

DefaultPriceTag::DefaultPriceTag()
    : TileGridPage("Pricetags"),
      m_priceTags(Registry::find<DatabaseController>().menu().getPriceTags())
{
    showTiles();
}

// Each tile gets this method as its `changed` callback, so a choice or a clearing shows at once.
void DefaultPriceTag::showTiles()
{
    std::vector<QWidget*> tiles;
    for (const OrderTypeTile& type : orderTypes)
        tiles.push_back(priceTagTile(type, m_priceTags, [this] { showTiles(); }));
    setTiles(tiles);
}

} // namespace vanu::settings
