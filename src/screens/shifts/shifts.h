// The shifts screen: where the main terminal starts and ends the shop's shift, and where every
// terminal waits while no shift is open.
#pragma once

#include "ui/page.h"

class QBoxLayout;

namespace vanu {

class ShiftController;

class Shifts : public ui::Page {
public:
    Shifts();

protected:
    void opened() override;
    void revealed() override;
    /// The back key never leaves: only the screen's own controls do, its back arrow among them.
    void back() override {}

private:
    void build();
    [[nodiscard]] Task<> checkCheckIn();

    ShiftController& m_controller;
    QBoxLayout* m_content;
};

} // namespace vanu
