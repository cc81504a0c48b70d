/*
 * Lists combos by search text and heading and offers two ways on from a tile. A tap tries to add
 * the combo with its defaults, while a long press or the edit button opens its customisation. Each
 * change of text or heading fetches the list again and replaces the tiles together with their edit
 * buttons. The combos are kept in tile order, so that a tapped index finds its combo.
 */
#include "screens/shared/combos/combo_selection_dialog.h"

#include "base/number_text.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/shared/combos/tile_grid.h"
#include "services/promotions/combo_builder.h"
#include "ui/field.h"
#include "ui/layout.h"
#include "ui/tabs.h"

namespace vanu {

namespace prefs {
// Sets the size of the names and, through it, the height of the tiles; "16" is the default.
constexpr TextPref comboNameSize{"COMBO_NAME", "16"};
} // namespace prefs

namespace {

OfferAccess& offers()
{
    return Registry::find<DatabaseController>().offers();
}

} // namespace

ComboSelectionDialog::ComboSelectionDialog(ui::Handler<std::vector<OrderModel>> addLines,
                                           ui::Handler<ComboObject> customise)
    : m_addLines(std::move(addLines)),
      m_customise(std::move(customise)),
      m_grid(new TileGrid({.name = "Combo list",
                           .emptyText = "No combos to show",
                           .emptyIcon = ui::Icon::Fastfood,
                           .itemHeight = tileHeight(textSizeOf(prefs::comboNameSize))}))
{
    auto* search = new ui::TextField({.hint = "Search combos ...", .icon = ui::Icon::Search});
    // A search keeps to the heading tapped last, if there is one.
    search->onEdit([this](const QString& text) {
        m_searchText = text;
        list(m_groupingId);
    });
    m_grid->onTap([this](const MenuTile&, int index) { quickAdd(m_combos[index]); });
    m_grid->onLongPress(
        [this](const MenuTile&, int index) { return m_customise(m_combos[index]); });
    setLayout(ui::column({search, makeTabs(), ui::grow(m_grid)}, {.between = 12}));

    // Starts with the combos of the first grouping but does not store its id. A search typed
    // before any tab is tapped is therefore not limited to that heading.
    if (const auto active = offers().getComboCategoryGrouping(); !active.empty())
        list(active.front().id);
}

void ComboSelectionDialog::resizeEvent(QResizeEvent*)
{
    // The shape of the whole window decides, not that of this widget, which fills just a part of
    // it. A square window counts as upright.
    m_grid->setWantedColumns(
        gridColumns(prefs::productColumns, window()->height() >= window()->width()));
}

QWidget* ComboSelectionDialog::makeTabs()
{
    const auto groupings = offers().allComboCategoryGroupingAll();
    if (groupings.empty())
        return nullptr;
    QStringList names;
    for (const ComboCategoryGroupingObject& grouping : groupings)
        names << grouping.catName;
    // The groupings are copied into the handler, so an index keeps meaning the heading it was made
    // from.
    auto* tabs = new ui::Tabs(names, [this, groupings](int index) {
        m_groupingId = groupings[index].id;
        list(m_groupingId);
    });
    // No tab is marked at first, in keeping with the unset heading id.
    tabs->setCurrent(-1);
    return tabs;
}

void ComboSelectionDialog::list(std::optional<qint64> groupingId)
{
    m_combos = offers().getComboCoreFilteredWithCategory({m_searchText, groupingId});
    std::vector<MenuTile> tiles;
    std::vector<QWidget*> editButtons;
    for (const ComboObject& combo : m_combos) {
        tiles.push_back({.name = combo.comboName,
                         .price = decimalText(combo.comboPrice),
                         .photo = shownPhoto(combo.image),
                         .nameSize = textSizeOf(prefs::comboNameSize),
                         .nameLines = 2});
        // The button keeps its own copy of the combo, since the stored list is replaced at the
        // next search.
        editButtons.push_back(ui::iconButton(
            ui::Icon::Edit, "Customise " + combo.comboName,
            [this, combo] { return m_customise(combo); }, ui::ButtonStyle::Inset));
    }
    m_grid->setItems(std::move(tiles));
    m_grid->setControls(std::move(editButtons));
}

void ComboSelectionDialog::quickAdd(const ComboObject& combo)
{
    // There are three outcomes: no value means that the combo must be customised first, an empty
    // list adds nothing, and lines go to the cart.
    const auto lines = ComboBuilder::quickAdd(Registry::find<DatabaseController>(), combo);
    if (!lines)
        m_customise.launch(*this, combo);
    else if (!lines->empty())
        m_addLines.launch(*this, *lines);
}

} // namespace vanu
