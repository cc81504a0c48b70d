// Asks for a ticket's surcharge, and gives it as a percent of the subtotal.
#pragma once

#include "ui/dialog.h"

namespace vanu {

class SurchargeDialog : public ui::DialogOf<double> {
public:
    SurchargeDialog(double baseAmount, double currentPercent);
};

} // namespace vanu
