// The order being worked on: its stored ticket and sent lines, if any, and the lines to be sent.
#pragma once

#include "model/modifier_group.h"
#include "model/tickets_object.h"
#include "services/ordering/order_prompts.h"
#include "services/ordering/price_list.h"
#include "services/promotions/combo_helper.h"

#include <QObject>

#include <functional>
#include <map>

namespace vanu {

struct OrderHeader {
    QString orderType;
    std::optional<qint64> tableId;
    std::optional<int> guests;
    std::optional<QString> customerId;
    QString note;

    bool operator==(const OrderHeader&) const = default;
};

/// What was answered when a product was entered.
struct ItemChoice {
    double count = 1;
    /// Holds over the price of the size, the tag and the product when it is above 0.
    double price = 0;
    std::optional<SizesObject> size;
    KitchenNote note;
};

/// A free line that a customer promotion added.
[[nodiscard]] bool isReward(const OrderModel& line);

/// Stores nothing: TicketActions does. Lines are named by their ids, and an edit of a line that is
/// not among the unsent ones does nothing.
class Cart : public QObject {
    Q_OBJECT

public:
    /// The header of a stored ticket holds over the given one.
    Cart(DatabaseController& db, OrderHeader header, const std::optional<QString>& ticketId = {});

    [[nodiscard]] const OrderHeader& header() const { return m_header; }
    [[nodiscard]] const std::optional<TicketsObject>& ticket() const { return m_ticket; }
    [[nodiscard]] const PriceList& prices() const { return m_prices; }
    /// Void ones included.
    [[nodiscard]] const std::vector<OrderModel>& sent() const { return m_sent; }
    [[nodiscard]] const std::vector<OrderModel>& unsent() const { return m_unsent; }
    [[nodiscard]] const OrderModel* unsentLine(const QString& lineId) const;
    [[nodiscard]] const OrderModel* line(const QString& lineId) const;
    /// Nothing to send, pay or void.
    [[nodiscard]] bool isEmpty() const;

    /// Of the lines that are not void. A weighed line is one item.
    [[nodiscard]] double itemCount() const;
    [[nodiscard]] double subtotal() const;
    /// With the ticket's discount, surcharge and gratuity, less what has been paid.
    [[nodiscard]] double due() const;

    // The ticket

    /// Reads the ticket and its lines again. The unsent lines stay.
    void reload();
    /// Carries on with that ticket, or with none. The unsent lines stay.
    void switchTo(const std::optional<QString>& ticketId);
    /// The unsent lines have been stored on that ticket.
    void markSent(const QString& ticketId);
    /// A new order type brings its own price tag, unless staff have chosen one.
    void setHeader(OrderHeader header);
    /// Reprices the unsent lines that are at their list price.
    void setPriceTag(std::optional<qint64> tagId);

    // Unsent lines

    /// Raises a line that is the same, where the shop merges, or else adds one. Gives its id.
    QString add(const ProductObject& product, const ItemChoice& choice = {});
    /// Always adds a line, with its preselected modifiers, and selects it.
    OrderModel& addNewOrder(const ProductObject& product, const ItemChoice& choice = {});
    void addCombo(ComboLines combo);

    void edit(const QString& lineId, const std::function<void(OrderModel&)>& change);
    /// A count that is not above 0 deletes the line.
    void setCount(const QString& lineId, double count);
    void setSize(const QString& lineId, const SizesObject& size);
    void setNote(const QString& lineId, const KitchenNote& note);
    /// With the rest of its combo. Its promotion comes off the other lines.
    void deleteOrder(const QString& lineId);
    /// From every line that has the promotion of this one.
    void removePromo(const QString& lineId);
    void clearUnsent();

    /// For the promotions, which change and add lines. Call `finishEdit` afterwards.
    [[nodiscard]] std::vector<OrderModel>& editableLines() { return m_unsent; }
    void finishEdit();

    [[nodiscard]] std::vector<ModifierGroup> modifierGroups(const OrderModel& line) const;

    // One line is selected. Sent lines stay chosen, for a void, until an unsent one is selected.

    [[nodiscard]] const OrderModel* selected() const { return line(m_selectedId); }
    void select(const QString& lineId);
    /// What a tap does: selects the line, or lets go of it.
    void toggle(const QString& lineId);
    [[nodiscard]] double chosenUnits(const QString& lineId) const;
    /// Kept between one unit and the whole line.
    void chooseUnits(const QString& lineId, double units);
    [[nodiscard]] LineSelection chosen() const;
    void clearSelection();

    /// Calls `show` now, and after every change of anything that a screen shows.
    void follow(const QObject& viewer, const std::function<void()>& show) const;

signals:
    void changed();
    /// What the customer is buying has changed: staff have edited it, or the ticket has been read
    /// again, with what another terminal added to it.
    void linesChanged();

private:
    [[nodiscard]] OrderModel makeLine(const ProductObject& product, const ItemChoice& choice) const;
    OrderModel& append(OrderModel line);
    void focusOn(const QString& lineId);

    DatabaseController& m_db;
    OrderHeader m_header;
    PriceList m_prices;
    std::optional<TicketsObject> m_ticket;
    std::vector<OrderModel> m_sent;
    std::vector<OrderModel> m_unsent;
    int m_nextLineNumber = 0;
    QString m_selectedId;
    std::map<QString, double> m_chosenUnits;
};

} // namespace vanu
