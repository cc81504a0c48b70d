// What staff do to an order as a whole, and to the lines of it that are already stored.
#pragma once

#include "base/prompts.h"
#include "services/ordering/cart.h"

namespace vanu {

class CustomerRewards;
class PrintController;

/// A write that fails is shown as a message and leaves the cart as it was.
class TicketActions {
public:
    TicketActions(DatabaseController& db, Cart& cart, CustomerRewards& rewards,
                  PrintController& printer, Prompts& prompts, OrderPrompts& orderPrompts);

    /// Stores the unsent lines, on a new ticket or the open one. False when nothing was stored.
    [[nodiscard]] Task<bool> save();
    /// Saves, and prints what the kitchen has not had yet.
    [[nodiscard]] Task<bool> send();
    /// Saves, and marks the ticket as being on the payment screen.
    [[nodiscard]] Task<bool> saveForPayment();

    /// Voids the chosen units or, with none chosen, empties the cart. True when the ticket is void.
    [[nodiscard]] Task<bool> voidCart();

    /// A stored ticket is read again, changed and written at once. False when that failed.
    bool changeHeader(const std::function<void(OrderHeader&)>& change);
    /// `percent` is text as it was typed.
    void discountLine(const QString& lineId, const QString& percent);
    void changePrice(const QString& lineId, double price);

private:
    [[nodiscard]] Task<bool> createTicket();
    [[nodiscard]] bool addToTicket();
    void markSent(const QString& ticketId);
    [[nodiscard]] bool isStillOpen();
    [[nodiscard]] Task<bool> paymentsAllowVoid();
    [[nodiscard]] Task<std::optional<QString>> authoriseVoid(QString question);
    [[nodiscard]] bool choiceCoversTicket() const;
    void voidLines(const LineSelection& selection, const QString& reason);
    bool voidTicket(const QString& reason);
    /// Makes the change and the ticket's new subtotal one transaction.
    bool changeSentLines(const QString& failure, const std::function<void()>& change);
    bool attempt(const QString& failure, const std::function<void()>& write);
    void showFailure(const QString& failure, const std::exception& error);
    [[nodiscard]] QString ticketId() const { return m_cart.ticket()->ticketId; }

    DatabaseController& m_db;
    Cart& m_cart;
    CustomerRewards& m_rewards;
    PrintController& m_printer;
    Prompts& m_prompts;
    OrderPrompts& m_orderPrompts;
};

} // namespace vanu
