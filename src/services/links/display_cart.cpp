#include "services/links/display_cart.h"

#include "base/money.h"
#include "data/database_controller.h"
#include "services/links/event_controller.h"
#include "store/pref_keys.h"

namespace vanu {

void showOnCustomerDisplay(EventController& events, DatabaseController& db,
                           std::vector<OrderModel> lines, const Adjustments& adjustments)
{
    if (!Pref::get(prefs::customerDisplay))
        return;
    setComboCombinedPrices(lines);
    // The display knows only a discount, which it takes off the lines: what the percentages take
    // off or add goes as one, below 0 when they add, so that its total is what the till charges.
    const double subtotal = subtotalOf(lines);
    const qint64 off = toCents(subtotal) - toCents(ticketTotal(subtotal, adjustments));
    events.fireCustomerDisplay(db.cartLines().toJson(lines), amountText(fromCents(off)));
}

void showTicketOnCustomerDisplay(EventController& events, DatabaseController& db,
                                 const QString& ticketId)
{
    const std::optional<TicketsObject> ticket = db.tickets().getTicketById(ticketId);
    showOnCustomerDisplay(events, db, db.tickets().getTicketLines(ticketId),
                          ticket ? adjustmentsOf(*ticket) : Adjustments());
}

} // namespace vanu
