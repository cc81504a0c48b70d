// One order from its first tap to its ticket: the cart, with the promotions, the customer's rewards
// and the customer display following every change of it.
#pragma once

#include "services/ordering/item_entry.h"
#include "services/ordering/ticket_actions.h"
#include "services/promotions/customer_rewards.h"
#include "services/promotions/promotion_matcher.h"

namespace vanu {

class EventController;

struct OrderContext {
    DatabaseController& db;
    PrintController& printer;
    EventController& events;
    Prompts& prompts;
    OrderPrompts& orderPrompts;
    PromotionPrompts& promotionPrompts;
};

struct LineProblem {
    QString lineId;
    QString message;
};

class OrderSession {
public:
    OrderSession(const OrderContext& context, OrderHeader header,
                 const std::optional<QString>& ticketId = {});

    [[nodiscard]] Cart& cart() { return m_cart; }
    [[nodiscard]] ItemEntry& entry() { return m_entry; }
    [[nodiscard]] TicketActions& actions() { return m_actions; }

    // The changes after which promotions are offered

    /// Gives the id of the product's line, or nothing when it was not added.
    [[nodiscard]] Task<std::optional<QString>> addToUnorderedList(ProductObject product,
                                                                  double labelPrice = 0);
    /// A count that is not above 0 deletes the line.
    [[nodiscard]] Task<> setCount(QString lineId, double count);
    [[nodiscard]] Task<> deleteOrder(QString lineId);
    /// "Promo Check": one offer for each line that is not part of a combo.
    [[nodiscard]] Task<> checkPromotions();

    // Before the cart is stored

    [[nodiscard]] Task<> checkForCustomerPromo();
    /// The first line that lacks a mandatory modifier, where the shop has that checked.
    [[nodiscard]] std::optional<LineProblem> modifierValidation() const;
    /// Refuses cash that does not cover the lines, and asks first where the shop wants that.
    [[nodiscard]] Task<bool> confirmFastPay(std::optional<double> tendered);
    /// The till has left the order: the display no longer shows it.
    void leaveCustomerDisplay();

private:
    [[nodiscard]] Task<> offerPromotions(OrderModel line, MatchOptions options = {});
    void feedCustomerDisplay();

    OrderContext m_context;
    Cart m_cart;
    PromotionMatcher m_matcher;
    CustomerRewards m_rewards;
    ItemEntry m_entry;
    TicketActions m_actions;
};

} // namespace vanu
