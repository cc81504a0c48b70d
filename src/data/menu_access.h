// Categories and products, with their sizes and price tags. Lists leave out what is deleted or
// excluded for this terminal; a read by id finds it all the same.
#pragma once

#include "base/clock.h"
#include "base/task.h"
#include "config/config.h"
#include "data/product_index.h"
#include "model/category_object.h"
#include "model/price_tag_object.h"
#include "model/product_price_tag_object.h"
#include "model/product_tag_object.h"
#include "model/sub_category_object.h"
#include "store/pref.h"

#include <map>
#include <unordered_map>

namespace vanu {

class DatabaseController;

class MenuAccess {
public:
    explicit MenuAccess(DatabaseController& db) : m_db(db) {}

    [[nodiscard]] std::vector<qint64> getExclusions(exclusionKeys kind);

    /// By position.
    [[nodiscard]] std::vector<CategoryObject> getAllCategory();
    /// Without those that are hidden from the kiosk or outside their hours now.
    [[nodiscard]] std::vector<CategoryObject> getKioskCategories();
    /// By position, deleted and excluded ones too.
    [[nodiscard]] std::vector<CategoryObject> getAllCategoryForPrint();
    /// The preference that lists an order type's categories, where the type has one.
    [[nodiscard]] static std::optional<TextPref> categoryListPref(const QString& orderType);
    /// The `catId`s offered for an order type. Empty means all.
    [[nodiscard]] static std::vector<qint64> filteredCategory(const QString& orderType);
    /// The `catId`s of the delivery platforms, whose lines print on every kitchen printer.
    [[nodiscard]] std::vector<qint64> getUberAndHubsterCategory();
    [[nodiscard]] std::optional<CategoryObject> getCategoryByCategoryId(qint64 catId);
    /// Stores a change made on the terminal, to be sent up.
    void setCategory(CategoryObject category);

    [[nodiscard]] std::vector<SubCategoryObject> getSubCategory(std::optional<qint64> catId);
    [[nodiscard]] std::optional<SubCategoryObject> getSubCategoryById(qint64 subId);

    [[nodiscard]] std::optional<ProductObject> getFoodById(qint64 productId);
    /// Asks the back office for a product that is not stored, and stores it.
    [[nodiscard]] Task<std::optional<ProductObject>> getOrFetchProduct(qint64 productId);
    /// A deleted product only when no live one has that code.
    [[nodiscard]] std::optional<ProductObject> findProductByCode(const QString& code);
    /// Stores a change made on the terminal, to be sent up.
    void setProduct(ProductObject product);
    /// Read from a copy of all tags, kept while the stored ones are unchanged: a menu shows
    /// hundreds of products at once.
    /// Valid until the tags are stored again.
    [[nodiscard]] const std::vector<ProductTagObject>& getTags(qint64 productId);

    // The lists below are answered from memory. The first call after the products changed loads
    // them all.

    /// Does that loading shortly, so that no tap has to wait for it.
    void preloadProducts();
    /// By position. A sub-category, when given, decides alone.
    [[nodiscard]] SharedProducts
    getFoodMenuOfCategoryOrSubcategory(qint64 catId, std::optional<qint64> subId = {});
    [[nodiscard]] SharedProducts loadAllProducts();
    [[nodiscard]] SharedProducts getAllProductsSortedByCategory();
    /// The name, short name or code holds the text, in any case.
    [[nodiscard]] SharedProducts filterProducts(const QString& text);
    void filterProducts(const QString& text, ProductsInPlace& found);
    /// The kiosk's search: by name, among what it offers now, sorted by category.
    [[nodiscard]] SharedProducts productSearch(const QString& text);
    /// The stored records of these products, in their order, for a screen that opens them all.
    [[nodiscard]] std::vector<ProductObject> wholeProducts(const SharedProducts& products);

    /// Without the sizes that the settings hide.
    [[nodiscard]] std::vector<SizesObject> getSizeByProduct(qint64 productId);
    [[nodiscard]] std::optional<SizesObject> getSizeBySizeId(qint64 sizeId);

    [[nodiscard]] std::optional<PriceTagObject> priceTag(std::optional<qint64> tagId);
    [[nodiscard]] std::vector<PriceTagObject> getPriceTags();
    [[nodiscard]] std::vector<ProductPriceTagObject> getProductPriceTagByTagId(qint64 tagId);
    [[nodiscard]] std::optional<ProductPriceTagObject>
    getProductPriceTagByTagIdAndProductId(qint64 tagId, qint64 productId);

private:
    [[nodiscard]] const ProductIndex& productIndex();

    DatabaseController& m_db;
    ProductIndex m_index;
    std::optional<quint64> m_indexedVersion;
    std::unordered_map<qint64, std::vector<ProductTagObject>> m_tags;
    std::optional<quint64> m_taggedVersion;
    Timer m_preloading;
};

} // namespace vanu
