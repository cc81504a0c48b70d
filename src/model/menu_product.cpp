/*
 * Cuts a full product down to what the menu keeps, moving its texts across instead of copying
 * them.
 */
#include "model/menu_product.h"

namespace vanu {

MenuProduct MenuProduct::of(ProductObject&& product)
{
    MenuProduct kept{.id = product.id,
                     .categoryId = product.categoryId,
                     .subcategoryId = product.subcategoryId,
                     .position = product.position,
                     .salePrice = product.salePrice,
                     .name = std::move(product.name),
                     .code = std::move(product.code),
                     .color = std::move(product.color),
                     .photo = std::move(product.photo),
                     .askprice = product.askprice,
                     .is_inactive = product.is_inactive,
                     .isHidden = product.isHidden};
    // Compared with `kept.name`, since `product.name` has already been moved from. If both read
    // "Cola", copying `kept.name` shares its QString data and no second buffer is held.
    if (product.shortName)
        kept.shortName =
            *product.shortName == kept.name ? kept.name : *std::move(product.shortName);
    return kept;
}

} // namespace vanu
