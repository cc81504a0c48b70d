/*
 * Puts a decision on a booking to the back office behind a waiting dialog, tells staff if it was
 * not taken, and prints bookings.
 */
#include "screens/tables/booking_answer.h"

#include "base/registry.h"
#include "services/backoffice/sync_controller.h"
#include "services/printing/print_controller.h"
#include "ui/alert_box.h"
#include "ui/loading.h"

namespace vanu {

Task<bool> answerBooking(QString bookingId, QString status)
{
    Waiting waiting = utils::showLoadingDialog();
    const bool taken =
        co_await Registry::find<SyncController>().acceptOrRejectTableBooking(bookingId, status);
    // Taken down before the alert, which would otherwise come up while the waiting dialog still
    // shows.
    waiting.reset();
    if (!taken)
        co_await AlertBox::showAlert("Something went wrong", "Alert..");
    co_return bool(taken);
}

void printToPrinterTableBooking(const Booking& booking)
{
    Registry::find<PrintController>().reportPrint(booking.printout(), true);
}

} // namespace vanu
