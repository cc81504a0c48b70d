// What the kiosk menu offers: its column of combo groupings and categories, their switches for
// hiding them on the kiosk, and the combos and products of each.
#pragma once

#include "model/category_object.h"
#include "model/combo_category_grouping_object.h"
#include "model/combo_object.h"
#include "model/product_object.h"

namespace vanu {

/// An entry of the menu's column: a combo grouping, or a category.
struct KioskMenuEntry {
    std::optional<ComboCategoryGroupingObject> grouping;
    std::optional<CategoryObject> category;

    [[nodiscard]] QString name() const;
    [[nodiscard]] QString image() const;
    /// "COMBO_CATEGORY" with the grouping's id, or "CATEGORY" with the category's `catId`.
    [[nodiscard]] std::pair<QString, QString> hideKey() const;
};

namespace utils {
[[nodiscard]] bool isKioskEntityHidden(const QString& kind, const QString& id);
void changeKioskEntity(const QString& kind, const QString& id, bool hidden);
} // namespace utils

[[nodiscard]] bool isHiddenOnKiosk(const KioskMenuEntry& entry);

/// The groupings by position, then the categories.
[[nodiscard]] std::vector<KioskMenuEntry>
kioskMenuEntries(std::vector<ComboCategoryGroupingObject> groupings,
                 const std::vector<CategoryObject>& categories);

/// The combos of a grouping, in the order given.
[[nodiscard]] std::vector<ComboObject> combosOf(const std::vector<ComboObject>& combos,
                                                const ComboCategoryGroupingObject& grouping);
/// The products of a category, or of one of its sub-categories, without the hidden ones.
[[nodiscard]] std::vector<const ProductObject*>
productsOf(const std::vector<ProductObject>& products, const CategoryObject& category,
           std::optional<qint64> subId);

} // namespace vanu
