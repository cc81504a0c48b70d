// The kiosk's menu lists, and the shop's suggested products that checkout offers.
#pragma once

#include "model/category_object.h"
#include "model/combo_object.h"
#include "model/order_model.h"

namespace vanu {

class DatabaseController;

class SelfkioskController {
public:
    explicit SelfkioskController(DatabaseController& db) : m_db(db) {}

    /// Open now, not hidden from the menu and not switched off, by position.
    [[nodiscard]] std::vector<CategoryObject> getCategory();
    /// Not deleted, hidden or excluded, by category. Switched-off ones are listed too, for the menu
    /// to show as not to be had.
    [[nodiscard]] std::vector<ProductObject> getProducts();
    /// The products named like `text` in a category that the kiosk offers; switched-off ones
    /// too, to show as not to be had.
    [[nodiscard]] std::vector<ProductObject> searchProducts(const QString& text);
    /// The active combos named like `text`, outside switched-off combo categories.
    [[nodiscard]] std::vector<ComboObject> searchCombos(const QString& text);
    /// Whether the stored product is still on sale: not deleted, hidden or switched off.
    [[nodiscard]] bool isProductOnSale(qint64 productId);

    /// In the order they were added. Ids of products that are no longer stored are skipped.
    [[nodiscard]] std::vector<ProductObject> getAllSuggestedProducts();
    void addSuggestedProducts(const ProductObject& product);
    void deleteSuggestedProducts(const QString& productId);
    /// A line of one for each suggested product that the cart lacks and that is on sale.
    [[nodiscard]] std::vector<OrderModel>
    getFilteredSuggestedItems(const std::vector<OrderModel>& cart);

private:
    DatabaseController& m_db;
};

/// Whether a combo is switched on and not deleted.
[[nodiscard]] bool isComboOnSale(const ComboObject& combo);

/// The suggestion line of a product: one at its sale price.
[[nodiscard]] OrderModel suggestionLine(const ProductObject& product);

} // namespace vanu
