/*
 * Runs one order by passing its changes to the cart and then to the promotion matcher and the
 * customer's rewards. Both work on the cart's own editable lines, and finishEdit is called when
 * either of them returns true. The cart's linesChanged signal feeds the customer display, so the
 * display needs no call from the methods that change lines. When a product is added, promotions
 * are offered before rewards are checked.
 */
#include "services/ordering/order_session.h"

#include "base/money.h"
#include "data/database_controller.h"
#include "services/links/display_cart.h"
#include "services/ordering/modifier_choice.h"
#include "services/ordering/ordering_prefs.h"

namespace vanu {

// Members are built in the order the class declares them, so m_cart must stay ahead of the members
// that take references to it or to its lines.
OrderSession::OrderSession(const OrderContext& context, OrderHeader header,
                           const std::optional<QString>& ticketId)
    : m_context(context),
      m_cart(context.db, std::move(header), ticketId),
      m_matcher(context.db, context.promotionPrompts, m_cart.editableLines()),
      m_rewards(context.db, context.promotionPrompts, m_cart.editableLines(),
                [this](const ProductObject& product, double count) -> OrderModel& {
                    return m_cart.addNewOrder(product, {.count = count});
                }),
      m_entry(context.db, m_cart, context.prompts, context.orderPrompts),
      m_actions(context.db, m_cart, m_rewards, context.printer, context.prompts,
                context.orderPrompts)
{
    QObject::connect(&m_cart, &Cart::linesChanged,
                     [this] { runReportingErrors([this] { feedCustomerDisplay(); }); });
    // The display shows the order that the till has open, as soon as it is open.
    feedCustomerDisplay();
}

Task<std::optional<QString>> OrderSession::addToUnorderedList(ProductObject product,
                                                              double labelPrice)
{
    std::optional<QString> lineId = co_await m_entry.enter(std::move(product), labelPrice);
    if (lineId) {
        // The line is passed by value, so the offer keeps its own copy even if the cart's lines
        // change while it waits for an answer.
        co_await offerPromotions(*m_cart.unsentLine(*lineId));
        co_await checkForCustomerPromo();
    }
    co_return lineId;
}

Task<> OrderSession::setCount(QString lineId, double count)
{
    if (!m_cart.unsentLine(lineId))
        co_return;
    // Copied because a count of 0 deletes the line, yet the matcher is still given it afterwards.
    // Rewards are checked only after a rise, so going from 3 to 2 offers promotions alone.
    const OrderModel before = *m_cart.unsentLine(lineId);
    m_cart.setCount(lineId, count);
    co_await offerPromotions(before);
    if (count > before.count)
        co_await checkForCustomerPromo();
}

Task<> OrderSession::deleteOrder(QString lineId)
{
    return setCount(lineId, 0);
}

Task<> OrderSession::checkPromotions()
{
    // A copy, since an accepted offer can change the cart's lines during the loop.
    const std::vector<OrderModel> lines = m_cart.unsent();
    for (const OrderModel& line : lines) {
        if (!line.isInCombo())
            co_await offerPromotions(line, {.override = true});
    }
}

Task<> OrderSession::offerPromotions(OrderModel line, MatchOptions options)
{
    if (co_await m_matcher.newOrderPromotionMatch(std::move(line), options))
        m_cart.finishEdit();
}

Task<> OrderSession::checkForCustomerPromo()
{
    // A reward may add a line through the callback given in the constructor. If the number of
    // unsent lines grows, say from 2 to 3, the last one is offered promotions too.
    const std::size_t linesBefore = m_cart.unsent().size();
    if (!co_await m_rewards.checkForCustomerPromo(m_cart.header().customerId))
        co_return;
    m_cart.finishEdit();
    if (m_cart.unsent().size() > linesBefore)
        co_await offerPromotions(m_cart.unsent().back());
}

std::optional<LineProblem> OrderSession::modifierValidation() const
{
    if (!Pref::get(prefs::autoModifier) || !Pref::get(prefs::modifierValidation))
        return std::nullopt;
    for (const OrderModel& line : m_cart.unsent()) {
        if (const auto problem = modifierProblem(line, m_cart.modifierGroups(line)))
            return LineProblem{*line.id, *problem};
    }
    return std::nullopt;
}

Task<bool> OrderSession::confirmFastPay(std::optional<double> tendered)
{
    // Once part is paid or discounted, less than the lines come to can settle the ticket.
    if (tendered && toCents(*tendered) < toCents(std::min(m_cart.subtotal(), m_cart.due()))) {
        // With lines at 20.00 and 12.00 still due, 12.00 is enough and 11.99 is refused. When no
        // amount is given, this check is skipped.
        co_await m_context.prompts.showAlert("Select Higher Denomiation", "Alert");
        co_return false;
    }
    co_return !Pref::get(prefs::alertOnFastCash)
        || co_await m_context.prompts.confirmAlert("Would you like proceed with the payment of "
                                                   + moneyText(m_cart.due()));
}

void OrderSession::leaveCustomerDisplay()
{
    showOnCustomerDisplay(m_context.events, m_context.db, {}, {});
}

void OrderSession::feedCustomerDisplay()
{
    // Unsent lines come first, then the sent ones. Without a ticket, default adjustments are
    // passed.
    std::vector<OrderModel> lines = m_cart.unsent();
    std::ranges::copy(m_cart.sent(), std::back_inserter(lines));
    const std::optional<TicketsObject>& ticket = m_cart.ticket();
    showOnCustomerDisplay(m_context.events, m_context.db, std::move(lines),
                          ticket ? adjustmentsOf(*ticket) : Adjustments());
}

} // namespace vanu
