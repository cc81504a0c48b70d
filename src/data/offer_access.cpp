/*
 * Reads combos with their headings, groups and choices, and promotions with their rules. The combo
 * and heading lists leave out deleted records and this terminal's exclusions, and the choices of a
 * group are also checked against the product each one names. Some lookups take a record's id, even
 * as text, and still find deleted records, so that older references can be resolved.
 * promotionsVersion lets a caller tell whether promotions or rules have changed since it last read
 * them.
 */
#include "data/offer_access.h"

#include "base/number_text.h"
#include "data/live.h"

namespace vanu {
namespace {

// Absent text, text that is no number and an id that is not stored all give the same empty result.
// Deleted records are found, as there is no filter.
template <typename T>
std::optional<T> byIdText(const Box<T>& box, const std::optional<QString>& text)
{
    const std::optional<qint64> id = text ? parseInt64(*text) : std::nullopt;
    return id ? box.get(*id) : std::nullopt;
}

Query<ComboCategoryGroupingObject> headings(DatabaseController& db)
{
    return live<ComboCategoryGroupingObject>(db).noneOf(
        &ComboCategoryGroupingObject::id, db.menu().getExclusions(exclusionKeys::COMBO_CATEGORY));
}

std::vector<ComboGroupProductObject> choicesWithout(DatabaseController& db, qint64 groupId,
                                                    bool (*isUnwanted)(const ProductObject&))
{
    auto choices =
        live<ComboGroupProductObject>(db).equal(&ComboGroupProductObject::groupId, groupId).find();
    // A choice can be live while its product is deleted, so each product is looked up. A choice
    // whose product is not stored stays, because nothing is known against it.
    std::erase_if(choices, [&](const ComboGroupProductObject& choice) {
        const std::optional<ProductObject> product = db.menu().getFoodById(choice.productId);
        return product && isUnwanted(*product);
    });
    return choices;
}

} // namespace

std::optional<ComboObject> OfferAccess::comboCoreSingle(const std::optional<QString>& comboId)
{
    return byIdText(m_db.box<ComboObject>(), comboId);
}

std::optional<ComboObject> OfferAccess::getComboById(qint64 comboId)
{
    // Matches `comboId` among live combos, whereas comboCoreSingle takes the record's own id and
    // finds deleted ones too.
    return live<ComboObject>(m_db).equal(&ComboObject::comboId, comboId).first();
}

std::vector<ComboObject> OfferAccess::getComboCoreFilteredWithCategory(const ComboFilter& filter)
{
    Query<ComboObject> combos = live<ComboObject>(m_db);
    // Each condition is added to `combos` itself, so those that follow narrow the same query
    // further.
    combos.noneOf(&ComboObject::comboId, m_db.menu().getExclusions(exclusionKeys::COMBOS));
    if (filter.categoryId)
        combos.equal(&ComboObject::combo_cat_id, filter.categoryId);
    // Text of spaces only counts as no search. The trimming is for this test alone; the search
    // gets the text as typed.
    if (!filter.text.trimmed().isEmpty())
        combos.search(filter.text, &ComboObject::comboName);
    // When set, the flag leaves only active combos; when not set, active and inactive ones both
    // come back.
    if (filter.isHidden)
        combos.equal(&ComboObject::isActive, 1);
    return combos.find();
}

std::vector<ProductsComboObject> OfferAccess::getComboForProduct(qint64 productId)
{
    return live<ProductsComboObject>(m_db).equal(&ProductsComboObject::productId, productId).find();
}

std::vector<ComboCategoryGroupingObject> OfferAccess::getComboCategoryGrouping()
{
    return headings(m_db).equal(&ComboCategoryGroupingObject::is_active, 1).find();
}

std::vector<ComboCategoryGroupingObject> OfferAccess::allComboCategoryGroupingAll()
{
    return headings(m_db).find();
}

std::vector<ComboGroupObject> OfferAccess::getComboGroupByComboId(qint64 comboId)
{
    return live<ComboGroupObject>(m_db).equal(&ComboGroupObject::comboId, comboId).find();
}

std::optional<ComboGroupObject> OfferAccess::getComboCategoryByCategoryId(qint64 groupId)
{
    return m_db.box<ComboGroupObject>().get(groupId);
}

std::vector<ComboGroupProductObject> OfferAccess::groupProductCategoryObjects(qint64 groupId)
{
    // The test is needed because getFoodById returns deleted products as well.
    return choicesWithout(m_db, groupId,
                          [](const ProductObject& product) { return product.isDelete == 1; });
}

std::vector<ComboGroupProductObject>
OfferAccess::groupProductCategoryObjectsExcludeHidden(qint64 groupId)
{
    return choicesWithout(m_db, groupId, [](const ProductObject& product) {
        return product.isDelete == 1 || product.isHidden == 1;
    });
}

std::optional<ComboGroupProductObject> OfferAccess::getComboGroupProduct(qint64 productId,
                                                                         qint64 groupId)
{
    // Sorting by the flag puts 0 before 1, so a live row wins and a deleted one is returned only
    // when there is no other.
    return m_db.box<ComboGroupProductObject>()
        .query()
        .equal(&ComboGroupProductObject::groupId, groupId)
        .equal(&ComboGroupProductObject::productId, productId)
        .orderBy(&ComboGroupProductObject::isDelete)
        .first();
}

std::vector<PromotionsObject> OfferAccess::promoCore(const std::vector<qint64>& promoIds)
{
    // Deleted and inactive promotions drop out, so fewer may come back than were asked for.
    return live<PromotionsObject>(m_db)
        .oneOf(&PromotionsObject::id, promoIds)
        .equal(&PromotionsObject::isInactive, 0)
        .find();
}

std::optional<PromotionsObject> OfferAccess::promoCoreSingle(const std::optional<QString>& promoId)
{
    return byIdText(m_db.box<PromotionsObject>(), promoId);
}

std::vector<PromotionRulesObject> OfferAccess::getPromoRules(qint64 promoId)
{
    return live<PromotionRulesObject>(m_db).equal(&PromotionRulesObject::promoId, promoId).find();
}

std::vector<PromotionRulesObject> OfferAccess::getPromoForTheProduct()
{
    // Takes no product and filters nothing: deleted rules come back too, and the matching is left
    // to the caller.
    return m_db.box<PromotionRulesObject>().all();
}

quint64 OfferAccess::promotionsVersion()
{
    // Adding both versions lets a change to a rule show even when no promotion was touched.
    return m_db.box<PromotionsObject>().version() + m_db.box<PromotionRulesObject>().version();
}

} // namespace vanu
