// The settings pages that are grids of tiles, one per order type.
#pragma once

#include "model/category_object.h"
#include "model/price_tag_object.h"
#include "ui/layout.h"
#include "ui/page.h"

class QGridLayout;

namespace vanu::settings {

/// Lays its tiles out in the settings grid, and again when the window changes.
class TileGridPage : public ui::Page {
protected:
    /// The ratio is the tiles' width over their height in landscape; in portrait it is 0.8.
    TileGridPage(const QString& title, std::vector<ui::Item> barControls = {},
                 QWidget* header = nullptr, double landscapeRatio = 1.0);

    /// Replaces the tiles.
    void setTiles(const std::vector<QWidget*>& tiles);

private:
    void resizeEvent(QResizeEvent* event) override;
    void place();

    QGridLayout* m_grid;
    QWidget* m_holder;
    std::vector<QWidget*> m_tiles;
    double m_landscapeRatio;
    int m_columns = 0;
};

/// The menu categories of each order type.
class CategoryGrouping : public TileGridPage {
public:
    CategoryGrouping();

private:
    [[nodiscard]] Task<> showMultiSelect(QString key);

    std::vector<CategoryObject> m_categories;
};

/// The price tag that a new ticket of each order type starts with.
class DefaultPriceTag : public TileGridPage {
public:
    DefaultPriceTag();

private:
    void showTiles();

    std::vector<PriceTagObject> m_priceTags;
};

/// The ids of a stored category list such as "[4,12]"; none when it is not such a list.
[[nodiscard]] std::vector<qint64> categoryIds(const QString& stored);

} // namespace vanu::settings
