// The products of the label screen, their visibility and status switches, and their shelf labels.
#pragma once

#include "data/product_index.h"
#include "services/printing/label_layout.h"

#include <functional>

namespace vanu {

class DatabaseController;
class PrintController;

enum class LabelOutcome { Sent, NoPrinter, InvalidBarcode };

class LabelPrintController {
public:
    LabelPrintController(DatabaseController& db, PrintController& print);

    /// Runs whenever the lists change.
    void onChange(std::function<void()> changed) { m_changed = std::move(changed); }

    void loadProducts();
    /// By name, short name or code, ignoring case. An empty text lists every product.
    void search(const QString& text);

    /// Every product listed, hidden and inactive ones included.
    [[nodiscard]] const SharedProducts& products() const { return m_products; }
    /// Those of `products` that are hidden or inactive, in the same order.
    [[nodiscard]] const SharedProducts& inactiveProducts() const { return m_inactive; }

    /// Stores the product with the flag, marked unsynced, and lists every product again.
    void setVisible(qint64 productId, bool visible);
    void setActive(qint64 productId, bool active);

    /// The product picker's products: those of the printer's categories, narrowed by the chosen
    /// category and sub-category.
    [[nodiscard]] SharedProducts getALlProducts(std::optional<qint64> category,
                                                std::optional<qint64> subCategory,
                                                const std::vector<qint64>& categoryIds);

    /// On the first label printer, or the first receipt printer. Sends nothing unless it says
    /// `Sent`.
    [[nodiscard]] LabelOutcome printLabel(const ProductLabel& label, bool viaReceiptPrinter);

private:
    void setProducts(SharedProducts products);
    void store(ProductObject product);

    DatabaseController& m_db;
    PrintController& m_print;
    SharedProducts m_products;
    SharedProducts m_inactive;
    std::function<void()> m_changed;
};

} // namespace vanu
