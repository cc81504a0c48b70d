// The tile of a product, combo or modifier in a grid.
#pragma once

#include "model/menu_product.h"
#include "store/pref.h"
#include "ui/list_view.h"
#include "ui/painting.h"

namespace vanu {

namespace prefs {
inline constexpr BoolPref showImages{"SHOW_IMAGES"};
inline constexpr BoolPref showProductShortName{"SHOW_PRODUCT_SHORT_NAME"};
inline constexpr TextPref productNameSize{"PRODUCT_NAME", "16"};
inline constexpr TextPref productColumns{"PRODUCT_COLUMNS", "5"};
} // namespace prefs

struct MenuTile {
    QString name;
    QString price;
    /// A badge at the foot, such as how many are picked.
    QString mark;
    /// An address; the photo is the background once it has loaded.
    QString photo;
    std::optional<QColor> colour;
    int nameSize = 16;
    int nameLines = 3;
    /// Left free below the price, for a control that lies over the tile.
    int controlHeight = 0;
    bool unavailable = false;
};

/// With the name, text size, photo and colour that the shop's preferences ask for.
[[nodiscard]] MenuTile productTile(const ProductObject& product, const QString& price);
[[nodiscard]] MenuTile productTile(const MenuProduct& product, const QString& price);

/// The address when photos are switched on and it can be loaded, else empty.
[[nodiscard]] QString shownPhoto(const std::optional<QString>& address);

/// Where and how a tile's name is painted: broken only between words, each tile of a grid in
/// the same size unless a long word of its own needs a smaller one.
struct TileName {
    QRect area;
    ui::TextStyle style;
    QStringList lines;
};
[[nodiscard]] TileName tileName(const MenuTile& tile, const QRect& cellArea);

[[nodiscard]] QString describeTile(const MenuTile& tile);
void paintTile(QPainter& painter, const MenuTile& tile, const ui::Cell& cell);
/// Room for three lines of the name above the price.
[[nodiscard]] int tileHeight(int nameSize);

/// The look of a grid of tiles. `tileOf` runs only for the items in view.
template <typename T>
[[nodiscard]] ui::ItemLook<T> tileLook(std::function<MenuTile(const T&)> tileOf)
{
    return {[tileOf](const T& item) { return describeTile(tileOf(item)); },
            [tileOf](QPainter& painter, const T& item, const ui::Cell& cell) {
                paintTile(painter, tileOf(item), cell);
            }};
}

/// A size or count of the layout. Junk, or a number outside the bounds, gives the default.
[[nodiscard]] int layoutNumber(TextPref pref, int least, int most);
[[nodiscard]] int textSizeOf(TextPref pref);
/// As many as the shop has set, while tiles stay legible. Where it has not, they stay roomy.
[[nodiscard]] int columnsWithin(int width, TextPref pref);
/// Two fewer in portrait.
[[nodiscard]] int gridColumns(TextPref pref, bool portrait);

} // namespace vanu
