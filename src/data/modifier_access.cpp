/*
 * Puts together the modifier groups for a product and reads single modifiers and their categories.
 * getModifierGroups passes one list through its helpers: groups mapped to the product or its menu
 * category, the kiosk filter, groups made of directly mapped modifiers, and the size's exclusions.
 * The filters take modifiers out but leave the groups standing, so empty groups are removed at the
 * very end. Lists and group building see only live records that are not excluded, while a read of
 * one modifier by id skips both checks.
 */
#include "data/modifier_access.h"

#include "base/number_text.h"
#include "base/sorting.h"
#include "data/live.h"
#include "model/pro_modi_cat_object.h"
#include "model/product_modifier_direct_mapping_object.h"
#include "model/product_modifier_object.h"
#include "model/size_excluded_modifiers_object.h"

#include <algorithm>
#include <map>

namespace vanu {
namespace {

// The common start for modifier lists. The exclusions are read anew at each call, so a change to
// them counts at once.
Query<ModifiersObject> offeredModifiers(DatabaseController& db)
{
    return live<ModifiersObject>(db).noneOf(&ModifiersObject::id,
                                            db.menu().getExclusions(exclusionKeys::MODIFIERS));
}

// A hidden category loses all its modifiers, which leaves an empty group for getModifierGroups to
// remove.
void removeHiddenOnline(std::vector<ModifierGroup>& groups)
{
    for (ModifierGroup& group : groups) {
        std::erase_if(group.modifier, [&](const ModifiersObject& modifier) {
            return group.category.hideOnline != 0 || modifier.hideOnline != 0;
        });
    }
}

} // namespace

std::vector<ModifierGroup> ModifierAccess::getModifierGroups(const ModifierRequest& request)
{
    std::vector<ModifierGroup> groups = mappedGroups(request);
    // The order matters: the direct groups are added after this filter, so `hideOnline` is not
    // applied to them.
    if (request.forKiosk)
        removeHiddenOnline(groups);
    addDirectGroups(groups, request.productId);
    if (request.sizeId)
        removeExcludedBySize(groups, *request.sizeId);
    // Has to stay last, since each step before it can add or leave a group without modifiers.
    std::erase_if(groups, [](const ModifierGroup& group) { return group.modifier.empty(); });
    return groups;
}

std::vector<ModifierGroup> ModifierAccess::mappedGroups(const ModifierRequest& request)
{
    std::vector<ModifierGroup> groups;
    for (const ProModiCatObject& mapping :
         live<ProModiCatObject>(m_db).equal(&ProModiCatObject::productId, request.productId).find())
        addMappedGroup(groups, mapping.modfiercatId, std::nullopt);
    // In these records `productId` is compared with the menu category's id, not the product's.
    // Only these mappings bring a forced count.
    for (const ProductModifierObject& mapping :
         live<ProductModifierObject>(m_db)
             .equal(&ProductModifierObject::productId, request.categoryId)
             .find())
        addMappedGroup(groups, mapping.modifierscategoriesId, mapping.forcedCount);
    return sortedBy(std::move(groups),
                    [](const ModifierGroup& group) { return group.category.position; });
}

void ModifierAccess::addMappedGroup(std::vector<ModifierGroup>& groups, qint64 modicatId,
                                    std::optional<int> forcedCount)
{
    const auto isListed = [&](const ModifierGroup& group) {
        return group.category.modicatId == modicatId;
    };
    const auto category = getModifierCategoriesByCategoryId(modicatId);
    // The first mapping of a category wins, and the product's own are added first. If category 12
    // is mapped to the product and also to its menu category with a forced count of 2, it appears
    // once, without the count.
    if (!category || std::ranges::any_of(groups, isListed))
        return;
    // Positions are text, so the query's order puts "10" before "2". Sorting again by number gives
    // 2, then 10; a position that is no number counts as 0.
    std::vector<ModifiersObject> modifiers =
        sortedBy(getModifiersByCategoryId(modicatId), [](const ModifiersObject& modifier) {
            return parseInt64(modifier.position).value_or(0);
        });
    groups.push_back(
        {.count = forcedCount, .category = *category, .modifier = std::move(modifiers)});
}

void ModifierAccess::addDirectGroups(std::vector<ModifierGroup>& groups, qint64 productId)
{
    using Mapping = ProductModifierDirectMappingObject;
    // Remembers the order in which the categories first appear, which the map would lose by
    // sorting on the id. Mappings to 9, 4 and 9 give the headings 9 and 4, with two modifiers
    // under 9.
    std::vector<qint64> headings;
    std::map<qint64, std::vector<qint64>> modifierIds;
    for (const Mapping& mapping :
         live<Mapping>(m_db).equal(&Mapping::productId, productId).find()) {
        if (!modifierIds.contains(mapping.modCatId))
            headings.push_back(mapping.modCatId);
        modifierIds[mapping.modCatId].push_back(mapping.modfierId);
    }
    for (const qint64 heading : headings) {
        // When the category is deleted or excluded, its directly mapped modifiers are not offered
        // either.
        if (const auto category = getModifierCategoriesByCategoryId(heading)) {
            // There is no check against the groups already listed, so a category that is both
            // mapped and named here gets two groups.
            groups.push_back({.category = *category,
                              .modifier = offeredModifiers(m_db)
                                              .oneOf(&ModifiersObject::id, modifierIds[heading])
                                              .find()});
        }
    }
}

void ModifierAccess::removeExcludedBySize(std::vector<ModifierGroup>& groups, qint64 sizeId)
{
    using Exclusion = SizeExcludedModifiersObject;
    for (const Exclusion& exclusion :
         live<Exclusion>(m_db).equal(&Exclusion::sizeId, sizeId).find()) {
        // Goes through mapped and direct groups alike, so a modifier that stands in two groups
        // disappears from both.
        for (ModifierGroup& group : groups) {
            std::erase_if(group.modifier, [&](const ModifiersObject& modifier) {
                return modifier.id == exclusion.modfierId;
            });
        }
    }
}

std::optional<ModifierCategoryObject>
ModifierAccess::getModifierCategoriesByCategoryId(qint64 modicatId)
{
    // Two different ids are in play: the category is looked up by `modicatId`, but excluded by the
    // record's own `id`.
    return live<ModifierCategoryObject>(m_db)
        .equal(&ModifierCategoryObject::modicatId, modicatId)
        .noneOf(&ModifierCategoryObject::id,
                m_db.menu().getExclusions(exclusionKeys::MODIFIER_CATEGORY))
        .first();
}

std::optional<ModifierCategoryObject> ModifierAccess::getModifierCategory(qint64 modicatId)
{
    return m_db.box<ModifierCategoryObject>().findBy(&ModifierCategoryObject::modicatId, modicatId);
}

std::vector<ModifiersObject> ModifierAccess::getModifiersByCategoryId(qint64 modicatId)
{
    return offeredModifiers(m_db)
        .equal(&ModifiersObject::modifiersCategoryId, modicatId)
        .orderBy(&ModifiersObject::position)
        .find();
}

std::vector<ModifiersObject> ModifierAccess::loadModifiers()
{
    return offeredModifiers(m_db).find();
}

std::optional<ModifiersObject> ModifierAccess::getModifierById(qint64 modifierId)
{
    return m_db.box<ModifiersObject>().get(modifierId);
}

Task<std::optional<ModifiersObject>> ModifierAccess::getModifierObject(qint64 modifierId)
{
    std::optional<ModifiersObject> modifier = getModifierById(modifierId);
    // A stored modifier is returned even when deleted. Without a fetcher the result is simply
    // empty.
    if (modifier || !m_db.recordFetcher())
        co_return modifier;
    // This object is used again after the wait and must outlive the task.
    modifier = co_await m_db.recordFetcher()->singleModifier(modifierId);
    if (modifier)
        m_db.box<ModifiersObject>().put(*modifier);
    co_return modifier;
}

void ModifierAccess::setModifiers(ModifiersObject modifier)
{
    // Clears the flag on the copy, which marks the stored record as waiting to be sent up.
    modifier.is_sync = 0;
    m_db.box<ModifiersObject>().put(modifier);
}

} // namespace vanu
