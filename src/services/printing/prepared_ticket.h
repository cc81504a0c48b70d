// A ticket with everything that its printouts show, so that a layout needs no store.
#pragma once

#include "model/category_object.h"
#include "model/customer_object.h"
#include "model/order_model.h"
#include "model/payment_record_object.h"
#include "model/sub_category_object.h"
#include "model/tickets_object.h"

#include <vector>

namespace vanu {

class DatabaseController;

struct PreparedLine : OrderModel {
    std::optional<CategoryObject> category;
    std::optional<SubCategoryObject> subCategory;
    QString comboName;

    /// "2", or "1.50".
    [[nodiscard]] QString quantityText() const;
    /// What the line's own discount takes off.
    [[nodiscard]] double discount() const;
};

/// What the store does not find is left unset.
struct PreparedTicket {
    TicketsObject ticket;
    std::vector<PreparedLine> lines;
    std::optional<QString> tableName;
    std::optional<CustomerObject> customer;
    std::optional<QString> createdBy;
    std::optional<QString> paidBy;
    std::vector<PaymentRecordObject> payments;

    /// The discounts of the lines that are not void, each in whole cents as it is printed.
    [[nodiscard]] double itemDiscount() const;
    /// That share of the subtotal.
    [[nodiscard]] double amountOf(double percent) const;
    /// The tax within the discounted subtotal. Surcharge and gratuity carry none.
    [[nodiscard]] double tax() const;
    /// "Table" for a table's number, which starts with "T".
    [[nodiscard]] QString pagerLabel(const QString& otherwise) const;
};

/// "Table" for a table's number, which starts with "T"; otherwise the shop's word for a pager.
[[nodiscard]] QString pagerLabelOf(const std::optional<QString>& pagerNo, const QString& otherwise);

[[nodiscard]] PreparedTicket prepareTicket(DatabaseController& db, const TicketsObject& ticket,
                                           std::vector<OrderModel> lines);

[[nodiscard]] std::optional<QString> staffName(DatabaseController& db, std::optional<qint64> id);

/// Peers and the back office write a missing text both as null and as the empty text.
[[nodiscard]] inline bool hasText(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

/// Follows the lines down a printout and says where a combo begins and ends.
class ComboBracket {
public:
    struct Step {
        bool closes = false;
        bool opens = false;
    };

    [[nodiscard]] Step moveTo(const OrderModel& line);

private:
    std::optional<QString> m_openBatch;
};

} // namespace vanu
