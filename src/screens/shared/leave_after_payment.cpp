/*
 * Turns the kind of next screen into navigation: closing this page alone, or replacing the whole
 * stack.
 */
#include "screens/shared/leave_after_payment.h"

#include "screens/shared/routes.h"
#include "ui/navigator.h"

namespace vanu {

void leaveAfterPayment(ui::View& page, const NextScreen& next)
{
    if (page.isClosed())
        return;
    const OrderRoute order{.orderType = next.orderType, .promptPriceTag = next.asksPriceTag};
    switch (next.kind) {
    case NextScreen::Kind::SplitParent:
        page.close();
        break;
    case NextScreen::Kind::RetailOrder:
        navigator().replaceAll(order);
        break;
    case NextScreen::Kind::Floor:
        navigator().replaceAll(TableRoute{});
        break;
    // The tables go beneath the order, so closing the order leads back to them; RetailOrder leaves
    // the order as the sole screen.
    case NextScreen::Kind::NewOrder:
        navigator().replaceAll(TableRoute{});
        navigator().push(order);
        break;
    }
}

} // namespace vanu
