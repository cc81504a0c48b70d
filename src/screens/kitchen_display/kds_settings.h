// The kitchen display's own settings: text sizes of the cards, the alert time, the display modes
// and the categories it shows. Every change is stored at once.
#pragma once

#include "services/kitchen_display/kds_categories.h"
#include "ui/dialog.h"
#include "ui/page.h"

namespace vanu {

/// A size as the settings store it: 22.0, 23.5, -1.0.
[[nodiscard]] QString sizeText(double size);

class KdsSettings : public ui::Page {
public:
    KdsSettings();

private:
    [[nodiscard]] Task<> chooseCategories();
};

} // namespace vanu
