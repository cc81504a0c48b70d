// The customer display while a payment is taken: how it went, or the code to pay by, over the
// totals.
#pragma once

#include "screens/customer_display/display_painting.h"

namespace vanu {

void paintPaymentOutcome(DisplayScene& scene);

} // namespace vanu
