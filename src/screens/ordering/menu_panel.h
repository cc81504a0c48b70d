// The menu side of the ordering screen: the categories, and beside them the products, the selected
// line's options or the combos.
#pragma once

#include "base/task.h"
#include "model/product_object.h"
#include "ui/refresher.h"

#include <QWidget>

namespace vanu {

namespace ui {
class TextField;
}
class Cart;
class CategoryList;
class ComboArea;
class LineOptionsPanel;
class MenuBrowser;
class OrderSession;

class MenuPanel : public QWidget {
    Q_OBJECT

public:
    MenuPanel(OrderSession& session, ui::TextField& search);

    void arrange(bool narrow);
    /// Reads the menu again, and stays in its category where that is still offered.
    void reload();

    /// Both are for the selected line.
    void showOptions();
    void editCombo();
    void toggleCombos();

    /// False, after saying why, while the options hold a choice that must be made first.
    [[nodiscard]] bool mayLeaveOptions();
    /// Goes back to the category's products. False when they are showing already.
    bool stepBack();
    /// Takes a key for the search field, which does not have the focus. False for other keys.
    bool type(const QKeyEvent& event);

signals:
    void comboModeChanged(bool on);

private:
    enum class Area { Products, Options, Combos };

    void showArea(Area area);
    [[nodiscard]] int currentIndex() const;
    void showCategory(int index);
    void markCategory();
    void followCart();
    [[nodiscard]] ComboArea& combos();

    void search(const QString& text);
    void showMatches();
    void endSearch();
    [[nodiscard]] Task<> submitSearch();
    [[nodiscard]] Task<> add(ProductObject product, double labelPrice = 0);

    OrderSession& m_session;
    Cart& m_cart;
    ui::TextField& m_search;
    CategoryList* m_categories;
    MenuBrowser* m_browser;
    LineOptionsPanel* m_options;
    ComboArea* m_combos = nullptr;
    QWidget* m_areas;

    Area m_area = Area::Products;
    std::optional<QString> m_orderType;
    std::optional<qint64> m_catId;
    ui::Refresher m_refresher;
};

} // namespace vanu
