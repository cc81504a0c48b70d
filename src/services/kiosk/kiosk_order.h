// The kiosk order: the cart lines that the menu, the product page and the combo builder make, and
// the cart's changes, totals and coupons.
#pragma once

#include "model/combo_object.h"
#include "model/order_model.h"
#include "services/backoffice/coupon.h"
#include "services/kiosk/kiosk_product_choice.h"

namespace vanu {

class DatabaseController;

/// How the landing screen started the order.
struct KioskOrderStart {
    /// `orderTypes::kioskDineIn` or `orderTypes::kioskTakeout`.
    QString orderType;
    std::optional<QString> pagerNo;
    /// Eat-in orders sit on the first table of the first table group.
    std::optional<qint64> tableId;
};

/// The order being built: the menu adds to it, the cart changes it, checkout stores it.
struct KioskOrder {
    KioskOrderStart start;
    std::vector<OrderModel> lines;
};

/// The total of the lines, with the coupon's percentage taken off.
[[nodiscard]] double kioskTotal(const std::vector<OrderModel>& lines, int couponPercent = 0);

/// The product's chosen modifiers, as a line holds them.
[[nodiscard]] std::vector<ModifierModel> modifiersOf(const ProductObject& product);
/// A line of its own for a product from the product page, at its size's price.
[[nodiscard]] OrderModel plainLine(const ProductObject& product);

/// A combo as the builder gave it back: lines that share the combo's price, plus each pick's
/// extra price for each of its units. An upgrade puts the tapped product last, which adds its own
/// sale price for each of its units.
struct KioskCombo {
    /// Nothing when the combo is no longer stored: the lines then share only the extras.
    std::optional<ComboObject> combo;
    std::vector<ComboGroupCart> groups;
    std::optional<ProductObject> upgraded;
};
[[nodiscard]] std::vector<OrderModel> comboLines(DatabaseController& db, const KioskCombo& combo);

/// How many of the product the order holds outside combos.
[[nodiscard]] double countOutsideCombos(const std::vector<OrderModel>& lines, qint64 productId);

/// A tile of the cart: a line alone, or the lines of one combo.
struct CartEntry {
    std::vector<int> lines;
    std::optional<QString> comboBatch;
};
/// In the order of each entry's first line. Sets the combo lines' combined prices.
[[nodiscard]] std::vector<CartEntry> cartEntries(std::vector<OrderModel>& lines);

void increaseLine(OrderModel& line);
/// Removes the line once it reaches 0.
void decreaseLine(std::vector<OrderModel>& lines, int index);
void removeCombo(std::vector<OrderModel>& lines, const QString& comboBatch);

/// The line's product, with the line's quantity, price, size and modifiers, for the product page.
[[nodiscard]] ProductObject productOfLine(DatabaseController& db, const OrderModel& line);
/// What the product page gave back. A quantity of 0 removes the line.
void changeLine(std::vector<OrderModel>& lines, int index, const ProductObject& product);
/// The combo rebuilt in place of the batch's lines, at the end of the order.
void replaceCombo(std::vector<OrderModel>& lines, const QString& comboBatch,
                  std::vector<OrderModel> rebuilt);

/// The kiosk coupons that the total allows, in the order given.
[[nodiscard]] std::vector<CouponData> eligibleCoupons(const std::vector<CouponData>& coupons,
                                                      double total);

/// A modifier's amount as a chip shows it, to the cent and in its plain form: "3.3", "3.0".
[[nodiscard]] QString chipAmount(const ModifierModel& modifier);

} // namespace vanu
