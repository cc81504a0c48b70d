/*
 * Answers reads of categories, sub-categories, products, sizes and price tags, and stores the
 * changes made to categories and products. Category and product lists pass two filters, the
 * deletion flag and this terminal's exclusions, while a read by id takes the stored record as it
 * is. Product lists come from an index in memory and tags from a map in memory. Both are built on
 * first use and again once the version of the stored records differs from the one remembered, so a
 * list call may have to load everything first. The kiosk's lists narrow the category list further,
 * by hours and by a hide flag.
 */
#include "data/menu_access.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/number_text.h"
#include "base/sorting.h"
#include "data/live.h"
#include "model/category_availability.h"
#include "model/data_exlusion_object.h"
#include "model/order_type.h"
#include "platform/free_memory.h"
#include "store/pref_keys.h"

#include <QSet>

namespace vanu {
namespace {

// Stands in for a missing position, so such a category sorts behind those placed below 999; one
// placed at 1000 would still follow it.
constexpr qint64 lastPosition = 999;

// An order type without a row here has no list of its own, and filteredCategory then answers with
// an empty list, which means all categories.
constexpr std::pair<const char*, TextPref> categoryListPrefs[] = {
    {orderTypes::dining, prefs::dineInCategories},
    {orderTypes::takeout, prefs::takeoutCategories},
    {orderTypes::bar, prefs::barCategories},
    {orderTypes::delivery, prefs::deliveryCategories},
};

/// Empty unless the text is a JSON list of whole numbers only.
std::vector<qint64> idsIn(const QString& text)
{
    const std::optional<Json> list = parseJson(text);
    if (!list || !list->is_array())
        return {};
    std::vector<qint64> ids;
    for (const Json& entry : *list) {
        // One bad entry voids the whole list: [3, "4"] gives an empty list and not 3 alone. As
        // filteredCategory passes that on, the order type is then offered all categories.
        if (!entry.is_number_integer())
            return {};
        ids.push_back(entry.get<qint64>());
    }
    return ids;
}

// The caller chooses where a category without a position lands: getAllCategory puts it near the
// end with 999, getAllCategoryForPrint at the front with 0.
std::vector<CategoryObject> byPosition(std::vector<CategoryObject> categories, qint64 whenAbsent)
{
    return sortedBy(std::move(categories), [&](const CategoryObject& category) {
        return category.position.value_or(whenAbsent);
    });
}

// Groups by the category's id, not by its place on the menu.
SharedProducts byCategory(SharedProducts products)
{
    return sortedBy(std::move(products), &MenuProduct::categoryId);
}

/// The categories that have hours today, none of which cover the moment.
QSet<qint64> closedCategories(DatabaseController& db, const QDateTime& now)
{
    // Two sets are needed because a category may have several rows for one day. With hours 8 to 11
    // and 17 to 22, at 18:00 it is in both sets, and the subtraction leaves it out of the closed
    // ones. A category with no active row today is in neither and counts as open.
    QSet<qint64> limited;
    QSet<qint64> open;
    // Qt counts the days from 1 for Monday to 7 for Sunday, so the stored day must be numbered the
    // same way.
    for (const CategoryAvailability& hours :
         live<CategoryAvailability>(db)
             .equal(&CategoryAvailability::day, now.date().dayOfWeek())
             .equal(&CategoryAvailability::isActive, 1)
             .find()) {
        limited << hours.catId;
        if (hours.covers(now.time()))
            open << hours.catId;
    }
    return limited - open;
}

} // namespace

// What an id refers to depends on the kind: callers here compare it with `catId` for categories,
// `subId` for sub-categories and `id` for products.
std::vector<qint64> MenuAccess::getExclusions(exclusionKeys kind)
{
    std::vector<qint64> ids;
    for (const DataExlusionObject& exclusion :
         live<DataExlusionObject>(m_db).equal(&DataExlusionObject::type, nameOf(kind)).find())
        ids.push_back(exclusion.excludedId);
    return ids;
}

std::vector<CategoryObject> MenuAccess::getAllCategory()
{
    const std::vector<qint64> excluded = getExclusions(exclusionKeys::CATEGORY);
    return byPosition(live<CategoryObject>(m_db).noneOf(&CategoryObject::catId, excluded).find(),
                      lastPosition);
}

std::vector<CategoryObject> MenuAccess::getKioskCategories()
{
    // The time is read once, so that all categories are judged at the same moment.
    const QSet<qint64> closed = closedCategories(m_db, Clock::now());
    std::vector<CategoryObject> categories = getAllCategory();
    // A category outside its hours goes whatever its hide flag says, and only that case is logged.
    // Erasing keeps the order by position.
    std::erase_if(categories, [&](const CategoryObject& category) {
        if (!closed.contains(category.catId))
            return category.hideFromMenu != 0;
        qCDebug(logStore) << "Category availability" << category.catName;
        return true;
    });
    return categories;
}

std::vector<CategoryObject> MenuAccess::getAllCategoryForPrint()
{
    return byPosition(m_db.box<CategoryObject>().all(), 0);
}

std::optional<TextPref> MenuAccess::categoryListPref(const QString& orderType)
{
    for (const auto& [type, pref] : categoryListPrefs) {
        if (orderType == type)
            return pref;
    }
    return std::nullopt;
}

std::vector<qint64> MenuAccess::filteredCategory(const QString& orderType)
{
    const std::optional<TextPref> pref = categoryListPref(orderType);
    return pref ? idsIn(Pref::get(*pref)) : std::vector<qint64>();
}

std::vector<qint64> MenuAccess::getUberAndHubsterCategory()
{
    std::vector<qint64> ids;
    for (const CategoryObject& category : m_db.box<CategoryObject>().all()) {
        // The match looks at the end of the name and minds the case, so renaming a category can
        // take it off this list. Deleted and excluded categories are looked at too.
        if (category.catName.endsWith("UBER"))
            ids.push_back(category.catId);
    }
    return ids;
}

std::optional<CategoryObject> MenuAccess::getCategoryByCategoryId(qint64 catId)
{
    return m_db.box<CategoryObject>().findBy(&CategoryObject::catId, catId);
}

void MenuAccess::setCategory(CategoryObject category)
{
    // Marks the record as not yet sent up. The parameter is a copy, so the caller's own object
    // keeps its old flag.
    category.is_sync = 0;
    m_db.box<CategoryObject>().put(category);
}

std::vector<SubCategoryObject> MenuAccess::getSubCategory(std::optional<qint64> catId)
{
    if (!catId)
        return {};
    return live<SubCategoryObject>(m_db)
        .equal(&SubCategoryObject::categoryId, catId)
        .noneOf(&SubCategoryObject::subId, getExclusions(exclusionKeys::SUB_CATEGORY))
        .orderBy(&SubCategoryObject::position)
        .find();
}

std::optional<SubCategoryObject> MenuAccess::getSubCategoryById(qint64 subId)
{
    return m_db.box<SubCategoryObject>().findBy(&SubCategoryObject::subId, subId);
}

std::optional<ProductObject> MenuAccess::getFoodById(qint64 productId)
{
    return m_db.box<ProductObject>().get(productId);
}

Task<std::optional<ProductObject>> MenuAccess::getOrFetchProduct(qint64 productId)
{
    std::optional<ProductObject> product = getFoodById(productId);
    // A stored product ends the search even when it is deleted. Without a fetcher the answer stays
    // empty, and no request is made.
    if (product || !m_db.recordFetcher())
        co_return product;
    // The coroutine uses this object again after the wait, so the object must outlive the task.
    product = co_await m_db.recordFetcher()->singleProduct(productId);
    // Stored as it came, without clearing `is_sync` as setProduct does, because this is no change
    // made on the terminal.
    if (product)
        m_db.box<ProductObject>().put(*product);
    co_return product;
}

std::optional<ProductObject> MenuAccess::findProductByCode(const QString& code)
{
    // A code can belong to both a deleted and a live product. Asking for the live one first
    // settles which is returned; one unfiltered lookup could give either.
    if (auto product = live<ProductObject>(m_db).equal(&ProductObject::code, code).first())
        return product;
    return m_db.box<ProductObject>().findBy(&ProductObject::code, code);
}

void MenuAccess::setProduct(ProductObject product)
{
    product.is_sync = 0;
    m_db.box<ProductObject>().put(product);
}

const std::vector<ProductTagObject>& MenuAccess::getTags(qint64 productId)
{
    const quint64 version = m_db.box<ProductTagObject>().version();
    if (m_taggedVersion != version) {
        // This ends the life of the lists that earlier calls returned by reference, so a caller
        // must not keep one across a change of the tags.
        m_tags.clear();
        // The tag names its product by text, which must be the id as the product has it.
        for (ProductTagObject& tag : live<ProductTagObject>(m_db).find()) {
            const std::optional<qint64> id = parseInt64(tag.productId);
            // Comparing the text with the number printed back admits one spelling per id: "7" is
            // kept, while "007" differs from "7" and is skipped.
            if (id && QString::number(*id) == tag.productId)
                m_tags[*id].push_back(std::move(tag));
        }
        m_taggedVersion = version;
    }
    // A reference needs something that outlives the call, so products without tags share this one
    // empty list, and looking them up adds nothing to the map.
    static const std::vector<ProductTagObject> none;
    const auto found = m_tags.find(productId);
    return found == m_tags.end() ? none : found->second;
}

const ProductIndex& MenuAccess::productIndex()
{
    // The index depends on both kinds of record, so either must be able to make it stale. With
    // versions 5 and 2 the sum is 7; one more exclusion that counts its version up to 3 makes it
    // 8, and the index is rebuilt.
    const quint64 version =
        m_db.box<ProductObject>().version() + m_db.box<DataExlusionObject>().version();
    if (m_indexedVersion != version) {
        // The old index is dropped before the new one is filled, so that the two full copies are
        // not held at the same time.
        m_index = ProductIndex();
        returnFreedMemory();
        const std::vector<qint64> excluded = getExclusions(exclusionKeys::PRODUCT);
        const Query<ProductObject> products =
            live<ProductObject>(m_db).noneOf(&ProductObject::id, excluded);
        ProductIndex index;
        index.reserve(static_cast<std::size_t>(products.count()));
        products.forEach([&](ProductObject& product) { index.add(std::move(product)); });
        index.finish();
        m_index = std::move(index);
        // Set only once the new index is in place: if the loading is broken off by an exception,
        // the next call starts it again.
        m_indexedVersion = version;
        returnFreedMemory();
    }
    return m_index;
}

void MenuAccess::preloadProducts()
{
    // Only the side effect matters: the index is filled, and a later list call finds the version
    // unchanged.
    m_preloading.startOnce(500ms, [this] { std::ignore = productIndex(); });
}

SharedProducts MenuAccess::getFoodMenuOfCategoryOrSubcategory(qint64 catId,
                                                              std::optional<qint64> subId)
{
    const ProductIndex& index = productIndex();
    // With a sub-category given, `catId` is not looked at, not even to check that the two belong
    // together.
    return sortedBy(subId ? index.inSubcategory(*subId) : index.inCategory(catId),
                    &MenuProduct::position);
}

SharedProducts MenuAccess::loadAllProducts()
{
    return productIndex().all();
}

SharedProducts MenuAccess::getAllProductsSortedByCategory()
{
    return byCategory(loadAllProducts());
}

std::vector<ProductObject> MenuAccess::wholeProducts(const SharedProducts& products)
{
    std::vector<qint64> ids;
    ids.reserve(products.size());
    for (const auto& product : products)
        ids.push_back(product->id);
    // The query need not return records in the order of the ids, so they are gathered by id first
    // and then picked in the caller's order.
    std::unordered_map<qint64, ProductObject> byId;
    m_db.box<ProductObject>()
        .query()
        .oneOf(&ProductObject::id, ids)
        .forEach([&](ProductObject& product) { byId.emplace(product.id, std::move(product)); });
    std::vector<ProductObject> whole;
    whole.reserve(ids.size());
    for (const qint64 id : ids) {
        // A product that is no longer stored is left out, so the result can be shorter than the
        // input and must not be matched to it by index.
        if (const auto found = byId.find(id); found != byId.end())
            whole.push_back(std::move(found->second));
    }
    return whole;
}

SharedProducts MenuAccess::filterProducts(const QString& text)
{
    return productIndex().containing(text);
}

void MenuAccess::filterProducts(const QString& text, ProductsInPlace& found)
{
    productIndex().containing(text, found);
}

SharedProducts MenuAccess::productSearch(const QString& text)
{
    // Starting from the kiosk's categories means that a product cannot be found by search while
    // its category is hidden or closed.
    QSet<qint64> offered;
    for (const CategoryObject& category : getKioskCategories())
        offered << category.catId;
    SharedProducts products = productIndex().containingInName(text);
    // A product without a category is dropped as well, and that test must come before the category
    // id is read.
    std::erase_if(products, [&](const auto& product) {
        return product->isHidden != 0 || !product->categoryId
               || !offered.contains(*product->categoryId);
    });
    return byCategory(std::move(products));
}

std::vector<SizesObject> MenuAccess::getSizeByProduct(qint64 productId)
{
    // The flag is called `is_delete` here, so live(), which asks for `isDelete`, cannot be used.
    std::vector<SizesObject> sizes = m_db.box<SizesObject>()
                                         .query()
                                         .equal(&SizesObject::productId, productId)
                                         .equal(&SizesObject::is_delete, 0)
                                         .find();
    const QStringList hidden = Pref::get(prefs::sizesToHide).split(',');
    // Only the size's name is lowered, so the setting must hold lower-case names with no spaces
    // around the commas: "small,large" hides "Large", but "small, large" does not.
    std::erase_if(
        sizes, [&](const SizesObject& size) { return hidden.contains(size.sizeName.toLower()); });
    return sizes;
}

std::optional<SizesObject> MenuAccess::getSizeBySizeId(qint64 sizeId)
{
    return m_db.box<SizesObject>().get(sizeId);
}

std::optional<PriceTagObject> MenuAccess::priceTag(std::optional<qint64> tagId)
{
    // A deleted price tag is still found here, so a record that refers to one can be resolved;
    // getPriceTags leaves it out.
    return tagId ? m_db.box<PriceTagObject>().get(*tagId) : std::nullopt;
}

std::vector<PriceTagObject> MenuAccess::getPriceTags()
{
    return live<PriceTagObject>(m_db).find();
}

std::vector<ProductPriceTagObject> MenuAccess::getProductPriceTagByTagId(qint64 tagId)
{
    return m_db.box<ProductPriceTagObject>()
        .query()
        .equal(&ProductPriceTagObject::pricetagsId, tagId)
        .find();
}

std::optional<ProductPriceTagObject>
MenuAccess::getProductPriceTagByTagIdAndProductId(qint64 tagId, qint64 productId)
{
    return m_db.box<ProductPriceTagObject>()
        .query()
        .equal(&ProductPriceTagObject::pricetagsId, tagId)
        .equal(&ProductPriceTagObject::productId, productId)
        .first();
}

} // namespace vanu
