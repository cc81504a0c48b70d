/*
 * Picks the screen that follows a payment by testing cases in order: a split ticket, then a retail
 * shop, then the table floor, and otherwise a new order.
 */
#include "services/payment/next_screen.h"

#include "config/config.h"
#include "model/order_type.h"
#include "services/payment/payment_prefs.h"

namespace vanu {

NextScreen screenAfterPayment(const QString& orderType, NextScreenOptions options)
{
    using enum NextScreen::Kind;
    if (options.splitTicket)
        return {SplitParent};
    if (Config::isRetail())
        return {RetailOrder, orderTypes::retail};

    // Dining returns to the floor even when stayOnOrder is set, unless altTableOption is on.
    const bool startsAtTable = orderType == orderTypes::dining && !Pref::get(prefs::altTableOption);
    if (startsAtTable || !Pref::get(prefs::stayOnOrder))
        return {Floor};
    const bool becomesTakeout = options.onlineBecomesTakeout && orderType.contains("ONLINE");
    // The price tag question follows the order type passed in, not the one that may replace it.
    return {.kind = NewOrder,
            .orderType = becomesTakeout ? orderTypes::takeout : orderType,
            .asksPriceTag = orderType == orderTypes::delivery || orderType == orderTypes::takeout};
}

} // namespace vanu
