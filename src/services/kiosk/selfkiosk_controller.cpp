/*
 * Builds the kiosk's lists from the stored menu and offers, and keeps the suggested products as a
 * comma-joined list of ids in one setting. Switched-off products stay in the menu and search lists
 * but are never suggested, which is the difference between `isListed` and `isOnSale`. Suggestions
 * are looked up by id when they are needed, so they follow later changes to the product.
 */
#include "services/kiosk/selfkiosk_controller.h"

#include "base/number_text.h"
#include "data/database_controller.h"
#include "platform/uuid.h"
#include "services/kiosk/kiosk_combo_builder.h"
#include "services/kiosk/kiosk_prefs.h"
#include "store/pref_keys.h"

#include <QSet>

#include <algorithm>

namespace vanu {
namespace {

QStringList storedEntries()
{
    // Splitting an empty text gives one empty entry, not an empty list. The first product added to
    // an empty setting, say 12, is therefore stored as ",12", and readers have to skip the empty
    // piece.
    return Pref::get(prefs::kioskSelectedProducts).split(',');
}

void store(const QStringList& entries)
{
    Pref::set(prefs::kioskSelectedProducts, entries.join(','));
}

/// On the menu, though a switched-off one is shown as not to be had.
bool isListed(const ProductObject& product)
{
    // A missing deletion mark counts as not deleted.
    return product.isDelete.value_or(0) != 1 && !isSet(product.isHidden);
}

bool isOnSale(const ProductObject& product)
{
    return isListed(product) && !isSet(product.is_inactive);
}

} // namespace

std::vector<CategoryObject> SelfkioskController::getCategory()
{
    std::vector<CategoryObject> categories = m_db.menu().getKioskCategories();
    std::erase_if(categories, [](const CategoryObject& category) {
        return isSet(category.inactive) || isSet(category.hideFromMenu.value_or(0));
    });
    return categories;
}

std::vector<ProductObject> SelfkioskController::getProducts()
{
    SharedProducts listed = m_db.menu().getAllProductsSortedByCategory();
    // Hidden products are dropped before the list is passed on, and `isListed` then also removes
    // the deleted ones.
    std::erase_if(listed, [](const auto& product) { return isSet(product->isHidden); });
    std::vector<ProductObject> products;
    for (const ProductObject& product : m_db.menu().wholeProducts(listed)) {
        if (isListed(product))
            products.push_back(product.withoutQuantityQuestions());
    }
    return products;
}

std::vector<ProductObject> SelfkioskController::searchProducts(const QString& text)
{
    // The search goes by the categories `getCategory` returns at this moment, so a product outside
    // them, or without a category, is not found.
    QSet<qint64> offered;
    for (const CategoryObject& category : getCategory())
        offered << category.catId;
    std::vector<ProductObject> products;
    for (const ProductObject& product :
         m_db.menu().wholeProducts(m_db.menu().productSearch(text))) {
        // A switched-off product is found, and shown as not to be had.
        if (isListed(product) && product.categoryId && offered.contains(*product.categoryId))
            products.push_back(product.withoutQuantityQuestions());
    }
    return products;
}

std::vector<ComboObject> SelfkioskController::searchCombos(const QString& text)
{
    QSet<qint64> switchedOff;
    for (const ComboCategoryGroupingObject& grouping :
         m_db.offers().allComboCategoryGroupingAll()) {
        if (grouping.is_active != 1 || grouping.isDelete != 0)
            switchedOff << grouping.id;
    }
    std::vector<ComboObject> combos =
        m_db.offers().getComboCoreFilteredWithCategory({.text = text, .isHidden = true});
    // A combo without a category is kept, and so is one whose category is not in the switched-off
    // set.
    std::erase_if(combos, [&](const ComboObject& combo) {
        return !isComboOnSale(combo)
               || (combo.combo_cat_id && switchedOff.contains(*combo.combo_cat_id));
    });
    return combos;
}

bool SelfkioskController::isProductOnSale(qint64 productId)
{
    // Looks the product up afresh, and an id that finds nothing is not on sale.
    const std::optional<ProductObject> product = m_db.menu().getFoodById(productId);
    return product && isOnSale(*product);
}

bool isComboOnSale(const ComboObject& combo)
{
    return combo.isActive == 1 && combo.isDelete == 0;
}

std::vector<ProductObject> SelfkioskController::getAllSuggestedProducts()
{
    std::vector<ProductObject> products;
    for (const QString& entry : storedEntries()) {
        // Empty pieces and text that is no number are skipped here but stay in the setting.
        const std::optional<qint64> id = entry.isEmpty() ? std::nullopt : parseInt64(entry);
        if (!id)
            continue;
        if (std::optional<ProductObject> product = m_db.menu().getFoodById(*id))
            products.push_back(product->withoutQuantityQuestions());
    }
    return products;
}

void SelfkioskController::addSuggestedProducts(const ProductObject& product)
{
    QStringList entries = storedEntries();
    const QString id = QString::number(product.id);
    // A product that is already suggested keeps its place in the order.
    if (!entries.contains(id))
        entries << id;
    store(entries);
}

void SelfkioskController::deleteSuggestedProducts(const QString& productId)
{
    QStringList entries = storedEntries();
    // Removes one match, which is enough because adding never repeats an id. An absent id leaves
    // the list as it was.
    entries.removeOne(productId);
    store(entries);
}

std::vector<OrderModel>
SelfkioskController::getFilteredSuggestedItems(const std::vector<OrderModel>& cart)
{
    std::vector<ProductObject> products = getAllSuggestedProducts();
    // The cart is compared by product id alone, so a line with another size or other modifiers
    // also rules the suggestion out.
    std::erase_if(products, [&](const ProductObject& product) {
        return !isOnSale(product) || std::ranges::any_of(cart, [&](const OrderModel& line) {
            return line.menu.id == product.id;
        });
    });
    std::vector<OrderModel> lines;
    for (const ProductObject& product : products)
        lines.push_back(suggestionLine(product));
    return lines;
}

OrderModel suggestionLine(const ProductObject& product)
{
    // Each call makes a new batch id, so two suggestion lines never share one. A staff id that is
    // no number is recorded as 0.
    return {.count = 1.0,
            .batch = uuidV1(),
            .notePrice = 0.0,
            .rateOfDiscount = 0.0,
            .tempRate = product.salePrice,
            .menu = product,
            .createBy = Pref::get(prefs::staffId).toLongLong()};
}

} // namespace vanu
