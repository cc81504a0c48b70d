/*
 * Two pages list categories and modifiers with their switches drawn in each row. A tap rebuilds
 * the SwitchRow that the list drew, finds the switch under the finger, hands the opposite state to
 * the listing object and fills the list again. Tab changes, searches and taps all end in
 * showList(), which picks the items by the current tab.
 */
#include "screens/label_print/availability_screens.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "ui/app_bar.h"
#include "ui/field.h"
#include "ui/tabs.h"

namespace vanu {

using namespace ui;

namespace {

// The category switches are on for hidden and inactive, the modifier switch for visible.
SwitchRow categoryRow(const CategoryObject& category, bool inactiveTab)
{
    // A category without a value for hideFromMenu counts as not hidden.
    const bool hidden = category.hideFromMenu.value_or(0) != 0;
    const bool inactive = category.inactive != 0;
    const QString status = inactive ? "Inactive" : inactiveTab ? "active" : "Active";
    // tapped() relies on this order: switch 0 is hidden, switch 1 is inactive. With hideFromMenu 1
    // and inactive 0 the row shows "Hidden" on and the status off.
    return {category.catName, {{hidden ? "Hidden" : "Visibile", hidden}, {status, inactive}}};
}

SwitchRow modifierRow(const ModifiersObject& modifier)
{
    const bool visible = !isHiddenOnline(modifier);
    return {modifier.modifiersName, {{visible ? "Visible" : "Hidden", visible}}};
}

template <typename T>
QRect areaOf(const ListOf<T>& list, int index)
{
    // The hit test gets the row's size with its corner moved to 0,0; an area that starts at y 128
    // in the list starts at 0 here.
    return {{0, 0}, list.itemArea(index).size()};
}

QBoxLayout* listingLayout(const QString& hint, Handler<QString> search, Tabs* tabs, QWidget* list)
{
    auto* field = new TextField({.hint = hint, .icon = Icon::Search});
    field->onEdit(std::move(search));
    return column({new AppBar({AppBar::backButton(), grow(field)}), aligned(tabs, Qt::AlignLeft),
                   grow(list)});
}

} // namespace

CategoryListingScreen::CategoryListingScreen() : m_listing(Registry::find<DatabaseController>())
{
    // The callback uses m_list, which is assigned below, so it must not run before that.
    m_tabs = new Tabs({"Active", "Inactive"}, [this](int) { showList(); });
    m_list = new ListOf<CategoryObject>(
        {.name = "Categories", .emptyText = "No categories", .itemHeight = 64},
        switchRowLook<CategoryObject>([this](const CategoryObject& category) {
            // The tab is read when a row is drawn, so the status text follows the tab without a
            // new look.
            return categoryRow(category, m_tabs->current() == 1);
        }));
    m_list->onTap([this](const CategoryObject& category, int index) { tapped(category, index); });
    setLayout(listingLayout(
        "Search category ...",
        [this](const QString& text) {
            m_listing.search(text);
            showList();
        },
        m_tabs, m_list));
    showList();
}

void CategoryListingScreen::showList()
{
    m_list->setItems(m_tabs->current() == 0 ? m_listing.categories()
                                            : m_listing.inactiveCategories());
}

void CategoryListingScreen::tapped(const CategoryObject& category, int index)
{
    // Built from the same inputs as the drawn row, so the hit test sees the same texts and states.
    const SwitchRow row = categoryRow(category, m_tabs->current() == 1);
    const std::optional<int> target = switchAt(row, areaOf(*m_list, index), m_list->tapPoint());
    // A tap beside the switches changes nothing.
    if (!target)
        return;
    if (*target == 0)
        m_listing.setHidden(category, !row.switches[0].on);
    else
        m_listing.setInactive(category, !row.switches[1].on);
    showList();
}

ModifierListingScreen::ModifierListingScreen() : m_listing(Registry::find<DatabaseController>())
{
    m_tabs = new Tabs({"Active", "Inactive"}, [this](int) { showList(); });
    m_list = new ListOf<ModifiersObject>(
        {.name = "Modifiers", .emptyText = "No modifiers", .itemHeight = 64},
        switchRowLook<ModifiersObject>(&modifierRow));
    m_list->onTap([this](const ModifiersObject& modifier, int index) { tapped(modifier, index); });
    setLayout(listingLayout(
        "Search modifiers ...",
        [this](const QString& text) {
            m_listing.search(text);
            showList();
        },
        m_tabs, m_list));
    showList();
}

void ModifierListingScreen::showList()
{
    m_list->setItems(m_tabs->current() == 0 ? m_listing.modifiers() : m_listing.hiddenModifiers());
}

void ModifierListingScreen::tapped(const ModifiersObject& modifier, int index)
{
    const SwitchRow row = modifierRow(modifier);
    // There is one switch in the row, so it is enough to know that it was hit.
    if (!switchAt(row, areaOf(*m_list, index), m_list->tapPoint()))
        return;
    // A visible modifier has its switch on, so the tap passes false and hides it.
    m_listing.setVisible(modifier, !row.switches[0].on);
    showList();
}

} // namespace vanu
