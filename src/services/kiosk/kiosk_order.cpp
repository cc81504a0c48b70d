/*
 * Makes cart lines from products and combos, changes them, and turns them back into products for
 * editing. plainLine() and comboLines() create the lines; a combo's lines carry a common
 * comboBatch, and a plain line has none. Grouping, counting and removal all go by that mark.
 * changeLine() and replaceCombo() take in the result of an edit. The functions keep no state of
 * their own and work on the vector that the caller passes.
 */
#include "services/kiosk/kiosk_order.h"

#include "base/clock.h"
#include "base/money.h"
#include "base/number_text.h"
#include "base/random.h"
#include "data/database_controller.h"
#include "model/pricing.h"
#include "platform/uuid.h"
#include "services/promotions/combo_helper.h"
#include "store/pref_keys.h"

#include <algorithm>
#include <cmath>

namespace vanu {
namespace {

/// Microseconds since the epoch, never the same twice.
QString microStamp()
{
    // The random part stays below 1000, so it fills only the last three digits: millisecond 5
    // gives 5000 to 5999, and two different milliseconds never meet.
    return QString::number(Clock::uniqueMs() * 1000 + randomBelow(1000));
}

/// Every kiosk line, plain or in a combo, names the same staff member: the one signed in, or the
/// first when nobody is.
qint64 staffOnDuty()
{
    return Pref::get(prefs::staffId, "1").toLongLong();
}

// Sets no tempRate, unlike plainLine(): the price of a combo line depends on the whole combo, and
// comboLines() hands the finished lines to shareComboPrice().
OrderModel comboLine(const ProductObject& product, const std::optional<ComboObject>& combo,
                     const QString& comboBatch, const QString& batch)
{
    const std::optional<SizesObject>& size = product.kioskSize;
    return {.id = microStamp() + QString::number(randomBelow(100)),
            .count = static_cast<double>(product.kioskQuantity),
            .batch = batch,
            .notePrice = 0.0,
            .rateOfDiscount = 0.0,
            .menu = product,
            .sizeId = size ? std::optional(size->id) : std::nullopt,
            .size = size ? std::optional(size->sizeName) : std::nullopt,
            .modifiers = modifiersOf(product),
            .createBy = staffOnDuty(),
            .comboId = combo ? std::optional(QString::number(combo->comboId)) : std::nullopt,
            .comboBatch = comboBatch};
}

/// The modifier counts follow the line's count where every unit had the same.
void followCount(OrderModel& line, double old)
{
    for (ModifierModel& modifier : line.modifiers) {
        // `old` must not be 0, which both callers check. Going from 2 units with 4 of a modifier
        // to 3 units: 4 / 2 is 2 for each unit, so the modifier becomes 6.
        const double perUnit = std::trunc(modifier.quantity / old);
        modifier.quantity = static_cast<int>(std::trunc(line.count * perUnit));
    }
}

} // namespace

double kioskTotal(const std::vector<OrderModel>& lines, int couponPercent)
{
    const double total = getTotal(lines);
    // A total of 20 with a 10 percent coupon gives 20 - 0.2 * 10 = 18. Nothing is rounded here.
    return total - total / 100 * couponPercent;
}

std::vector<ModifierModel> modifiersOf(const ProductObject& product)
{
    std::vector<ModifierModel> modifiers;
    for (const ModifiersObject& modifier : product.kioskModifiers) {
        modifiers.push_back({.id = modifier.id,
                             .quantity = modifier.kioskCount,
                             .categoryId = modifier.modifiersCategoryId,
                             .name = modifier.modifiersName,
                             .price = modifier.price});
    }
    return modifiers;
}

OrderModel plainLine(const ProductObject& product)
{
    const std::optional<SizesObject>& size = product.kioskSize;
    // The new batch is the line's own, and comboBatch stays empty, which makes the line count as a
    // plain one in the cart.
    return {.count = static_cast<double>(product.kioskQuantity),
            .batch = uuidV1(),
            .notePrice = 0.0,
            .rateOfDiscount = 0.0,
            .tempRate = shownPrice(product),
            .menu = product,
            .sizeId = size ? std::optional(size->id) : std::nullopt,
            .size = size ? std::optional(size->sizeName) : std::nullopt,
            .modifiers = modifiersOf(product),
            .createBy = staffOnDuty()};
}

std::vector<OrderModel> comboLines(DatabaseController& db, const KioskCombo& combo)
{
    // Made anew on each call, so the same combo ordered twice forms two cart entries that can be
    // removed separately.
    const QString comboBatch = microStamp();
    const QString batch = uuidV1();
    std::vector<OrderModel> lines;
    std::vector<double> unitExtras;
    for (const ComboGroupCart& group : combo.groups) {
        const auto options = db.offers().groupProductCategoryObjects(group.comboGroupObject.id);
        for (const ProductObject& pick : group.picks) {
            // Skipped before either list grows: unitExtras and lines must stay in step, one extra
            // for each line at the same index.
            if (pick.kioskQuantity <= 0)
                continue;
            const auto option =
                std::ranges::find(options, pick.id, &ComboGroupProductObject::productId);
            // A pick that the group no longer lists costs no extra.
            unitExtras.push_back(option != options.end() ? option->extraPricee : 0);
            lines.push_back(comboLine(pick, combo.combo, comboBatch, batch));
        }
    }
    if (combo.upgraded) {
        // Each of its units costs its sale price on top of the combo.
        unitExtras.push_back(combo.upgraded->salePrice);
        lines.push_back(comboLine(*combo.upgraded, combo.combo, comboBatch, batch));
    }
    shareComboPrice(lines, combo.combo ? combo.combo->comboPrice : 0, unitExtras);
    return lines;
}

double countOutsideCombos(const std::vector<OrderModel>& lines, qint64 productId)
{
    double count = 0;
    for (const OrderModel& line : lines) {
        if (line.menu.id == productId && !line.comboBatch)
            count += line.count;
    }
    return count;
}

std::vector<CartEntry> cartEntries(std::vector<OrderModel>& lines)
{
    setComboCombinedPrices(lines);
    std::vector<CartEntry> entries;
    for (int index = 0; index < std::ssize(lines); ++index) {
        const std::optional<QString>& batch = lines[index].comboBatch;
        // The test of `batch` is needed because two empty optionals compare equal, which would
        // join all plain lines in one entry. For lines P, A, Q, B, with A and B of one combo, the
        // entries hold {0}, {1, 3} and {2}. These indexes hold only until lines are added or
        // removed.
        const auto same = std::ranges::find_if(
            entries, [&](const CartEntry& entry) { return batch && entry.comboBatch == batch; });
        if (same != entries.end())
            same->lines.push_back(index);
        else
            entries.push_back({{index}, batch});
    }
    return entries;
}

void increaseLine(OrderModel& line)
{
    const double old = line.count;
    line.count = old + 1;
    // A line at 0 has no share for each unit to go by, and the division would be by zero.
    if (old > 0)
        followCount(line, old);
}

void decreaseLine(std::vector<OrderModel>& lines, int index)
{
    OrderModel& line = lines.at(index);
    if (line.count > 0) {
        const double old = line.count;
        line.count = old - 1;
        // At 0 the line is about to leave, so its modifiers need no new counts.
        if (line.count != 0)
            followCount(line, old);
    }
    if (line.count <= 0)
        lines.erase(lines.begin() + index);
}

void removeCombo(std::vector<OrderModel>& lines, const QString& comboBatch)
{
    // A plain line has no comboBatch and so never matches. The batch passed in must not be a
    // reference into these lines, since erasing moves them; the copy in a CartEntry will do.
    std::erase_if(lines, [&](const OrderModel& line) { return line.comboBatch == comboBatch; });
}

ProductObject productOfLine(DatabaseController& db, const OrderModel& line)
{
    ProductObject product = line.menu;
    // The stored product still has the quantity and modifiers from when the line was made or last
    // edited, while the cart's plus and minus change only the line. So the line's values replace
    // them.
    product.kioskQuantity = static_cast<int>(line.count);
    product.salePrice = line.tempRate;
    product.kioskModifiers.clear();
    for (const ModifierModel& modifier : line.modifiers) {
        product.kioskModifiers.push_back({.id = modifier.id,
                                          .modifiersCategoryId = modifier.categoryId.value_or(0),
                                          .modifiersName = modifier.name,
                                          .price = modifier.price,
                                          .position = "0",
                                          .hideOnline = 0,
                                          .is_sync = 0,
                                          .preselect = 0,
                                          .kioskCount = modifier.quantity});
    }
    if (line.sizeId) {
        // If the size is no longer stored, the product keeps the one it was saved with.
        if (std::optional<SizesObject> size = db.menu().getSizeBySizeId(*line.sizeId))
            product.kioskSize = *std::move(size);
    }
    return product;
}

void changeLine(std::vector<OrderModel>& lines, int index, const ProductObject& product)
{
    if (product.kioskQuantity == 0) {
        lines.erase(lines.begin() + index);
        return;
    }
    // Changed in place, so the line keeps its position, batch and staff member.
    OrderModel& line = lines.at(index);
    line.menu = product;
    line.count = product.kioskQuantity;
    line.tempRate = shownPrice(product);
    line.modifiers = modifiersOf(product);
    // Both size fields are written even when there is no size, or the former one would remain on
    // the line.
    line.size = product.kioskSize ? std::optional(product.kioskSize->sizeName) : std::nullopt;
    line.sizeId = product.kioskSize ? std::optional(product.kioskSize->id) : std::nullopt;
}

void replaceCombo(std::vector<OrderModel>& lines, const QString& comboBatch,
                  std::vector<OrderModel> rebuilt)
{
    // The old lines go first, so that the rebuilt ones stay even if they carry the same batch.
    removeCombo(lines, comboBatch);
    std::ranges::move(rebuilt, std::back_inserter(lines));
}

std::vector<CouponData> eligibleCoupons(const std::vector<CouponData>& coupons, double total)
{
    std::vector<CouponData> eligible;
    for (const CouponData& coupon : coupons) {
        const int least = coupon.rules.minOrderValue;
        const int most = coupon.rules.maxOrderValue;
        // Both limits are included, and a maximum of 0 means no upper limit. With limits of 20 and
        // 50, totals of 20 and 50 pass and 50.01 does not.
        const bool inRange = (most == 0 || total <= most) && total >= least;
        if ((inRange || least == 0) && coupon.isDelete == 0 && coupon.isKiosk == 1)
            eligible.push_back(coupon);
    }
    return eligible;
}

QString chipAmount(const ModifierModel& modifier)
{
    // Rounding comes first because the product of two doubles can carry a tail: 3 * 1.1 gives
    // 3.3000000000000003, which is to read "3.3".
    return decimalText(roundToCents(modifier.quantity * modifier.price));
}

} // namespace vanu
