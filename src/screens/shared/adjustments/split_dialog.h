// The two dialogs that ask into how many parts something is split.
#pragma once

#include "ui/dialog.h"

namespace vanu {

/// For a ticket's balance. Gives the count as typed, which may be empty or hold a point.
class SplitDialog : public ui::DialogOf<QString> {
public:
    SplitDialog();
};

/// For one line. Gives 1 to 9.
class NumberSelectionDialog : public ui::DialogOf<int> {
public:
    NumberSelectionDialog();
};

} // namespace vanu
