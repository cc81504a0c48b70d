/*
 * Shows the figures of one period, for the whole business and for each terminal, and prints them.
 * The constructor, loadData() and filterTicket() all end in compute(), which fills m_totals and
 * m_blocks from m_period and m_terminals and has showFigures() rebuild the table from them.
 * keepTerminals() has to run before compute(), because the blocks follow m_terminals by position.
 * Printing takes the overall totals from the last compute() but reads each terminal's block
 * afresh.
 */
#include "screens/shifts/terminal_report.h"

#include "base/clock.h"
#include "base/completer.h"
#include "base/date_text.h"
#include "base/log.h"
#include "base/money.h"
#include "base/number_text.h"
#include "base/registry.h"
#include "config/config.h"
#include "data/database_controller.h"
#include "screens/shifts/period_picker.h"
#include "services/links/global_state_controller.h"
#include "services/printing/print_controller.h"
#include "store/identity.h"
#include "store/pref.h"
#include "store/pref_keys.h"
#include "ui/alert_box.h"
#include "ui/app_bar.h"
#include "ui/button.h"
#include "ui/figure_table.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/progress.h"

#include <algorithm>

namespace vanu {
namespace {

using ui::Icon;

constexpr ui::TextStyle rowStyle{18, QFont::Normal};
constexpr ui::TextStyle sectionStyle{18, QFont::DemiBold};

QString dollars(double amount)
{
    return Config::currency() + amountText(amount);
}

void addRow(ui::FigureTable& rows, const QString& label, const QString& value, bool bold = false)
{
    rows.addFigure(label, value, bold ? sectionStyle : rowStyle);
}

void addSection(ui::FigureTable& rows, const QString& title)
{
    rows.addTitle(title, sectionStyle);
}

// Reads only the terminal members of the block's totals. The all members of the same struct feed
// the overall section in showFigures().
void addTerminalBlock(ui::FigureTable& rows, const TerminalBlock& block)
{
    const ReportTotals& totals = block.totals;
    rows.addTitle(block.name, {21, QFont::DemiBold});
    rows.addDivider();
    addSection(rows, "Receivables");
    addRow(rows, "Unpaid", dollars(totals.terminalUnpaidDue));
    addRow(rows, "Pay Later Account", dollars(totals.terminalPayLaterDue));
    rows.addDivider();
    addSection(rows, "Payments");
    addRow(rows, "Cash", dollars(totals.terminalCash));
    addRow(rows, "EFTPOS", dollars(totals.terminalEftpos));
    for (const auto& [name, amount] : totals.terminalOtherPayments)
        addRow(rows, name, dollars(amount));
    rows.addDivider();
    addRow(rows, "Total Income", dollars(totals.terminalPayments), true);
    rows.addDivider();
}

constexpr Milliseconds listRefresh = 1s;

bool sameTerminals(const std::vector<TerminalObject>& one, const std::vector<TerminalObject>& other)
{
    // Compares place by place, so the same terminals in another order count as a change. Only the
    // id and the name matter, as the report uses nothing else of a terminal.
    return std::ranges::equal(one, other, [](const TerminalObject& a, const TerminalObject& b) {
        return a.id == b.id && a.name == b.name;
    });
}

/// Today, unless the route names a bound.
Period periodOf(const TerminalReportRoute& route)
{
    // Midnight at the start of the day. Opened at 15:20 on 5 March without bounds, the period runs
    // from 5 March 00:00 to 6 March 00:00. Each bound falls back on its own: a route that names
    // only 1 March as its start still ends at 6 March 00:00.
    const QDateTime today = Clock::now().date().startOfDay();
    return {route.startTime ? fromMicroseconds(*route.startTime) : today,
            route.endTime ? fromMicroseconds(*route.endTime) : today.addDays(1)};
}

} // namespace

// The route's terminal wins, then the one in the preferences, and 0 stands in when that text does
// not parse as a number.
TerminalReport::TerminalReport(const TerminalReportRoute& route)
    : m_terminalId(route.terminalId.value_or(parseInt64(Pref::get(prefs::terminalId)).value_or(0))),
      m_period(periodOf(route)),
      m_storedTerminals(GlobalStateController::storedTerminals()),
      m_startButton(ui::button({.textSize = 21}, [this] { return choose(true); })),
      m_endButton(ui::button({.textSize = 21}, [this] { return choose(false); })),
      m_loading(ui::group(
          ui::row({ui::stretch(), ui::label("Cooking Report please wait...", {30, QFont::Normal}),
                   new ui::Spinner, ui::stretch()}))),
      m_figures(new ui::FigureTable)
{
    // The text of these buttons is a date, so the accessible name is what tells the two bounds
    // apart.
    m_startButton->setAccessibleName("Start");
    m_endButton->setAccessibleName("End");
    auto* print = ui::button({.text = "Print", .icon = Icon::Print, .style = ui::ButtonStyle::Flat},
                             [this] { return printReport(); });
    auto* bar =
        ui::row({ui::grow(m_startButton), ui::label("To", ui::text::muted), ui::grow(m_endButton)});
    // The amounts end clear of the scroll bar.
    QBoxLayout* figures = ui::column({m_figures, ui::stretch()});
    figures->setContentsMargins(0, 0, 2 * ui::gap, 0);
    auto* scroller = new ui::ScrollArea(figures);
    m_report = ui::group(ui::column({bar, ui::grow(scroller)}, {.around = 12}));
    setLayout(ui::column(
        {new ui::AppBar("Terminal Report", {print}), ui::grow(m_loading), ui::grow(m_report)},
        {.between = 0}));
    showPeriod();
    // The list kept from the last time serves at once: the figures are laid out before the page
    // is first shown, so that its first frame is already the report. Only a terminal that has
    // never had the list waits for it.
    if (m_storedTerminals) {
        // Hands over a copy. m_storedTerminals keeps its own order and its excluded terminals, so
        // that loadData() can compare it with a fetched list like for like.
        keepTerminals(*m_storedTerminals);
        compute();
        m_loading->hide();
    } else {
        m_report->hide();
    }
}

void TerminalReport::opened()
{
    launch([this] { return loadData(); });
}

Task<> TerminalReport::loadData()
{
    auto& state = Registry::find<GlobalStateController>();
    // The kept list is asked for again once the report is on screen.
    if (m_storedTerminals)
        co_await delay(listRefresh);
    std::vector<TerminalObject> fetched = co_await state.loadTerminals();
    // Without a kept list even an empty answer goes through: the overall figures are then computed
    // and shown with no terminal blocks. With a kept list, an equal answer costs no second
    // computation.
    const bool changed = !m_storedTerminals || !sameTerminals(fetched, *m_storedTerminals);
    // A list that cannot be fetched leaves the one kept.
    if (changed && (!m_storedTerminals || !fetched.empty())) {
        keepTerminals(std::move(fetched));
        compute();
    }
    // These two calls change nothing when the constructor has already shown the report from the
    // kept list.
    m_loading->hide();
    m_report->show();
}

// m_blocks still belongs to the former list when this returns, so each caller goes on to
// compute().
void TerminalReport::keepTerminals(std::vector<TerminalObject> terminals)
{
    // Sorting before the removal is enough, as std::erase_if keeps the order of what stays.
    std::ranges::sort(terminals, {}, &TerminalObject::name);
    const std::vector<qint64> excluded = UiUtil::getExcludedTerminals();
    std::erase_if(terminals, [&](const TerminalObject& terminal) {
        return std::ranges::find(excluded, terminal.id) != excluded.end();
    });
    m_terminals = std::move(terminals);
}

Task<> TerminalReport::choose(bool start)
{
    // Despite its name, this refers to the start bound when start is true. Being a reference into
    // m_period, it lets the picked value be written straight back.
    QDateTime& end = start ? m_period.start : m_period.end;
    // A picker dismissed without a value leaves the bound as it was, but the figures are still
    // read again below.
    if (const std::optional<QDateTime> picked = co_await pickDateTime(start ? "Start" : "End", end))
        end = *picked;
    showPeriod();
    filterTicket();
}

void TerminalReport::filterTicket()
{
    // Equal bounds pass. Bounds in the wrong order leave the table with the figures of the last
    // computation.
    if (m_period.start > m_period.end) {
        Toast::show("start date must be lower than end date", 3s);
        return;
    }
    compute();
}

void TerminalReport::compute()
{
    // A figure that cannot be read leaves the figures as they were.
    try {
        // The braces make a list of one element, not a list of that length. The page's own
        // terminal goes first and the listed ones follow, so with m_terminalId 7 and listed
        // terminals 7 and 9 the ids are 7, 7, 9.
        std::vector<std::optional<qint64>> terminalIds{m_terminalId};
        for (const TerminalObject& terminal : m_terminals)
            terminalIds.emplace_back(terminal.id);
        std::vector<ReportTotals> figures =
            Report(Registry::find<DatabaseController>()).getRecordsOf(m_period, terminalIds);
        std::vector<TerminalBlock> blocks;
        // Index 0 belongs to m_terminalId, hence the shift by one: in the example above,
        // figures[1] is the block of terminal 7 and figures[2] that of terminal 9. This needs one
        // result per id, in the order asked.
        for (std::size_t index = 0; index < m_terminals.size(); ++index)
            blocks.push_back({m_terminals[index].name, std::move(figures[index + 1])});
        // The members are replaced only once every block is built, so an exception from the
        // reading above cannot leave new totals beside old blocks.
        m_totals = std::move(figures.front());
        m_blocks = std::move(blocks);
    } catch (const std::exception& failure) {
        qCWarning(logStore) << "The report could not be computed:" << failure.what();
    }
    showFigures();
}

void TerminalReport::showPeriod()
{
    m_startButton->setText(dateText(m_period.start, "dd MMM yy hh:mm aa"));
    m_endButton->setText(dateText(m_period.end, "dd MMM yy hh:mm aa"));
}

void TerminalReport::showFigures()
{
    const ReportTotals& all = m_totals;
    ui::FigureTable& rows = *m_figures;
    // The table is rebuilt whole on each call. Without this, the rows would be added below those
    // of the previous computation.
    rows.clear();
    rows.addTitle("***Terminal Report***", {20, QFont::Medium});
    rows.addDivider();
    addRow(rows, "Terminal Name", "");
    addRow(rows, "Start Date", dateText(m_period.start, "dd-MM-yyy"));
    addRow(rows, "End Date", dateText(m_period.end, "dd-MM-yyy"));
    rows.addDivider();
    addSection(rows, "Total Sales ( All Terminal )");
    addRow(rows, "Gross Sales", dollars(all.allGrossSales));
    addRow(rows, "Discount", dollars(all.allDiscount));
    addRow(rows, "Combo Discount", dollars(all.allComboDiscount));
    addRow(rows, "Total Unpaid", dollars(all.allUnpaidDue));
    addRow(rows, "Total Paylater", dollars(all.allPayLaterDue));
    addRow(rows, "Surcharge", dollars(all.allSurcharge));
    addRow(rows, "Gratuity", dollars(all.allGratuity));
    // Refunds, voids and voucher sales are shown as magnitudes: -12.5 and 12.5 give the same row.
    addRow(rows, "Refunds", dollars(std::abs(all.allRefunds)));
    addRow(rows, "Voids", dollars(std::abs(all.allVoidValue)));
    addRow(rows, "Cash In", amountText(all.cashInTotal));
    addRow(rows, "Cash Out", amountText(all.cashOutTotal));
    addRow(rows, "Net sales", dollars(all.allNetSales));
    addRow(rows, "Voucher Sales", dollars(std::abs(all.voucherSales)));
    addSection(rows, "Total Payments");
    addRow(rows, "Cash", dollars(all.allCash));
    addRow(rows, "EFTPOS", dollars(all.allEftpos));
    addRow(rows, "EFTPOS Cash Out", dollars(all.allEftposCashOut));
    for (const auto& [name, amount] : all.allOtherPayments)
        addRow(rows, name, dollars(amount));
    addRow(rows, "Total Payment Sum", dollars(all.allPayments));
    rows.addDivider();
    for (const TerminalBlock& block : m_blocks)
        addTerminalBlock(rows, block);
    addSection(rows, "General");
    addRow(rows, "Ticket Count", QString::number(all.allTicketCount));
    // The terminal members used in this section come from the first result in compute(), the one
    // asked for with m_terminalId.
    addRow(rows, "Average Heads", averageHeads(all.terminalGuests, all.terminalTicketCount));
    addRow(rows, "Void Count", decimalText(all.allVoidCount));
    addRow(rows, "Void Totals", dollars(all.terminalVoidValue));
    addRow(rows, "Refund count", QString::number(all.refundCount));
    addRow(rows, "Open Drawer Count", QString::number(all.drawerOpenings.size()));
    rows.addDivider();
    rows.addTitle("Powered by " + Config::poweredBy(), rowStyle);
    rows.showEntries();
}

Task<> TerminalReport::printReport()
{
    // Also the case when every terminal is excluded from the report, not only when the list has
    // yet to arrive.
    if (m_terminals.empty()) {
        co_await AlertBox::notify("Please try again");
        co_return;
    }
    ReportPrintout printout{.period = m_period,
                            .printedAt = Clock::now(),
                            .printedOn = Pref::get(prefs::terminalName),
                            .totals = m_totals};
    const Report report(Registry::find<DatabaseController>());
    for (const TerminalObject& terminal : m_terminals) {
        // A block that cannot be computed is left out, and the rest is printed.
        QString failed;
        try {
            // getRecords() runs before push_back(), so a failure adds no half-filled block to the
            // printout.
            printout.terminals.push_back({terminal.name, report.getRecords(m_period, terminal.id)});
        } catch (const std::exception& failure) {
            failed = QString::fromUtf8(failure.what());
        }
        if (!failed.isEmpty())
            co_await AlertBox::notify(failed);
    }
    Registry::find<PrintController>().reportPrint(terminalReportLayout(printout), true);
}

} // namespace vanu
