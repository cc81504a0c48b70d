// The report of a period on screen: every terminal's figures, a block per terminal, the general
// counts, and the print of them.
#pragma once

#include "model/terminal_object.h"
#include "screens/shared/routes.h"
#include "services/shifts/report_print.h"
#include "ui/page.h"

namespace vanu {

namespace ui {
class Button;
class FigureTable;
} // namespace ui

class TerminalReport : public ui::Page {
public:
    explicit TerminalReport(const TerminalReportRoute& route = {});

protected:
    void opened() override;

private:
    [[nodiscard]] Task<> loadData();
    /// Sorted by name, without the terminals excluded from the report.
    void keepTerminals(std::vector<TerminalObject> terminals);
    [[nodiscard]] Task<> choose(bool start);
    void filterTicket();
    void compute();
    void showFigures();
    void showPeriod();
    [[nodiscard]] Task<> printReport();

    qint64 m_terminalId;
    Period m_period;
    /// The list kept from the last time the report was open, if there is one.
    std::optional<std::vector<TerminalObject>> m_storedTerminals;
    std::vector<TerminalObject> m_terminals;
    ReportTotals m_totals;
    std::vector<TerminalBlock> m_blocks;

    ui::Button* m_startButton;
    ui::Button* m_endButton;
    QWidget* m_loading;
    QWidget* m_report;
    ui::FigureTable* m_figures;
};

} // namespace vanu
