// Asks for the number of guests on a keypad.
#pragma once

#include "ui/dialog.h"

namespace vanu {

/// "Ok" gives 1 when nothing was typed; what is no count of guests is refused, and it stays open.
class SeatCount : public ui::DialogOf<int> {
public:
    SeatCount();

private:
    void take(const QString& typed);
};

} // namespace vanu
