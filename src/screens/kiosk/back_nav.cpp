/*
 * Wraps a kiosk page with an idle timer and a notice that can take its place. Touches restart the
 * timer; when it runs out, the kiosk goes back to the landing screen, provided this page is on
 * top. Apart from that, each change of permissions decides anew whether the page or the notice is
 * shown.
 */
#include "screens/kiosk/back_nav.h"

#include "base/registry.h"
#include "screens/kiosk/kiosk_look.h"
#include "services/links/global_state_controller.h"
#include "ui/label.h"
#include "ui/navigator.h"
#include "ui/view.h"

#include <QStackedLayout>

namespace vanu {

BackNav::BackNav(QWidget* content)
    : m_idle([this] { expired(); }), m_stack(new QStackedLayout(this))
{
    // The order matters: showPermitted() picks the content as index 0 and the notice as index 1.
    m_stack->addWidget(content);
    m_stack->addWidget(ui::paragraph("Kiosk Temp Diabled please try again later.",
                                     kiosk::text::title, Qt::AlignCenter));
    // The navigator reports touches whatever page is showing, so only those made while this page
    // is visible and on top count.
    connect(&navigator(), &ui::Navigator::userActed, this, [this] {
        if (isVisible() && navigator().top() == ui::View::of(this))
            m_idle.reset();
    });
    auto& state = Registry::find<GlobalStateController>();
    connect(&state, &GlobalStateController::permissionsChanged, this, [this] { showPermitted(); });
    showPermitted();
}

BackNav::~BackNav() = default;

void BackNav::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A wait already running is not restarted when the page merely comes back into view.
    if (!m_idle.isRunning())
        m_idle.reset();
}

void BackNav::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A page hidden but still open keeps its timer running; only a closed one stops it.
    if (ui::View* page = ui::View::of(this); page && page->isClosed())
        m_idle.stop();
}

void BackNav::expired()
{
    // Under a dialog or another page the return waits for the next touch.
    ui::View* page = ui::View::of(this);
    if (page && !page->isClosed() && navigator().top() == page)
        kiosk::returnToLanding();
}

void BackNav::showPermitted()
{
    const auto& state = Registry::find<GlobalStateController>();
    const bool permitted =
        utils::modulePermission(state, "ENABLE_KIOSK", utils::PermissionScope::thisTerminal);
    m_stack->setCurrentIndex(permitted ? 0 : 1);
}

} // namespace vanu
