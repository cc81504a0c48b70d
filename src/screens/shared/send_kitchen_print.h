// Asks for a short message and prints it in the kitchen.
#pragma once

#include "ui/dialog.h"

namespace vanu {

class SendKitchenPrint : public ui::Dialog {
public:
    SendKitchenPrint();
};

} // namespace vanu
