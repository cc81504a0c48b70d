// The menu's categories down the side of the ordering screen, as a list or a grid.
#pragma once

#include "model/category_object.h"
#include "ui/list_view.h"

namespace vanu {

class CategoryList : public ui::ListOf<CategoryObject> {
public:
    CategoryList();

    /// Takes its shape from the preferences.
    void arrange(bool narrow);
};

} // namespace vanu
