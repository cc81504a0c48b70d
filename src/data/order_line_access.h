// The stored lines of tickets and their modifiers.
#pragma once

#include "model/order_model.h"
#include "model/order_modifier_object.h"
#include "model/order_object.h"

#include <functional>

namespace vanu {

class DatabaseController;

/// The ticket that lines are stored for, and who sends them.
struct LineOrigin {
    QString ticketId;
    qint64 createBy = 0;
    qint64 terminalId = 0;
    qint64 userId = 0;
};

/// Each write is one transaction, after which the records are relayed. A change of a line or
/// modifier that is not stored throws Error. The ticket's subtotal is the caller's business.
class OrderLineAccess {
public:
    explicit OrderLineAccess(DatabaseController& db) : m_db(db) {}

    [[nodiscard]] std::vector<OrderObject> getOrdersByTicketId(const QString& ticketId) const;
    [[nodiscard]] std::optional<OrderObject> getOrderByIdOrder(const QString& orderId) const;
    [[nodiscard]] std::optional<OrderModel> getOrderById(const QString& orderId) const;
    [[nodiscard]] std::vector<OrderModifierObject> getModifiersOf(const QString& orderId) const;
    [[nodiscard]] std::optional<OrderModifierObject>
    orderModifierid(const QString& ordermodifierId) const;

    /// Stores new lines, unprinted and unpaid, as one batch.
    void createOrders(const std::vector<OrderModel>& orders, const LineOrigin& origin);
    /// Rewrites lines from their cart form. Their modifiers and their printed, paid, void and
    /// refund marks stay as stored.
    void UpdateOrders(const std::vector<OrderModel>& orders, const LineOrigin& origin);
    /// Always as a new row.
    void insertData(OrderModifierObject modifier);

    /// Moves the line to another ticket, noting the one it leaves.
    void changeOrder(const QString& orderId, const QString& ticketId);
    /// The ticket that `ticketId` was merged into, as its lines that left it say; nothing while
    /// none of them, or not that ticket, has come here.
    [[nodiscard]] std::optional<QString> ticketLeftBy(const QString& ticketId) const;
    /// The lines that the kiosk's withdrawal of the order voided are on it again.
    void undoWithdrawal(const QString& ticketId);
    void changePrice(const QString& orderId, double tempRate);
    void discountOrder(const QString& orderId, double rateOfDiscount);
    void orderUpdateDiscount(const OrderModel& line);
    void setOrderPrinted(const std::vector<OrderModel>& lines);
    void updateOrderModifier(const QString& ordermodifierId, double price);
    /// Counts the units, rounded up, as paid.
    void updateToSplit(const LineSelection& paidUnits);
    /// Cuts the quantity to whole units.
    void setOrderRefund(const QString& orderId, double quantity);
    void setOrderRefundCount(const QString& orderId, int units);

    /// The line becomes unprinted again, so that the kitchen hears of the void.
    void voidOrder(const QString& orderId, const QString& voidReason);
    /// Voids that many units, which become a line of their own. All of them, or any of a combo's
    /// line, voids the line itself.
    void voidUnits(const QString& orderId, double units, const QString& voidReason);
    /// Turns the line into that many equal ones. False, with no change, when units of it are paid.
    [[nodiscard]] bool splitLine(const QString& orderId, int parts);

    // The steps of cutting a line in two, for use inside one transaction. `line` is the line as it
    // was before the cut.

    /// Sets the quantity that stays, stamped so that no copy made before brings the rest back.
    void createNewOrderUpdate(const OrderModel& line, double quantity);
    /// Makes the other line. It takes over the note price and its units' share of the modifiers.
    /// Nothing when the line is not stored.
    std::optional<OrderModel> createNewOrder(const OrderModel& line, double quantity);
    /// The same for a void part, which leaves the note price behind.
    std::optional<OrderModel> createNewVoidOrder(const OrderModel& line, double quantity);

private:
    using Change = std::function<void(OrderObject&)>;

    [[nodiscard]] OrderObject require(const QString& orderId) const;
    void edit(const QString& orderId, const Change& change);
    /// An edit of the line's unit price or discount, stamped as such.
    void repriced(const QString& orderId, const Change& change);
    void put(OrderObject& line);
    void put(OrderModifierObject& modifier);
    void storeBatch(const std::vector<OrderModel>& orders, const LineOrigin& origin,
                    const Change& finish);
    std::optional<OrderModel> cutOff(const OrderModel& line, double quantity, const Change& finish);
    void shareModifiers(const OrderObject& source, const OrderObject& part, double share);

    DatabaseController& m_db;
};

} // namespace vanu
