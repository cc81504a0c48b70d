#include "services/links/display_cart.h"

#include "data/database_controller.h"
#include "model/pricing.h"
#include "services/links/event_controller.h"
#include "store/pref_keys.h"

namespace vanu {

void showOnCustomerDisplay(EventController& events, DatabaseController& db,
                           std::vector<OrderModel> lines)
{
    if (!Pref::get(prefs::customerDisplay))
        return;
    setComboCombinedPrices(lines);
    events.fireCustomerDisplay(db.cartLines().toJson(lines));
}

void showTicketOnCustomerDisplay(EventController& events, DatabaseController& db,
                                 const QString& ticketId)
{
    showOnCustomerDisplay(events, db, db.tickets().getTicketLines(ticketId));
}

} // namespace vanu
