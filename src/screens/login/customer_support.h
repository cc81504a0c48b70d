// What to tell the support desk about this terminal.
#pragma once

#include "ui/dialog.h"

namespace vanu {

class CustomerSupport : public ui::Dialog {
public:
    CustomerSupport();
};

} // namespace vanu
