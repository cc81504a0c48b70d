// The home screen's body where the shop has no tables: a large tile for each kind of order.
#pragma once

#include "screens/tables/departments.h"
#include "ui/picture.h"
#include "ui/refresher.h"

namespace vanu {

namespace ui {
class Button;
}

class OrderTypeHome : public ui::Picture {
public:
    OrderTypeHome(const Departments& departments, bool portrait);

private:
    ui::Button* m_orders;
    ui::Refresher m_refresher;
};

} // namespace vanu
