// The products of one category or sub-category, or those that a search found, as a grid of tiles.
#pragma once

#include "data/product_index.h"
#include "ui/list_view.h"

namespace vanu {

namespace ui {
class Button;
class SideStrip;
} // namespace ui
class Cart;

/// For a tile, under the cart's price tag. Empty when the product has no price of its own.
[[nodiscard]] QString priceText(const Cart& cart, const ProductObject& product);
[[nodiscard]] QString priceText(const Cart& cart, const MenuProduct& product);

class MenuBrowser : public QWidget {
public:
    /// The tiles show the prices of the cart's price tag.
    MenuBrowser(const Cart& cart, const ui::Handler<ProductObject>& chosen);

    /// Nothing stands for a menu without categories.
    void showCategory(std::optional<qint64> catId);
    /// Reads the category again, and keeps the place that staff had in it.
    void reload();
    void showMatches(const QString& text);
    /// Back to where staff were before the search.
    void endMatches();
    [[nodiscard]] bool showsMatches() const { return m_showsMatches; }
    [[nodiscard]] bool isEmpty() const { return m_grid->count() == 0; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Section {
        QString name;
        /// Nothing for the whole category.
        std::optional<qint64> subId;
        ui::Button* chip = nullptr;
    };

    void loadSections();
    void layOutSections();
    void showSection(std::size_t index, int scroll = 0);
    /// Shows `m_found` in the grid, and keeps the room of the list shown before in it.
    void showFound(const QString& emptyText);
    void fitGrid();

    ui::SideStrip* m_strip;
    ui::ListOf<const MenuProduct*>* m_grid;
    /// Keeps the grid's products alive.
    std::shared_ptr<const void> m_shown;
    /// The next list for the grid; a search of the whole menu fills it without counting each
    /// product, and without making room anew.
    ProductsInPlace m_found;
    std::optional<qint64> m_catId;
    std::optional<qint64> m_subId;
    std::optional<qint64> m_tagId;
    std::vector<Section> m_sections;
    SharedProducts m_sectionProducts;
    int m_sectionScroll = 0;
    bool m_showsMatches = false;
};

} // namespace vanu
