/*
 * Shows one group of a combo at a time as a grid of products, each with a stepper for its count.
 * The builder owns the counts: taps on tiles and steppers write to it, and the steppers are then
 * refreshed from it. Switching tabs replaces options, tiles and steppers together, since they are
 * matched by index. Confirming asks the builder for objections before the lines are handed over.
 */
#include "screens/shared/combos/combo_customisation.h"

#include "base/number_text.h"
#include "screens/shared/combos/quantity_stepper.h"
#include "screens/shared/combos/tile_grid.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/snackbar.h"
#include "ui/tabs.h"

namespace vanu {
namespace {

MenuTile tileOf(const ComboBuilder::Option& option)
{
    // The price on a tile is what the option costs on top of the combo, with a plus sign; an extra
    // of 0 shows nothing.
    return {.name = option.product.name,
            .price = option.extraPrice == 0 ? QString() : '+' + decimalText(option.extraPrice),
            .photo = shownPhoto(option.product.photo),
            .nameLines = 2,
            .controlHeight = ui::touchSize};
}

} // namespace

ComboCustomisation::ComboCustomisation(ComboBuilder builder, Added added, ui::Action closed)
    : m_builder(std::move(builder)),
      m_added(std::move(added)),
      m_grid(new TileGrid({.name = "Combo choices",
                           .emptyText = "Nothing to choose from",
                           .emptyIcon = ui::Icon::Fastfood,
                           .itemHeight = 148}))
{
    using namespace ui;
    m_grid->setWantedColumns(gridColumns(prefs::productColumns, false));
    // A tap on the tile itself adds one more. This is also how a count leaves 0, as the stepper is
    // hidden until then.
    m_grid->onTap([this](const MenuTile&, int index) {
        const qint64 productId = m_options[index].product.id;
        setCount(productId, m_builder.count(m_group, productId) + 1);
    });
    QBoxLayout* header =
        row({grow(label(m_builder.combo().comboName, text::title)),
             iconButton(Icon::Close, "Close combo", std::move(closed), ButtonStyle::Danger),
             iconButton(Icon::Check, "Done", [this] { add(); }, ButtonStyle::Success)});
    Button* addButton =
        button({.text = "Add", .style = ButtonStyle::Success, .height = 64, .textSize = 20},
               [this] { add(); });
    setLayout(column(
        {header, makeTabs(), grow(m_grid), aligned(withWidth(280, addButton), Qt::AlignHCenter)},
        {.between = 12}));
    // The first group is shown here directly, without waiting for a tab to be tapped. With no
    // groups the grid stays empty.
    if (!m_builder.groups().empty())
        showGroup(m_builder.groups().front());
}

QWidget* ComboCustomisation::makeTabs()
{
    QStringList titles;
    for (const ComboGroupObject& group : m_builder.groups())
        titles << group.groupName + QString("   Min  %1  Max %2").arg(group.min).arg(group.max);
    return new ui::Tabs(titles, [this](int index) { showGroup(m_builder.groups()[index]); });
}

void ComboCustomisation::showGroup(const ComboGroupObject& group)
{
    m_group = group;
    m_options = m_builder.optionsOf(group);
    // This merely forgets the pointers. The grid still holds the old steppers and disposes of them
    // when it gets the new controls.
    m_steppers.clear();
    std::vector<MenuTile> tiles;
    for (const ComboBuilder::Option& option : m_options) {
        tiles.push_back(tileOf(option));
        m_steppers.push_back(
            new QuantityStepper(option.product.name, [this, id = option.product.id](int count) {
                setCount(id, count);
            }));
    }
    // The tiles go in before the controls, because the grid places each control by the area of its
    // tile.
    m_grid->setItems(std::move(tiles));
    m_grid->setControls({m_steppers.begin(), m_steppers.end()});
    m_grid->scrollToTop();
    showCounts();
}

void ComboCustomisation::setCount(qint64 productId, int count)
{
    m_builder.setCount(m_group, productId, count);
    // Reads the counts back from the builder, so the steppers show what it holds and not what was
    // asked for.
    showCounts();
}

void ComboCustomisation::showCounts()
{
    for (std::size_t index = 0; index < m_options.size(); ++index)
        m_steppers[index]->setCount(m_builder.count(m_group, m_options[index].product.id));
}

void ComboCustomisation::add()
{
    // An objection is shown and the picks stay as they are. Without an objection but also without
    // lines, nothing happens.
    if (const std::optional<QString> objection = m_builder.objection())
        ui::showSnackbar("Alert", *objection);
    else if (const std::vector<OrderModel> lines = m_builder.lines(); !lines.empty())
        m_added.launch(*this, lines, m_builder.choices());
}

} // namespace vanu
