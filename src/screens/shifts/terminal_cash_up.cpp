/*
 * Loads the shop's terminals, builds one page for each and walks through them in order. The pages
 * are stacked in the order of the terminal list, so one index serves both. A page reports that it
 * is done through its callback, which moves the index on, and the walk finishes with true after
 * the last one. The type given at the start decides whether the pages take floats or cash-ups.
 */
#include "screens/shifts/terminal_cash_up.h"

#include "base/registry.h"
#include "screens/shifts/cash_up_pages.h"
#include "services/backoffice/sync_controller.h"
#include "store/identity.h"
#include "ui/alert_box.h"
#include "ui/layout.h"

#include <QStackedLayout>

#include <algorithm>

namespace vanu {

TerminalCashUp::TerminalCashUp(ShiftType type, std::optional<qint64> startTime,
                               std::optional<qint64> endTime)
    : m_type(type), m_startTime(startTime), m_endTime(endTime), m_pages(new QStackedLayout)
{
    setLayout(m_pages);
}

void TerminalCashUp::opened()
{
    launch([this] { return loadData(); });
}

Task<> TerminalCashUp::loadData()
{
    // Repeats until a list with at least one terminal arrives; an empty list is treated like a
    // failed load.
    for (;;) {
        const std::optional<std::vector<TerminalObject>> terminals =
            co_await Registry::find<SyncController>().getAllTerminals();
        if (terminals && !terminals->empty()) {
            m_terminals = *terminals;
            break;
        }
        const std::optional<int> answer =
            co_await ui::ask({.title = "Alert",
                              .text = "The shop's terminals could not be loaded.",
                              .buttons = {"Cancel", "Retry"}});
        // Answers count from 0 in the order of the buttons, so 1 is Retry. Anything else, no
        // answer included, ends the walk with false.
        if (answer != 1) {
            finish(false);
            co_return;
        }
    }
    for (const TerminalObject& terminal : m_terminals) {
        // The page calls back without waiting, so the step to the next terminal is launched as a
        // task of this screen.
        CashUpTerminal page{terminal.id, terminal.name,
                            [this] { launch([this] { return next(); }); }};
        if (m_type == ShiftType::START)
            m_pages->addWidget(new CashUpStart(std::move(page)));
        else
            m_pages->addWidget(
                new CashUp(std::move(page), m_startTime.value_or(0), m_endTime.value_or(0)));
    }
    showPage(0);
}

void TerminalCashUp::showPage(int index)
{
    // The page is made current before it begins, because begin expects to be called once the page
    // shows.
    m_pages->setCurrentIndex(index);
    if (auto* start = dynamic_cast<CashUpStart*>(m_pages->currentWidget()))
        start->begin();
    else if (auto* end = dynamic_cast<CashUp*>(m_pages->currentWidget()))
        end->begin();
}

Task<> TerminalCashUp::next()
{
    ++m_index;
    // With 3 terminals the index goes 0, 1, 2, and the step to 3 ends the walk before the list is
    // read.
    if (m_index >= static_cast<int>(m_terminals.size())) {
        finish(true);
        co_return;
    }
    const TerminalObject& terminal = m_terminals[m_index];
    const std::vector<qint64> skipped = utils::getSkippingTerminals();
    const bool prompt = std::ranges::find(skipped, terminal.id) == skipped.end();
    // A skipped terminal gets no prompt, but its page is still shown and begun below. For the
    // others the page is switched first, so that it already stands behind the question.
    if (prompt) {
        m_pages->setCurrentIndex(m_index);
        co_await ui::ask({.title = "Alert",
                          .text = "Now Enter the cash denominations for " + terminal.name,
                          .buttons = {"Ok"},
                          .dismissible = true});
    }
    showPage(m_index);
}

} // namespace vanu
