// Asks why something is voided, from the shop's list of reasons.
#pragma once

#include "ui/dialog.h"

namespace vanu {

/// A shop without reasons can still void: the reason is then typed.
class VoidReasonDialog : public ui::DialogOf<QString> {
public:
    VoidReasonDialog();

private:
    void askInWords();
};

} // namespace vanu
