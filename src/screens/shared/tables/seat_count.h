// Asks for the number of guests on a keypad.
#pragma once

#include "ui/dialog.h"

namespace vanu {

/// "Ok" gives 1 when nothing was typed, or too much to be a number.
class SeatCount : public ui::DialogOf<int> {
public:
    SeatCount();
};

} // namespace vanu
