// The customer display while a cart fills: the logo beside the checkout, its lines and totals.
#pragma once

#include "screens/customer_display/display_painting.h"

namespace vanu {

void paintCheckout(DisplayScene& scene);

} // namespace vanu
