// The walk through the shop's terminals when a shift starts or ends: a float or cash-up page for
// each, in the back office's order.
#pragma once

#include "model/terminal_object.h"
#include "services/shifts/shift_controller.h"
#include "ui/page.h"

class QStackedLayout;

namespace vanu {

/// True once the last terminal is done; false when the user gave up without a terminal list.
class TerminalCashUp : public ui::PageOf<bool> {
public:
    TerminalCashUp(ShiftType type, std::optional<qint64> startTime, std::optional<qint64> endTime);

protected:
    void opened() override;
    void back() override {}

private:
    [[nodiscard]] Task<> loadData();
    void showPage(int index);
    [[nodiscard]] Task<> next();

    ShiftType m_type;
    std::optional<qint64> m_startTime;
    std::optional<qint64> m_endTime;
    std::vector<TerminalObject> m_terminals;
    int m_index = 0;
    QStackedLayout* m_pages;
};

} // namespace vanu
