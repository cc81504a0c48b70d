// What the menu holds of a product in memory: what its tiles, searches, the kiosk's lists and the
// labels show. A retail shop has hundreds of thousands, so the rest is read from the store when a
// product is opened.
#pragma once

#include "model/product_object.h"

namespace vanu {

struct MenuProduct {
    qint64 id = 0;
    std::optional<qint64> categoryId;
    std::optional<qint64> subcategoryId;
    qint64 position = 0;
    double salePrice = 0;
    QString name;
    /// The name itself, shared, where the two are equal.
    std::optional<QString> shortName;
    std::optional<QString> code;
    std::optional<QString> color;
    std::optional<QString> photo;
    std::optional<int> askprice;
    int is_inactive = 0;
    int isHidden = 0;

    /// Takes the texts out of `product`.
    [[nodiscard]] static MenuProduct of(ProductObject&& product);

    [[nodiscard]] bool asksPrice() const { return askprice == menuFlagSet; }
};

} // namespace vanu
