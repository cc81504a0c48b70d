// Asks for a discount: a percent, an amount of the base, or one of the back office's presets.
#pragma once

#include "base/json.h"
#include "ui/dialog.h"

namespace vanu {

struct DiscountEntry {
    /// The percent as it was entered, or "0". The caller judges it.
    QString discount;
    /// The name of the preset chosen last, if any.
    QString discountReason;
    /// That preset's "type", "category" and "products".
    Json metaData = Json::object();
};

class DiscountDialog : public ui::DialogOf<DiscountEntry> {
public:
    DiscountDialog(double baseAmount, double currentPercent);

private:
    DiscountEntry m_entry;
};

} // namespace vanu
