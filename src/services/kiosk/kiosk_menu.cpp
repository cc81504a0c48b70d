/*
 * Builds the kiosk menu's column and the lists behind its entries from records that the caller has
 * loaded. An entry holds either a grouping or a category, and its name, image and hide key follow
 * from whichever is set. The hide switches live in the preferences, and the list functions here do
 * not apply them: a caller asks isHiddenOnKiosk() for an entry.
 */
#include "services/kiosk/kiosk_menu.h"

#include "base/sorting.h"
#include "services/kiosk/kiosk_combo_builder.h"
#include "services/kiosk/selfkiosk_controller.h"
#include "store/pref.h"

#include <algorithm>

namespace vanu {

QString KioskMenuEntry::name() const
{
    return grouping ? grouping->catName : category ? category->catName : QString();
}

QString KioskMenuEntry::image() const
{
    return grouping ? grouping->image : category ? category->image.value_or("") : QString();
}

std::pair<QString, QString> KioskMenuEntry::hideKey() const
{
    // The kind keeps grouping 12 and category 12 apart, as their ids may be equal.
    if (grouping)
        return {"COMBO_CATEGORY", QString::number(grouping->id)};
    return {"CATEGORY", QString::number(category ? category->catId : 0)};
}

bool utils::isKioskEntityHidden(const QString& kind, const QString& id)
{
    // Category 12 is stored under "KIOSK_HIDE_CATEGORY12"; an entry never switched is shown.
    // changeKioskEntity() must build the same key.
    return Pref::getPrefBool("KIOSK_HIDE_" + kind + id, false);
}

void utils::changeKioskEntity(const QString& kind, const QString& id, bool hidden)
{
    Pref::setPrefBool("KIOSK_HIDE_" + kind + id, hidden);
}

bool isHiddenOnKiosk(const KioskMenuEntry& entry)
{
    const auto [kind, id] = entry.hideKey();
    return utils::isKioskEntityHidden(kind, id);
}

std::vector<KioskMenuEntry> kioskMenuEntries(std::vector<ComboCategoryGroupingObject> groupings,
                                             const std::vector<CategoryObject>& categories)
{
    std::vector<KioskMenuEntry> entries;
    for (ComboCategoryGroupingObject& grouping :
         sortedBy(std::move(groupings), &ComboCategoryGroupingObject::position))
        entries.push_back({.grouping = std::move(grouping), .category = {}});
    for (const CategoryObject& category : categories)
        entries.push_back({.grouping = {}, .category = category});
    return entries;
}

std::vector<ComboObject> combosOf(const std::vector<ComboObject>& combos,
                                  const ComboCategoryGroupingObject& grouping)
{
    std::vector<ComboObject> listed;
    std::ranges::copy_if(combos, std::back_inserter(listed), [&](const ComboObject& combo) {
        return combo.combo_cat_id == grouping.id && isComboOnSale(combo);
    });
    return listed;
}

std::vector<const ProductObject*> productsOf(const std::vector<ProductObject>& products,
                                             const CategoryObject& category,
                                             std::optional<qint64> subId)
{
    // The pointers lead into the caller's vector, which must outlive them and not be changed
    // meanwhile. Sold-out products stay in the list.
    std::vector<const ProductObject*> listed;
    for (const ProductObject& product : products) {
        if (product.categoryId == category.catId && !isSet(product.isHidden)
            && (!subId || product.subcategoryId == subId))
            listed.push_back(&product);
    }
    return listed;
}

} // namespace vanu
