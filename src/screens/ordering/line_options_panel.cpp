/*
 * Shows the sizes and modifier groups of one cart line as tiles, and turns each tap into a change
 * of the cart. Tiles don't count for themselves: the owner passes the changed line to follow,
 * which either runs the stored m_updates or builds all the sections anew through open. m_lineId,
 * m_sizeId and m_promoId record which line the present tiles were built for, and the tiles'
 * actions find the line in the cart by m_lineId.
 */
#include "screens/ordering/line_options_panel.h"

#include "base/money.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/shared/menu_tile.h"
#include "screens/shared/order_list.h"
#include "services/ordering/cart.h"
#include "services/ordering/modifier_choice.h"
#include "services/ordering/ordering_prefs.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/painting.h"
#include "ui/panel.h"

#include <QGridLayout>
#include <QScrollBar>

namespace vanu {
namespace {

using namespace ui;

constexpr int optionHeight = 96;

/// A size or a modifier. It is outlined while it is chosen.
class OptionTile : public Button {
public:
    OptionTile(const QString& name, const QString& price, Action choose)
        : Button({.text = name, .height = optionHeight}, std::move(choose)), m_price(price)
    {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

    // Lays a minus button over the tile's lower right corner, with its own action apart from the
    // tile's. Size tiles don't call this, so m_reduce may be null.
    void allowReducing(Action reduce)
    {
        m_reduce =
            iconButton(Icon::Remove, "Less " + text(), std::move(reduce), ButtonStyle::Inset);
        m_reduce->setIconTone(Tone::Danger);
        setLayout(row({aligned(m_reduce, Qt::AlignRight | Qt::AlignBottom)}, {.around = 4}));
    }

    void setCount(int count)
    {
        // Set before the comparison, because the count starts at 0 and a first call with 0 must
        // still hide the minus button.
        if (m_reduce)
            m_reduce->setVisible(count > 0);
        if (std::exchange(m_count, count) != count)
            update();
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The number appears from two on: a count of 3 puts "3 × " before the name, while a count
        // of 1 shows only as selected.
        const QString times = m_count > 1 ? QString::number(m_count) + " × " : "";
        paintTile(painter, {.name = times + text(), .price = m_price},
                  {.area = rect(), .selected = m_count > 0});
        if (isDown())
            shadePressed(painter, rect());
        if (hasFocus())
            outlineRounded(painter, rect(), Tone::Text);
    }

    QString m_price;
    Button* m_reduce = nullptr;
    int m_count = 0;
};

// Puts a group's limits into words. A minimum counts only if the group is mandatory, and a maximum
// below 1 is read as 1. Mandatory with 2 and 2 gives "Choose 2", with 1 and 3 "Choose 1 to 3";
// optional with a maximum of 3 gives "Up to 3". Without a maximum the text is empty.
QString ruleOf(const ModifierCategoryObject& group)
{
    const int least = group.isMandatory != 0 ? group.minModifier.value_or(0) : 0;
    if (!group.maxModifier)
        return {};
    const int most = std::max(1, *group.maxModifier);
    if (least == 0)
        return QString("Up to %1").arg(most);
    return least == most ? QString("Choose %1").arg(least)
                         : QString("Choose %1 to %2").arg(least).arg(most);
}

} // namespace

LineOptionsPanel::LineOptionsPanel(Cart& cart, Actions actions)
    : m_cart(cart),
      m_title(label({}, text::title)),
      m_sections(column({})),
      m_scroller(new ScrollArea(m_sections))
{
    setAccessibleName("Line options");
    Button* price = button({.text = "Change Price"}, actions.changePrice);
    Button* done =
        button({.text = "Done", .icon = Icon::Check, .style = ButtonStyle::Primary}, actions.done);
    setLayout(column({row({grow(m_title), price, done}), grow(m_scroller)}, {.between = 12}));
}

void LineOptionsPanel::follow(const OrderModel& line)
{
    // A changed modifier leaves these three as they were, so the tiles and the scroll position
    // stay and only the counts are renewed.
    if (line.id == m_lineId && line.sizeId == m_sizeId && line.promoId == m_promoId)
        showChosen(line);
    else
        open(line);
}

void LineOptionsPanel::showChosen(const OrderModel& line)
{
    m_title->setText(lineTitle(line));
    for (const auto& update : m_updates)
        update(line);
}

// The line must have an id. Everything that belongs to the line shown before is replaced,
// including the list of updates.
void LineOptionsPanel::open(const OrderModel& line)
{
    m_lineId = *line.id;
    m_sizeId = line.sizeId;
    m_promoId = line.promoId;
    // Measured on the parent, since this panel may still be hidden and not yet laid out when it is
    // opened.
    m_columns = columnsWithin(parentWidget()->width(), prefs::modifierColumns);
    // The updates hold plain pointers to the tiles and labels in m_sections, so both are emptied
    // together. An update left behind would reach a widget that is gone.
    m_updates.clear();
    clear(*m_sections);

    addSizes(line);
    for (const ModifierGroup& group : m_cart.modifierGroups(line))
        addGroup(group);
    if (m_sections->isEmpty())
        append(*m_sections, label("This item has no sizes or modifiers", text::muted));
    m_sections->addStretch();
    m_scroller->verticalScrollBar()->setValue(0);
    // New modifier tiles start with a count of 0 and get their real one here.
    showChosen(line);
}

void LineOptionsPanel::addSizes(const OrderModel& line)
{
    // The price of these lines is not their size's to set.
    if (line.isInCombo() || line.promoId || isReward(line))
        return;
    std::vector<QWidget*> tiles;
    for (const SizesObject& size :
         Registry::find<DatabaseController>().menu().getSizeByProduct(line.menu.id)) {
        auto* tile = new OptionTile(size.sizeName, moneyText(size.sizeAmount),
                                    [this, size] { m_cart.setSize(m_lineId, size); });
        // Set once and not through m_updates, because another size makes follow build the tiles
        // anew.
        tile->setCount(size.id == line.sizeId ? 1 : 0);
        tiles.push_back(tile);
    }
    if (!tiles.empty())
        addSection("Size", nullptr, tiles);
}

void LineOptionsPanel::addGroup(const ModifierGroup& group)
{
    std::vector<QWidget*> tiles;
    for (const ModifiersObject& modifier : group.modifier)
        tiles.push_back(tileFor(group.category, modifier));
    Label* rule = label(ruleOf(group.category), text::caption);
    // The rule turns to the danger tone while the line breaks it, and is judged again at each
    // update. The category is copied in, as the group belongs to the caller's loop.
    m_updates.emplace_back([rule, category = group.category](const OrderModel& line) {
        rule->setTone(modifierProblem(line, category) ? Tone::Danger : Tone::Muted);
    });
    addSection(group.category.modifierscategoriesName, rule, tiles);
}

// A tap adds one of the modifier and the minus button takes one away, both as edits of the cart's
// line. The count on the tile changes only when its update reads the line again. A price of zero
// cents is left off.
QWidget* LineOptionsPanel::tileFor(const ModifierCategoryObject& group,
                                   const ModifiersObject& modifier)
{
    const QString price = toCents(modifier.price) == 0 ? QString() : moneyText(modifier.price);
    auto* tile = new OptionTile(modifier.modifiersName, price, [this, group, modifier] {
        m_cart.edit(m_lineId, [&](OrderModel& line) { addModifier(line, group, modifier); });
    });
    tile->allowReducing([this, id = modifier.id] {
        m_cart.edit(m_lineId, [id](OrderModel& line) { reduceModifier(line, id); });
    });
    m_updates.emplace_back(
        [tile, id = modifier.id](const OrderModel& line) { tile->setCount(quantityOf(line, id)); });
    return tile;
}

// The rule may be null, as it is for sizes. Each section has a grid of its own, with m_columns
// columns of equal stretch.
void LineOptionsPanel::addSection(const QString& title, QWidget* rule, std::vector<QWidget*> tiles)
{
    auto* grid = new QGridLayout;
    grid->setSpacing(gap);
    grid->setContentsMargins(0, 0, 0, gap);
    for (int place = 0; place < m_columns; ++place)
        grid->setColumnStretch(place, 1);
    // A short row is filled up, since Qt leaves out the spacing of an empty column.
    tiles.resize(std::max<std::size_t>(tiles.size(), m_columns));
    for (int index = 0; QWidget * tile : tiles) {
        // Places run row by row: with 4 columns, index 5 lands in row 1, column 1.
        grid->addWidget(tile ? tile : new QWidget, index / m_columns, index % m_columns);
        ++index;
    }
    m_sections->addLayout(row({label(title, text::strong), rule, stretch()}));
    m_sections->addLayout(grid);
}

} // namespace vanu
