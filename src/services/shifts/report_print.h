// The terminal report on paper: the figures of all terminals, a block for each terminal, and the
// general counts.
#pragma once

#include "services/shifts/report.h"

#include <QByteArray>

namespace vanu {

struct TerminalBlock {
    QString name;
    ReportTotals totals;
};

struct ReportPrintout {
    Period period;
    QDateTime printedAt;
    /// This terminal's name, after "Printed on".
    QString printedOn;
    ReportTotals totals;
    std::vector<TerminalBlock> terminals;
};

/// The average of heads per ticket, "0" when there is no ticket.
[[nodiscard]] QString averageHeads(double guests, int tickets);

[[nodiscard]] QByteArray terminalReportLayout(const ReportPrintout& report);

} // namespace vanu
