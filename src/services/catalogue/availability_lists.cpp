/*
 * Keeps two lists, of categories and of modifiers, as copies read from the database. A listing
 * loads its records whole or filtered by name, and picks out the switched-off ones on request from
 * whatever it holds at that moment. A setter writes a changed copy of one record and then loads
 * again, so the list follows the stored data.
 */
#include "services/catalogue/availability_lists.h"

#include "data/database_controller.h"

#include <algorithm>

namespace vanu {
namespace {

template <typename T>
std::vector<T> matching(std::vector<T> records, QString T::* name, const QString& text)
{
    const QString wanted = text.toLower();
    // Both sides are lowered first, so "TEA" keeps "Iced Tea". An empty text keeps every record,
    // because every string contains it.
    std::erase_if(records,
                  [&](const T& record) { return !(record.*name).toLower().contains(wanted); });
    return records;
}

template <typename T, typename Test>
std::vector<T> those(const std::vector<T>& records, Test test)
{
    std::vector<T> chosen;
    std::copy_if(records.begin(), records.end(), std::back_inserter(chosen), test);
    return chosen;
}

} // namespace

bool isHiddenOrInactive(const CategoryObject& category)
{
    // A category whose hideFromMenu is null counts as shown, so only its inactive flag can make
    // this true.
    return category.hideFromMenu.value_or(0) != 0 || category.inactive != 0;
}

bool isHiddenOnline(const ModifiersObject& modifier)
{
    return modifier.hideOnline != 0;
}

void CategoryListing::loadCategory()
{
    m_categories = m_db.menu().getAllCategory();
}

void CategoryListing::search(const QString& text)
{
    m_categories = matching(m_db.menu().getAllCategory(), &CategoryObject::catName, text);
}

std::vector<CategoryObject> CategoryListing::inactiveCategories() const
{
    return those(m_categories, isHiddenOrInactive);
}

void CategoryListing::setHidden(const CategoryObject& category, bool hidden)
{
    CategoryObject changed = category;
    changed.hideFromMenu = hidden ? 1 : 0;
    m_db.menu().setCategory(std::move(changed));
    // Reads the full list, so a search made before the switch no longer narrows it.
    loadCategory();
}

void CategoryListing::setInactive(const CategoryObject& category, bool inactive)
{
    CategoryObject changed = category;
    changed.inactive = inactive ? 1 : 0;
    m_db.menu().setCategory(std::move(changed));
    loadCategory();
}

void ModifierListing::loadModifier()
{
    m_modifiers = m_db.modifiers().loadModifiers();
}

void ModifierListing::search(const QString& text)
{
    m_modifiers = matching(m_db.modifiers().loadModifiers(), &ModifiersObject::modifiersName, text);
}

std::vector<ModifiersObject> ModifierListing::hiddenModifiers() const
{
    return those(m_modifiers, isHiddenOnline);
}

void ModifierListing::setVisible(const ModifiersObject& modifier, bool visible)
{
    ModifiersObject changed = modifier;
    // The flag is the opposite of the argument: visible stores 0.
    changed.hideOnline = visible ? 0 : 1;
    m_db.modifiers().setModifiers(std::move(changed));
    loadModifier();
}

} // namespace vanu
