// One kitchen ticket alone, half the screen wide, for reading a long order. It shows the ticket as
// it was handed over, with its own bumps, recalls and ticks.
#pragma once

#include "base/clock.h"
#include "services/kitchen_display/kds_controller.h"
#include "ui/page.h"

namespace vanu {

class KdsTicketCard;

namespace ui {
class Button;
}

class WholeItem : public ui::Page {
public:
    /// `alone` where it takes the place of the kitchen display, which leaves nothing beneath it.
    explicit WholeItem(KdsTicket ticket, bool alone = false);

protected:
    void opened() override;
    /// Escape and the back arrow lead back to the cards, as a 5 does.
    void back() override { minimise(); }
    void closed() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void toggle();
    void tick(const QString& lineId, bool done);
    /// Back to the kitchen display below, or to a new one when there is none.
    void minimise();

    KdsController& m_kds;
    KdsTicket m_ticket;
    KdsTicketCard* m_card;
    ui::Button* m_back;
    Timer m_clock;
};

} // namespace vanu
