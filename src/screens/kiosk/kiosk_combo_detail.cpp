/*
 * Shows one group of a combo at a time and passes each tap to the KioskComboBuilder, which holds
 * the picks and decides what comes next. A tapped tile goes through picked, perhaps by way of the
 * product page, and the step that the builder returns is carried out by follow. showGroup redraws
 * tabs, categories, picks and choices from the builder, so it has to run after the builder's state
 * changes. The page finishes with the groups through validate, while Cancel closes it without
 * them.
 */
#include "screens/kiosk/kiosk_combo_detail.h"

#include "base/money.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/kiosk/back_nav.h"
#include "screens/kiosk/kiosk_look.h"
#include "screens/kiosk/kiosk_product_detail.h"
#include "screens/kiosk/kiosk_tiles.h"
#include "services/links/global_state_controller.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/navigator.h"
#include "ui/panel.h"

namespace vanu {
namespace {

using namespace ui;
using Next = KioskComboBuilder::Next;

// A disabled chip still shows its text, which is how tabs of groups not yet reached stay visible.
Button* chip(const QString& text, bool selected, Action action, bool enabled = true)
{
    Button* made = ui::button(
        {.text = text, .style = ButtonStyle::Chip, .height = kiosk::target, .textSize = 22},
        std::move(action));
    made->setSelected(selected);
    made->setEnabled(enabled);
    return made;
}

} // namespace

KioskComboDetail::KioskComboDetail(ComboObject combo, bool editing)
    : m_builder(Registry::find<DatabaseController>(), std::move(combo), editing),
      m_tabs(new QWidget),
      m_chips(new QWidget),
      m_picks(new QWidget),
      m_heading(paragraph({}, kiosk::text::title)),
      m_grid(new KioskGrid("Choices", 3, 0.8, "Nothing to choose from"))
{
    setDismissible(false);
    const ComboObject& shown = m_builder.combo();
    auto* photo = new KioskPhoto(shown.image, Icon::LunchDining);
    photo->setFixedHeight(250);
    auto* header = new Panel(
        row({grow(photo),
             grow(
                 column({paragraph(kiosk::toCapitalized(shown.comboName), kiosk::text::headline),
                         paragraph(shown.description, kiosk::text::body.in(Tone::Muted)), stretch(),
                         label(QString(currencySymbol) + ' ' + amountText(shown.comboPrice),
                               kiosk::text::price.sized(34))},
                        {.between = 10}))},
            {.between = 24, .around = 20}),
        Tone::Surface);
    m_tabs->setLayout(row({}, {.between = 10}));
    m_chips->setLayout(row({}, {.between = 10}));
    m_picks->setLayout(row({}, {.between = 10}));
    // The index of a tile is its place in m_options, which showGroup fills in the same order as
    // the tiles. The bounds test covers a tap that no longer matches the list, and a tap on a sold
    // out tile is ignored.
    m_grid->onTap([this](const KioskTile&, int index) -> Task<> {
        if (index < std::ssize(m_options) && !m_options[index].soldOut)
            co_await picked(m_options[index]);
    });

    Button* cancel = kiosk::button("Cancel", ButtonStyle::Normal, [this] { close(); }, 90);
    cancel->setMinimumWidth(180);
    Button* add =
        kiosk::button("Add To Cart", ButtonStyle::Primary, [this] { return validate(); }, 90);
    add->setMinimumWidth(280);
    auto* bar = new kiosk::BottomBar(nullptr, {cancel, add});
    auto* body = new QWidget;
    body->setLayout(column({column({header, m_tabs, m_chips, m_heading, m_picks, grow(m_grid)},
                                   {.between = 14, .around = 16}),
                            bar},
                           {.between = 0}));
    // Item 0 is the column of contents, which takes the spare height so that the button bar keeps
    // to the bottom.
    static_cast<QBoxLayout*>(body->layout())->setStretch(0, 1);
    setLayout(column({grow(new BackNav(body))}, {.between = 0}));
}

// The page is drawn first, and then walk gives the opening step, so a question can come up before
// the customer has tapped anything.
void KioskComboDetail::opened()
{
    showGroup();
    launch([this] { return follow(m_builder.walk()); });
}

void KioskComboDetail::arrange(bool portrait)
{
    m_grid->setColumnsFor(portrait, 3, 5);
}

// Handlers made here remember positions among the groups and picks, so they hold only until the
// next change and each handler redraws after one.
void KioskComboDetail::showGroup()
{
    auto& tabs = *static_cast<QBoxLayout*>(m_tabs->layout());
    clear(tabs);
    const std::vector<ComboGroupCart>& groups = m_builder.groups();
    for (int index = 0; index < std::ssize(groups); ++index) {
        append(tabs, chip(
                         groups[index].comboGroupObject.groupName, index == m_builder.current(),
                         [this, index] {
                             if (m_builder.selectGroup(index))
                                 showGroup();
                         },
                         index <= m_builder.reached()));
    }
    append(tabs, stretch());
    // A combo without groups has no current group, and the code below would index into an empty
    // list.
    if (groups.empty()) {
        m_heading->clear();
        return;
    }
    const int current = m_builder.current();
    // The pages of the groups turn as the customer moves through them.
    if (m_shownGroup >= 0 && m_shownGroup != current)
        kiosk::slideAway(m_grid, current > m_shownGroup);
    m_shownGroup = current;

    auto& chips = *static_cast<QBoxLayout*>(m_chips->layout());
    clear(chips);
    const std::vector<CategoryObject> categories = m_builder.categoriesOf(current);
    // Decides only which chip is lit: the builder's filter if there is one, or else the first
    // category. The builder itself is not changed by this.
    const std::optional<qint64> filter = m_builder.categoryFilter() ? m_builder.categoryFilter()
                                         : categories.empty()
                                             ? std::nullopt
                                             : std::optional(categories.front().catId);
    for (const CategoryObject& category : categories) {
        append(chips, chip(category.catName, filter == category.catId, [this, id = category.catId] {
                   m_builder.setCategoryFilter(id);
                   showGroup();
               }));
    }
    append(chips, stretch());
    // A single category leaves nothing to choose between, so its chip is hidden.
    m_chips->setVisible(categories.size() >= 2);
    m_heading->setText(m_builder.heading(current));

    // What is picked, each with a way to take one back.
    auto& picks = *static_cast<QBoxLayout*>(m_picks->layout());
    clear(picks);
    const std::vector<ProductObject>& picked = groups[current].picks;
    for (int index = 0; index < std::ssize(picked); ++index) {
        const ProductObject& pick = picked[index];
        Button* less = ui::button({.text = pick.name + "  × " + QString::number(pick.kioskQuantity),
                                   .icon = Icon::RemoveCircle,
                                   .style = ButtonStyle::Chip,
                                   .name = "Remove " + pick.name,
                                   .height = kiosk::target,
                                   .textSize = 22,
                                   .iconSize = 32},
                                  [this, index] {
                                      // Takes off one unit by the position of the pick, and the
                                      // redraw then gives the remaining chips their new positions.
                                      m_builder.removeOne(index);
                                      showGroup();
                                  });
        less->setSelected(true);
        append(picks, less);
    }
    append(picks, stretch());
    m_picks->setVisible(!groups[current].picks.empty());

    DatabaseController& db = Registry::find<DatabaseController>();
    // Kept as a member because the tap handler looks the product up here. The tiles below must
    // stay in the same order, one for each option.
    m_options = m_builder.optionsOf(current);
    std::vector<KioskTile> tiles;
    for (const KioskComboBuilder::Option& option : m_options) {
        KioskTile tile = productButton(db, option.product, m_builder.unitsOf(option.product.id),
                                       false, option.extraPrice);
        // Sold out products stay in the grid with this mark instead of being left out, which keeps
        // tile and option positions equal.
        tile.unavailable = option.soldOut ? "Sold Out" : QString();
        tiles.push_back(std::move(tile));
    }
    m_grid->setItems(std::move(tiles));
}

// Loops because a declined question can lead straight to another, as when two optional groups
// follow each other. The redraw at the top of each round shows the group that the builder has
// moved to.
Task<> KioskComboDetail::follow(Next next)
{
    for (;;) {
        showGroup();
        switch (next) {
        case Next::Wait:
            co_return;
        case Next::AskOptional: {
            const QString group =
                m_builder.groups().at(m_builder.current()).comboGroupObject.groupName.toLower();
            const std::optional<int> answer = co_await kiosk::ask(
                {.title = ".",
                 .text = "Would you like to add optional " + group + " for extra cost ?",
                 .buttons = {"No", "Yes"},
                 .shopColours = true});
            // The answer is the position of the button, so 0 is No and skips the group. Yes, or no
            // answer, leaves the customer in the group to pick from it.
            if (isClosed() || answer != 0)
                co_return;
            next = m_builder.skipOptional();
            break;
        }
        case Next::AskComplete: {
            const std::optional<int> answer = co_await kiosk::ask(
                {.text = "Would you like to complete your selection ?", .buttons = {"No", "Yes"}});
            // Only Yes, button 1, goes on to finish. Otherwise the page stays open for more
            // changes.
            if (isClosed() || answer != 1)
                co_return;
            co_await validate();
            co_return;
        }
        case Next::Validate:
            co_await validate();
            co_return;
        }
    }
}

// Takes the option by value, since a redraw replaces m_options while this coroutine may still be
// waiting.
Task<> KioskComboDetail::picked(KioskComboBuilder::Option option)
{
    ProductObject product = std::move(option.product);
    const bool bypass = UiUtil::checkPrefForGlobalSetting(Registry::find<GlobalStateController>());
    if (m_builder.needsProductPage(product, bypass)) {
        const ComboGroupCart group = m_builder.groups().at(m_builder.current());
        std::optional<ProductObject> configured =
            co_await navigator().show<KioskProductDetail>(product, false, group);
        // Leaving the product page without a result drops the tap, and nothing reaches the
        // builder.
        if (!configured || isClosed())
            co_return;
        product = *std::move(configured);
    }
    // The builder answers with either a text that says why the pick is refused or the next step. A
    // refusal is only told, and the customer stays in the same group.
    std::variant<QString, Next> outcome = m_builder.pick(std::move(product));
    if (const auto* refusal = std::get_if<QString>(&outcome)) {
        co_await kiosk::tell("Alert", *refusal);
        co_return;
    }
    co_await follow(std::get<Next>(outcome));
}

// The one way to a finished combo, used by the Add To Cart button and by follow. While a group
// falls short the page is redrawn and the message shown, and the picks stay for the customer to
// complete.
Task<> KioskComboDetail::validate()
{
    if (const auto shortfall = m_builder.shortfall()) {
        showGroup();
        co_await kiosk::tell({}, shortfall->message);
        co_return;
    }
    finish(m_builder.groups());
}

} // namespace vanu
