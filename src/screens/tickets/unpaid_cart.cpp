#include "screens/tickets/unpaid_cart.h"

#include "services/tables/table_prefs.h"

namespace vanu {

UnpaidCart::UnpaidCart(const UnpaidCartActions& actions)
{
    const auto button = [this](ui::ButtonOptions options, const ui::Handler<TicketsObject>& act) {
        return act ? ui::button(options, [this, act] { return act(ticket()); }) : nullptr;
    };
    addButtons({Pref::get(prefs::printBillOnUnpaidScreen)
                    ? button({.text = "Print bill"}, actions.printBill)
                    : nullptr,
                button({.text = "Kitchen Reprint"}, actions.reprintKitchen)});
    addButtons(
        {button({.text = "Open", .height = 64, .textSize = 20}, actions.open),
         button({.text = "Pay", .style = ui::ButtonStyle::Primary, .height = 64, .textSize = 20},
                actions.pay)});
}

} // namespace vanu
