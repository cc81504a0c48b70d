// The kiosk's menu lists, and the shop's suggested products that checkout offers.
#pragma once

#include "model/category_object.h"
#include "model/order_model.h"

namespace vanu {

class DatabaseController;

class SelfkioskController {
public:
    explicit SelfkioskController(DatabaseController& db) : m_db(db) {}

    /// Open now, not hidden from the menu and not switched off, by position.
    [[nodiscard]] std::vector<CategoryObject> getCategory();
    /// Not deleted, hidden, switched off or excluded, by category.
    [[nodiscard]] std::vector<ProductObject> getProducts();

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

/// The suggestion line of a product: one at its sale price.
[[nodiscard]] OrderModel suggestionLine(const ProductObject& product);

} // namespace vanu
