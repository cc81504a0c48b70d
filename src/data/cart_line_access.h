// What a cart line needs from the stores: its product, category and combo, and its JSON form.
#pragma once

#include "model/category_object.h"
#include "model/order_object.h"
#include "model/sub_category_object.h"
#include "model/tickets_object.h"

namespace vanu {

class DatabaseController;

class CartLineAccess {
public:
    explicit CartLineAccess(DatabaseController& db) : m_db(db) {}

    [[nodiscard]] OrderModel fromStored(const OrderObject& stored) const;
    /// Without its product and price tag, which no sum of money reads.
    [[nodiscard]] OrderModel pricedFromStored(const OrderObject& stored) const;

    [[nodiscard]] std::optional<CategoryObject> getCategory(const OrderModel& line) const;
    [[nodiscard]] std::optional<SubCategoryObject> getSubCategoryById(const OrderModel& line) const;
    /// A cook has marked the line done on this terminal's kitchen display.
    [[nodiscard]] static bool isCompleted(const OrderModel& line);
    /// The preference that holds a line's done mark, which lives only on this terminal.
    [[nodiscard]] static QString doneMarkKey(const QString& lineId);
    /// For lines that are no longer stored.
    static void removeDoneMarks(const QStringList& lineIds);

    /// For the customer display, the export and the e-mailed invoice.
    [[nodiscard]] Json toJson(const OrderModel& line) const;
    [[nodiscard]] Json toJson(const std::vector<OrderModel>& lines) const;
    /// The ticket with its `orders` and `customerName`.
    [[nodiscard]] Json toJsonN(const TicketsObject& ticket) const;

private:
    DatabaseController& m_db;
};

} // namespace vanu
