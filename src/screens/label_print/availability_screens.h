// The pages on which staff switch categories and modifiers on and off at the terminal.
#pragma once

#include "services/catalogue/availability_lists.h"
#include "ui/list_view.h"
#include "ui/page.h"

namespace vanu {

namespace ui {
class Tabs;
}

class CategoryListingScreen : public ui::Page {
public:
    CategoryListingScreen();

private:
    void showList();
    void tapped(const CategoryObject& category, int index);

    CategoryListing m_listing;
    ui::Tabs* m_tabs;
    ui::ListOf<CategoryObject>* m_list;
};

class ModifierListingScreen : public ui::Page {
public:
    ModifierListingScreen();

private:
    void showList();
    void tapped(const ModifiersObject& modifier, int index);

    ModifierListing m_listing;
    ui::Tabs* m_tabs;
    ui::ListOf<ModifiersObject>* m_list;
};

} // namespace vanu
