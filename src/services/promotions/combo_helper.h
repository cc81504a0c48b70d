// Turns the products picked for a combo into ordinary cart lines that share its price.
#pragma once

#include "model/combo_object.h"
#include "model/order_model.h"

namespace vanu {

class MenuAccess;

struct ComboPick {
    qint64 productId = 0;
    int count = 0;

    bool operator==(const ComboPick&) const = default;
};
/// One entry for each product, in the order first picked.
using ComboPicks = std::vector<ComboPick>;

/// Sets each line's unit price to its share of `price` plus every line's extra price for each of
/// its units (`unitExtras` in line order; missing ones are 0). The shares go by the lines' sale
/// prices, or equally by units when those add up to 0, and the lines' amounts add up to the whole.
/// Every combo, the staff's and the kiosk's, is priced by this.
void shareComboPrice(std::vector<OrderModel>& lines, double price,
                     const std::vector<double>& unitExtras = {});

/// A line for each pick that has a count and a stored product, all under one new combo batch. They
/// share the price and the extra charge, as `shareComboPrice` does.
[[nodiscard]] std::vector<OrderModel> loadComboHelper(MenuAccess& menu, const ComboPicks& picks,
                                                      const ComboObject& combo, double extra);

/// One combo, ready for the cart.
struct ComboLines {
    std::vector<OrderModel> lines;
    /// The `comboBatch` of the combo in the cart of which this is an edit.
    std::optional<QString> replacedBatch;
};

/// Appends the lines. Those of a replaced batch go with their promotions, and leave their modifiers
/// and notes to the new lines of the same products.
void putComboInCart(std::vector<OrderModel>& cart, ComboLines combo);

} // namespace vanu
