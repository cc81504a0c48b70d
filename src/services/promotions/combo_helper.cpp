/*
 * Prices the products picked for a combo and puts them in the cart. loadComboHelper turns the
 * usable picks into lines and hands them to shareComboPrice, which writes the unit prices into
 * tempRate. putComboInCart then appends finished lines, first clearing out the combo that they
 * replace.
 */
#include "services/promotions/combo_helper.h"

#include "base/clock.h"
#include "base/random.h"
#include "data/menu_access.h"
#include "platform/uuid.h"
#include "services/promotions/promotion_matcher.h"
#include "store/pref_keys.h"

#include <algorithm>

namespace vanu {
namespace {

/// Microseconds since the epoch, never the same twice.
QString uniqueStamp()
{
    return QString::number(Clock::uniqueMs() * 1000 + randomBelow(1000));
}

} // namespace

void shareComboPrice(std::vector<OrderModel>& lines, double price,
                     const std::vector<double>& unitExtras)
{
    double whole = price;
    double value = 0;
    double units = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const OrderModel& line = lines[index];
        if (index < unitExtras.size())
            whole += unitExtras[index] * line.count;
        value += line.menu.salePrice * line.count;
        units += line.count;
    }
    for (OrderModel& line : lines) {
        const double own = line.menu.salePrice;
        // With a whole of 80 and lines of 1 at 60 and 2 at 20, value is 100. The unit prices
        // become 48 and 16, and 48 + 2 * 16 is 80 again.
        if (value != 0)
            line.tempRate = own - (value - whole) / 100 * (own / value * 100);
        else
            line.tempRate = units != 0 ? whole / units : 0;
    }
}

std::vector<OrderModel> loadComboHelper(MenuAccess& menu, const ComboPicks& picks,
                                        const ComboObject& combo, double extra)
{
    const QString comboBatch = uniqueStamp();
    std::vector<OrderModel> lines;
    for (const auto& [productId, count] : picks) {
        std::optional<ProductObject> product = menu.getFoodById(productId);
        if (count <= 0 || !product)
            continue;
        lines.push_back({.id = uniqueStamp() + QString::number(randomBelow(100)),
                         .count = static_cast<double>(count),
                         .batch = uuidV1(),
                         .notePrice = 0.0,
                         .rateOfDiscount = 0.0,
                         .menu = *std::move(product),
                         .refund = 0,
                         .createBy = Pref::get(prefs::staffId, "1").toLongLong(),
                         .comboId = QString::number(combo.comboId),
                         .comboBatch = comboBatch});
    }
    // Waits until the lines are complete, as every share depends on their sums. The extra is
    // charged once for the combo, not by the unit.
    shareComboPrice(lines, combo.comboPrice + extra);
    return lines;
}

void putComboInCart(std::vector<OrderModel>& cart, ComboLines combo)
{
    const auto isReplaced = [&](const OrderModel& line) {
        // The first test matters: an empty replacedBatch equals the empty comboBatch of ordinary
        // lines, which would then be removed.
        return combo.replacedBatch && line.comboBatch == combo.replacedBatch;
    };
    for (OrderModel& line : combo.lines) {
        const auto old = std::ranges::find_if(cart, [&](const OrderModel& other) {
            return isReplaced(other) && other.menu.id == line.menu.id;
        });
        if (old != cart.end()) {
            line.modifiers = old->modifiers;
            line.kitchenNote = old->kitchenNote;
            line.notePrice = old->notePrice;
        }
    }
    // Comes after the loop above, which still reads the modifiers and notes of the old lines.
    removeLines(cart, isReplaced);
    std::ranges::move(combo.lines, std::back_inserter(cart));
}

} // namespace vanu
