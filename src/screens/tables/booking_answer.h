// What staff can do with a booking, in its list and in its alert alike.
#pragma once

#include "base/task.h"
#include "services/tables/booking.h"

namespace vanu {

/// Sends the decision behind a waiting dialog. False, once staff have been told, when the back
/// office has not taken it.
[[nodiscard]] Task<bool> answerBooking(QString bookingId, QString status);

void printToPrinterTableBooking(const Booking& booking);

} // namespace vanu
