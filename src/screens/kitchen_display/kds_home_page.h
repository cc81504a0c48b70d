// The kitchen display: the tickets still to do and those done here, as cards in two tabs, kept
// fresh while the kitchen works, and worked by touch or from a bump bar.
#pragma once

#include "base/clock.h"
#include "services/kitchen_display/kds_controller.h"
#include "ui/page.h"
#include "ui/refresher.h"

#include <QKeyEvent>

namespace vanu {

namespace ui {
class Button;
class Label;
} // namespace ui

class KdsGrid;

/// What a bump bar or keyboard key does, on the kitchen display and the whole-ticket view.
enum class KdsKey { None, Toggle, Next, Previous, ExpandReplacing, ExpandOver, SwitchTab, Help };

/// Keys of the main keyboard and of the numeric keypad do different things with 5.
[[nodiscard]] KdsKey kdsKeyOf(const QKeyEvent& event);

/// A key's name and what it does, as the overlay of F1 lists them.
using KeyBindings = std::vector<std::pair<QString, QString>>;
/// The overlay that F1 shows over `owner`, and that F1 or Escape hides again.
void showKeyHelp(ui::View& owner, KeyBindings bindings);

class KdsHomePage : public ui::Page {
public:
    KdsHomePage();

    [[nodiscard]] int tab() const { return m_tab; }
    [[nodiscard]] const std::optional<QString>& selectedTicketId() const { return m_selected; }

protected:
    void opened() override;
    void revealed() override;
    void closed() override;
    void keyPressEvent(QKeyEvent* event) override;
    /// Leaves only a display opened over another view: alone, it would leave the kitchen without
    /// its cards.
    void back() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showTab(int tab);
    /// Shows the current tickets, keeping the cards whose ticket has not changed unless `fresh`.
    void rebuild(bool fresh = false);
    void tick();
    [[nodiscard]] const std::vector<KdsTicket>& shownTickets() const;
    [[nodiscard]] std::vector<QString> shownIds() const;
    void select(std::optional<QString> ticketId);
    /// The selection, when its ticket is on the tab in view.
    [[nodiscard]] std::optional<QString> selectedInView() const;
    void toggle(const QString& ticketId);
    void expand(const QString& ticketId, bool replacing);
    [[nodiscard]] Task<> confirmClearAll();

    KdsController& m_kds;
    ui::Refresher m_refresher;
    int m_tab = 0;
    std::optional<QString> m_selected;
    std::optional<QString> m_saving;
    quint64 m_marksShown = 0;
    ui::Button* m_back;
    ui::Button* m_running;
    ui::Button* m_completed;
    ui::Label* m_empty;
    KdsGrid* m_grid;
    Timer m_clock;
    /// One reload a second after each change of the stored tickets.
    std::list<Timer> m_delayedReloads;
};

} // namespace vanu
