// The kiosk's menu: combo groupings and categories on the left, their combos and products on the
// right, a search with its own keyboard, and the bar that leads to the cart.
#pragma once

#include "base/clock.h"
#include "model/sub_category_object.h"
#include "services/kiosk/kiosk_menu.h"
#include "services/kiosk/kiosk_order.h"
#include "ui/page.h"

#include <variant>

namespace vanu {

class BackNav;
class CategoryColumn;
class DatabaseController;
class KioskGrid;
class SelfkioskController;
struct KioskTile;
namespace ui {
class Button;
class Label;
class TextField;
} // namespace ui

class KioskHome : public ui::Page {
public:
    explicit KioskHome(KioskOrderStart start);

    [[nodiscard]] const std::vector<OrderModel>& lines() const { return m_order->lines; }

protected:
    void opened() override;
    void revealed() override;
    void closed() override;
    void arrange(bool portrait) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// A product points into `m_products` or `m_found`, which are replaced only with it.
    using Shown = std::variant<ComboObject, const ProductObject*>;

    void loadData();
    void reloadItems();
    void showEntries();
    void select(int entry);
    void showContent();
    void showChips();
    void showSummary();
    void setKeyboardShown(bool shown);
    void clearSearch();
    void typed(const QString& key);

    Task<> productTapped(ProductObject product);
    Task<> comboTapped(ComboObject combo);
    void added(std::vector<OrderModel> lines);
    Task<> openCart();
    Task<> cancelOrder();
    Task<> toggleHiding();
    Task<> openSettings();
    Task<> staffSync();

    DatabaseController& m_db;
    SelfkioskController& m_kiosk;
    std::shared_ptr<KioskOrder> m_order;

    std::vector<KioskMenuEntry> m_entries;
    std::vector<ProductObject> m_products;
    /// The products that the search found.
    std::vector<ProductObject> m_found;
    std::vector<ComboObject> m_combos;
    std::vector<SubCategoryObject> m_subCategories;
    std::optional<qint64> m_subCategory;
    int m_selected = -1;
    bool m_editingHidden = false;
    /// Results of a search are shown.
    bool m_searching = false;
    /// The entry numbers of the column's rows, and what the grid shows.
    std::vector<int> m_listed;
    std::vector<Shown> m_shown;

    BackNav* m_backNav;
    CategoryColumn* m_column;
    ui::TextField* m_search;
    ui::Label* m_title;
    QWidget* m_titleBand;
    QWidget* m_chips;
    KioskGrid* m_grid;
    QWidget* m_keyboard;
    ui::Label* m_cartCount;
    ui::Label* m_total;
    ui::Button* m_home;
    Timer m_refresh;
    Timer m_settingsHold;
    QPoint m_pressedAt;
    bool m_pressSlid = false;
};

} // namespace vanu
