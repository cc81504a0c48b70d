// Takes staff from a settled ticket to their next screen.
#pragma once

#include "services/payment/next_screen.h"

namespace vanu {

namespace ui {
class View;
}

/// Does nothing when the page has been closed meanwhile, so that a payment that outlasted its
/// screen does not pull staff away from where they are now.
void leaveAfterPayment(ui::View& page, const NextScreen& next);

} // namespace vanu
