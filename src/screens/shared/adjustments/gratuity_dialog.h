// Asks for a ticket's tip and a note. It passes the staff gate itself as it opens.
#pragma once

#include "ui/dialog.h"

namespace vanu {

struct GratuityEntry {
    /// The percent as it was entered, or "0". The caller judges it.
    QString gratuity;
    QString note;
};

class GratuityDialog : public ui::DialogOf<GratuityEntry> {
public:
    GratuityDialog(double baseAmount, double currentPercent);

private:
    void opened() override;
    [[nodiscard]] Task<> showPin();
};

} // namespace vanu
