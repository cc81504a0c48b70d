/*
 * Shows a single ticket as a card without a height bound and lets keys and taps act on it. The
 * view and the card hold separate copies of the ticket, so a bump goes to the controller, is
 * applied to the view's copy and is then handed to the card. A timer that runs between opened and
 * closed repaints the card so that its age moves on. Minimising leads back to the kitchen display,
 * whether or not one is already open below.
 */
#include "screens/kitchen_display/whole_item.h"

#include "base/registry.h"
#include "screens/kitchen_display/kds_home_page.h"
#include "screens/kitchen_display/kds_ticket_card.h"
#include "screens/shared/routes.h"
#include "store/identity.h"
#include "ui/app_bar.h"
#include "ui/button.h"
#include "ui/layout.h"
#include "ui/navigator.h"
#include "ui/panel.h"

#include <QResizeEvent>

namespace vanu {

using namespace ui;

namespace {

// Text for the help overlay; kdsKeyOf and keyPressEvent decide what the keys do, so a change there
// has to be made here too.
const KeyBindings wholeBindings{
    {"5", "Minimise Order"},
    {"Keypad 5", "Minimise Order"},
    {"Enter", "Move to Running/Completed"},
    {"Keypad Enter", "Move to Running/Completed"},
};

/// Keeps the card at half the width of the screen, in the middle.
class HalfWidth : public QWidget {
public:
    explicit HalfWidth(QWidget* content) : m_content(content)
    {
        content->setParent(this);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }
    bool event(QEvent* event) override
    {
        // With no layout on this widget, the card's updateGeometry arrives here as a
        // LayoutRequest. Without this, a ticket that grew would keep its old height.
        if (event->type() == QEvent::LayoutRequest)
            place();
        return QWidget::event(event);
    }

private:
    void place()
    {
        // A width of 1000 gives a card of 500 at x 250; a width of 500 gives the least, 320, at x
        // 90.
        const int width = std::max(320, this->width() / 2);
        const int height = m_content->heightForWidth(width);
        m_content->setGeometry((this->width() - width) / 2, 0, width, height);
        setFixedHeight(height);
    }

    QWidget* m_content;
};

} // namespace

WholeItem::WholeItem(KdsTicket ticket, bool alone)
    : m_kds(Registry::find<KdsController>()), m_ticket(std::move(ticket))
{
    setFocusPolicy(Qt::StrongFocus);
    m_card = new KdsTicketCard(
        m_ticket, {.wholeView = true},
        {.toggle = [this] { toggle(); },
         .expand = [this] { launch([this] { return navigator().show<WholeItem>(m_ticket); }); },
         .tick = [this](const QString& lineId, bool done) { tick(lineId, done); }});
    m_back = AppBar::backButton();
    m_back->setVisible(!alone);
    auto* body = new ScrollArea(column({new HalfWidth(m_card), stretch()}, {.around = padding}));
    setLayout(
        column({new AppBar(std::vector<Item>{m_back, stretch()}), grow(body)}, {.between = 0}));
}

void WholeItem::opened()
{
    // Keys reach keyPressEvent once the view has the focus.
    setFocus();
    m_clock.startRepeating(1s, [this] { m_card->update(); });
}

void WholeItem::closed()
{
    m_clock.stop();
}

void WholeItem::toggle()
{
    // Read before the copy changes, since both the request and the local bump depend on the old
    // state. Updating the copy makes the next press ask for the opposite.
    const bool completed = KdsController::isCompletedHere(m_ticket.ticket);
    m_kds.changeTicketStatus(completed ? "PENDING" : "COMPLETED", m_ticket.ticketId());
    m_ticket.ticket.writeKds =
        kds::withBump(m_ticket.ticket.writeKds, utils::getCurrentTerminal(), !completed);
    m_card->setTicket(m_ticket);
}

void WholeItem::tick(const QString& lineId, bool done)
{
    m_kds.markOrderAsCompleted(done, lineId);
    m_card->setTicket(m_ticket);
}

void WholeItem::minimise()
{
    const std::vector<View*>& stack = navigator().stack();
    const auto self = std::ranges::find(stack, this);
    // Looks just at the views beneath this one. A display found there is returned to; otherwise
    // this view is replaced by a new one.
    const bool displayBelow = std::any_of(stack.begin(), self, [](View* view) {
        return dynamic_cast<KdsHomePage*>(view) != nullptr;
    });
    if (displayBelow)
        navigator().popTo(KitchenDisplayRoute::name);
    else
        navigator().replace(*this, KitchenDisplayRoute{});
}

void WholeItem::keyPressEvent(QKeyEvent* event)
{
    switch (kdsKeyOf(*event)) {
    case KdsKey::Toggle:
        toggle();
        break;
    case KdsKey::ExpandReplacing:
    case KdsKey::ExpandOver:
        minimise();
        break;
    case KdsKey::Help:
        showKeyHelp(*this, wholeBindings);
        break;
    // Keys without a meaning here go on to the page's own handling.
    default:
        Page::keyPressEvent(event);
    }
}

} // namespace vanu
