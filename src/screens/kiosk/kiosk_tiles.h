// The tiles of the kiosk's grids: products, combos, the entries of the category column and the
// suggested products. Each is a value that a list paints.
#pragma once

#include "model/category_object.h"
#include "model/combo_object.h"
#include "model/order_model.h"
#include "ui/list_view.h"

namespace vanu {

class DatabaseController;

struct KioskTile {
    QString name;
    /// "$9.50", or empty where prices are not shown.
    QString price;
    /// "+ $0.50" for a combo choice's extra price.
    QString extra;
    QString photo;
    /// A badge at the picture's foot; none at 0.
    int count = 0;
    QString banner;
    QStringList tags;
    /// Why it is not to be had, as "Sold Out": dimmed, and taps are ignored.
    QString unavailable;
    bool combo = false;
    bool selected = false;
    /// The shop's kiosk text colour, for the texts that have no colour of their own.
    std::optional<QColor> ink;
};

/// What every product tile of a grid shares, read once for the whole grid.
struct KioskTileLook {
    bool prices = true;
    std::optional<QColor> ink;

    [[nodiscard]] static KioskTileLook current();
};

/// `KioskProductButton`: with the cart's count, and the extra price of a combo choice.
[[nodiscard]] KioskTile productButton(DatabaseController& db, const ProductObject& product,
                                      int count, bool showPrice, double extraPrice = 0);
[[nodiscard]] KioskTile productButton(DatabaseController& db, const ProductObject& product,
                                      int count, bool showPrice, const KioskTileLook& look,
                                      double extraPrice = 0);
/// `ComboCoreButton`.
[[nodiscard]] KioskTile comboCoreButton(const ComboObject& combo);
/// `KioskSuggestedButton`.
[[nodiscard]] KioskTile suggestedButton(DatabaseController& db, const OrderModel& line,
                                        bool selected);
/// The banner as shown: first letter raised, the rest lowered. Empty for none or "null".
[[nodiscard]] QString bannerText(const std::optional<QString>& banner);

/// A grid whose tiles keep their shape, `ratio` as wide as high, as it is resized.
class KioskGrid : public ui::ListOf<KioskTile> {
public:
    KioskGrid(const QString& name, int columns, double ratio = 0.8, const QString& emptyText = {});
    void setColumnsFor(bool portrait, int portraitColumns, int landscapeColumns);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    double m_ratio;
};

/// `KioskCategoryButton`: a grouping or category of the menu's column.
struct CategoryTile {
    QString name;
    QString image;
    bool selected = false;
    /// In the staff's hide-editing mode.
    bool editing = false;
    bool hidden = false;
};

class CategoryColumn : public ui::ListOf<CategoryTile> {
public:
    CategoryColumn();
};

/// A product's or combo's photo, or a plate where there is none.
class KioskPhoto : public QWidget {
public:
    KioskPhoto(const std::optional<QString>& url, ui::Icon standIn);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_url;
    ui::Icon m_standIn;
};

/// The height of a category tile: "KIOSK_CATEGORY_HEIGHT", never below a customer's target.
[[nodiscard]] int categoryTileHeight();
/// Whether a tap at that place of a category tile, in the staff's mode, is on its hide toggle.
[[nodiscard]] bool isOnCategoryToggle(QPoint inTile);

} // namespace vanu
