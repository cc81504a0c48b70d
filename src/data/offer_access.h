// Combos and promotions. Lists hold live records only, unless they say otherwise.
#pragma once

#include "model/combo_category_grouping_object.h"
#include "model/combo_group_object.h"
#include "model/combo_group_product_object.h"
#include "model/combo_object.h"
#include "model/products_combo_object.h"
#include "model/promotion_rules_object.h"
#include "model/promotions_object.h"

namespace vanu {

class DatabaseController;

struct ComboFilter {
    /// Part of the name, in any case. A blank one matches all.
    QString text;
    std::optional<qint64> categoryId;
    /// Leaves out the combos that are switched off.
    bool isHidden = false;
};

class OfferAccess {
public:
    explicit OfferAccess(DatabaseController& db) : m_db(db) {}

    /// By a line's `comboId` text, also when deleted or excluded.
    [[nodiscard]] std::optional<ComboObject> comboCoreSingle(const std::optional<QString>& comboId);
    [[nodiscard]] std::optional<ComboObject> getComboById(qint64 comboId);
    [[nodiscard]] std::vector<ComboObject>
    getComboCoreFilteredWithCategory(const ComboFilter& filter = {});
    [[nodiscard]] std::vector<ProductsComboObject> getComboForProduct(qint64 productId);

    /// The active headings.
    [[nodiscard]] std::vector<ComboCategoryGroupingObject> getComboCategoryGrouping();
    /// Active or not.
    [[nodiscard]] std::vector<ComboCategoryGroupingObject> allComboCategoryGroupingAll();

    [[nodiscard]] std::vector<ComboGroupObject> getComboGroupByComboId(qint64 comboId);
    /// A group of choices by its id, also when deleted.
    [[nodiscard]] std::optional<ComboGroupObject> getComboCategoryByCategoryId(qint64 groupId);
    /// Without those whose product is deleted. One whose product is not stored stays.
    [[nodiscard]] std::vector<ComboGroupProductObject> groupProductCategoryObjects(qint64 groupId);
    [[nodiscard]] std::vector<ComboGroupProductObject>
    groupProductCategoryObjectsExcludeHidden(qint64 groupId);
    /// A deleted one only when there is no other.
    [[nodiscard]] std::optional<ComboGroupProductObject> getComboGroupProduct(qint64 productId,
                                                                              qint64 groupId);

    /// The active ones among them.
    [[nodiscard]] std::vector<PromotionsObject> promoCore(const std::vector<qint64>& promoIds);
    /// By a line's `promoId` text, also when deleted or switched off.
    [[nodiscard]] std::optional<PromotionsObject>
    promoCoreSingle(const std::optional<QString>& promoId);
    [[nodiscard]] std::vector<PromotionRulesObject> getPromoRules(qint64 promoId);
    /// Every rule line of every promotion, deleted and inactive ones too.
    [[nodiscard]] std::vector<PromotionRulesObject> getPromoForTheProduct();
    /// Grows whenever a promotion or a rule may have changed.
    [[nodiscard]] quint64 promotionsVersion();

private:
    DatabaseController& m_db;
};

} // namespace vanu
