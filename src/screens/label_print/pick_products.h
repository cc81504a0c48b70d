// Picks the products that a kitchen printer prints, among those of its categories.
#pragma once

#include "model/category_object.h"
#include "model/sub_category_object.h"
#include "screens/label_print/label_print_screen.h"
#include "services/catalogue/label_print_controller.h"
#include "ui/list_view.h"
#include "ui/page.h"

class QBoxLayout;

namespace vanu {

class PickProducts : public ui::PageOf<std::vector<qint64>> {
public:
    explicit PickProducts(const PickProductsRoute& route);

private:
    /// The back arrow keeps the choice, as the save button does.
    void back() override;
    void showChoice();
    void showProducts();
    [[nodiscard]] QString nameOf(qint64 productId) const;

    std::vector<qint64> m_selected;
    std::vector<qint64> m_categoryIds;
    LabelPrintController m_controller;
    SharedProducts m_products;
    std::vector<CategoryObject> m_categories;
    std::vector<SubCategoryObject> m_subCategories;
    std::optional<qint64> m_category;
    std::optional<qint64> m_subCategory;
    QString m_search;
    QBoxLayout* m_chips = nullptr;
    QBoxLayout* m_filters = nullptr;
    ProductList* m_list = nullptr;
};

} // namespace vanu
