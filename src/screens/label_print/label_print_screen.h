// The products with their visibility and status switches, and the way to their shelf labels.
#pragma once

#include "screens/shared/routes.h"
#include "services/catalogue/label_print_controller.h"
#include "ui/list_view.h"
#include "ui/page.h"

namespace vanu {

namespace ui {
class Tabs;
}

using ProductList = ui::ListOf<std::shared_ptr<const MenuProduct>>;

class LabelPrintScreen : public ui::PageOf<ProductObject> {
public:
    explicit LabelPrintScreen(const LabelPrintRoute& route);

private:
    void back() override;
    [[nodiscard]] Task<> tapped(std::shared_ptr<const MenuProduct> product, int index);
    [[nodiscard]] Task<> openMenu();
    [[nodiscard]] Task<> refreshFromBackOffice();
    void showList();

    bool m_pickProduct;
    LabelPrintController m_controller;
    ui::Tabs* m_tabs;
    ProductList* m_list;
};

} // namespace vanu
