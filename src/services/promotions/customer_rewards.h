// Customer promotions: so many items bought earn so many free, counted from ticket to ticket.
#pragma once

#include "base/task.h"
#include "model/order_model.h"

#include <functional>

namespace vanu {

class DatabaseController;
class PromotionPrompts;

/// Each operation does nothing without a stored customer. A line whose progress has been saved
/// carries `customerPromoUsed` and is never counted again.
class CustomerRewards {
public:
    /// Appends a line to the cart as a tap on the product would, without asking anything.
    using AddNewOrder = std::function<OrderModel&(const ProductObject& product, double count)>;

    /// `cart` holds the unsent lines, and outlives every check.
    CustomerRewards(DatabaseController& db, PromotionPrompts& prompts,
                    std::vector<OrderModel>& cart, AddNewOrder addNewOrder);

    /// Offers what the customer has earned, the cart included. A confirmed offer adds its free
    /// lines, saves the progress and gives true. Otherwise nothing is saved.
    [[nodiscard]] Task<bool> checkForCustomerPromo(std::optional<QString> customerId);

    /// Adds the lines that are being sent to the customer's progress, and marks them.
    void saveProgress(const std::optional<QString>& customerId, std::vector<OrderModel>& lines);

    /// Takes back what the units being voided earned, and returns what free ones used. Lines that
    /// are void already are passed over.
    void customerPromoOnVoid(const std::optional<QString>& customerId, const LineSelection& voided);

private:
    void addFreeLines(const std::vector<ProductObject>& offered, const std::vector<qint64>& picks);

    DatabaseController& m_db;
    PromotionPrompts& m_prompts;
    std::vector<OrderModel>& m_cart;
    AddNewOrder m_addNewOrder;
};

} // namespace vanu
