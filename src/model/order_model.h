// The lines of a ticket as screens and printouts work on them. They are never stored themselves.
#pragma once

#include "model/price_tag_object.h"
#include "model/product_object.h"

#include <vector>

namespace vanu {

/// A modifier chosen on a line.
struct ModifierModel {
    qint64 id = 0;
    /// For the whole line, not for each of its units.
    int quantity = 0;
    /// The group it was picked from; unknown once the line has been stored.
    std::optional<qint64> categoryId;
    QString name;
    double price = 0;
    std::optional<QString> ordermodifierId;

    [[nodiscard]] Json toJson() const;
};

struct OrderModel {
    /// The `orderId` of a stored line. A new line has a local id, or none.
    std::optional<QString> id;
    double count = 0;
    int voidItem = 0;
    /// Empty until the line is sent.
    QString batch;
    std::optional<QString> voidReason;
    std::optional<QString> kitchenNote;
    std::optional<double> notePrice;
    /// Percent.
    std::optional<double> rateOfDiscount;
    /// The unit price.
    double tempRate = 0;
    ProductObject menu;
    std::optional<PriceTagObject> tag;
    std::optional<qint64> sizeId;
    std::optional<QString> size;
    std::vector<ModifierModel> modifiers;
    int printKot = 0;
    int paidCount = 0;
    /// Whole units refunded.
    std::optional<int> refund;
    qint64 createBy = 0;
    std::optional<QString> promoId;
    std::optional<QString> comboId;
    /// Shared by the lines of one combo as it was sold.
    std::optional<QString> comboBatch;
    /// See `setComboCombinedPrices`.
    std::optional<double> comboCombinedPrice;
    /// A customer promotion has counted this line, or added it as a reward.
    bool customerPromoUsed = false;

    /// Unit price times count, without discount, note price or modifiers.
    [[nodiscard]] double get() const { return tempRate * count; }
    [[nodiscard]] bool isVoid() const { return voidItem == 1; }
    [[nodiscard]] bool isInCombo() const { return comboId && !comboId->isEmpty(); }

    /// `comboName` is that of the stored combo, if any. CartLineAccess looks it up.
    [[nodiscard]] Json toJson(const std::optional<QString>& comboName) const;
};

/// Some units of a line, chosen to be paid, split off or refunded.
struct LineUnits {
    OrderModel line;
    double units = 0;
};
/// In the order of choosing.
using LineSelection = std::vector<LineUnits>;

} // namespace vanu
