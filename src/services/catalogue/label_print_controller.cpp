/*
 * Lists products, flips their two flags and prints shelf labels. Loading and searching both end in
 * setProducts, which swaps the list, derives the inactive one from it and then tells the listener.
 * The setters change one stored product and load again, while the picker query and printing leave
 * the lists alone.
 */
#include "services/catalogue/label_print_controller.h"

#include "data/database_controller.h"
#include "services/printing/print_controller.h"

#include <algorithm>

namespace vanu {

LabelPrintController::LabelPrintController(DatabaseController& db, PrintController& print)
    : m_db(db), m_print(print)
{}

void LabelPrintController::loadProducts()
{
    setProducts(m_db.menu().loadAllProducts());
}

void LabelPrintController::search(const QString& text)
{
    setProducts(text.isEmpty() ? m_db.menu().loadAllProducts() : m_db.menu().filterProducts(text));
}

void LabelPrintController::setProducts(SharedProducts products)
{
    m_products = std::move(products);
    m_inactive.clear();
    // Any flag but 0 counts, whoever wrote it.
    std::copy_if(
        m_products.begin(), m_products.end(), std::back_inserter(m_inactive),
        [](const auto& product) { return product->isHidden != 0 || product->is_inactive != 0; });
    // Called last, so the listener finds both lists in step. Until onChange has set one, there is
    // nothing to call.
    if (m_changed)
        m_changed();
}

void LabelPrintController::setVisible(qint64 productId, bool visible)
{
    // Starts from the stored record, not the listed one, so only this flag is changed. An unknown
    // id stores nothing and reloads nothing.
    if (std::optional<ProductObject> changed = m_db.menu().getFoodById(productId)) {
        changed->isHidden = visible ? 0 : 1;
        store(*std::move(changed));
    }
}

void LabelPrintController::setActive(qint64 productId, bool active)
{
    if (std::optional<ProductObject> changed = m_db.menu().getFoodById(productId)) {
        changed->is_inactive = active ? 0 : 1;
        store(*std::move(changed));
    }
}

void LabelPrintController::store(ProductObject product)
{
    m_db.menu().setProduct(std::move(product));
    loadProducts();
}

SharedProducts LabelPrintController::getALlProducts(std::optional<qint64> category,
                                                    std::optional<qint64> subCategory,
                                                    const std::vector<qint64>& categoryIds)
{
    SharedProducts products = m_db.menu().loadAllProducts();
    // An unset filter does not narrow, but a product without a category is dropped either way, and
    // an empty categoryIds gives an empty result. With categoryIds 3 and 5, choosing 5 leaves
    // category 5, and choosing 7 leaves nothing.
    std::erase_if(products, [&](const auto& product) {
        const std::optional<qint64> categoryId = product->categoryId;
        return (category && categoryId != category)
               || (subCategory && product->subcategoryId != subCategory) || !categoryId
               || std::ranges::find(categoryIds, *categoryId) == categoryIds.end();
    });
    return products;
}

LabelOutcome LabelPrintController::printLabel(const ProductLabel& label, bool viaReceiptPrinter)
{
    // Checked before the layout, so a missing printer is reported even when the barcode is invalid
    // too.
    if (m_db.setUp()
            .loadPrinterByType(viaReceiptPrinter ? printerTypes::receipt : printerTypes::label)
            .empty())
        return LabelOutcome::NoPrinter;
    const std::optional<QByteArray> bytes = labelLayout(label);
    if (!bytes)
        return LabelOutcome::InvalidBarcode;
    m_print.reportPrint(*bytes, viaReceiptPrinter);
    return LabelOutcome::Sent;
}

} // namespace vanu
