// The messages to the customer display. It acts on the first key that it knows, so each message
// carries exactly these keys, and it expects "tittle" spelt so.
#include "services/links/event_controller.h"
#include "store/pref_keys.h"

#include <QStringList>

namespace vanu {

// Every cart carries its discount, so that none stays on the display from the cart before.
void EventController::fireCustomerDisplay(const Json& lines, const QString& discount)
{
    fireCustomerDisplayRaw({{"orders", lines}, {"discount", discount}});
}

void EventController::clearCustomerDisplay()
{
    fireCustomerDisplay(Json::array());
}

void EventController::fireCustomerDisplayRaw(const Json& message)
{
    send(Pref::get(prefs::customerDisplayId), message);
}

void EventController::sendPaymentDetailsToCustomerDisplay(const QString& message,
                                                          const QString& title, const QString& type)
{
    const QStringList outcomes{"Payment failed", "Payment success", "Payment successful"};
    const char* key = outcomes.contains(message) ? "status" : "alert";
    fireCustomerDisplayRaw({{key, message}, {"tittle", title}, {"type", type}});
}

void EventController::sendAlertToCustomerDisplay(const QString& message)
{
    fireCustomerDisplayRaw({{"alert", message}, {"tittle", "Payment Status...."}});
}

void EventController::refreshCustomerDisplay()
{
    fireCustomerDisplayRaw({{"image_added", true}});
}

} // namespace vanu
