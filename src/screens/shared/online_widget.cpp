/*
 * Keeps two views in one row and shows exactly one of them, following the event controller's
 * connection signal.
 */
#include "screens/shared/online_widget.h"

#include "base/registry.h"
#include "services/links/event_controller.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace vanu {

OnlineWidget::OnlineWidget()
    : OnlineWidget(ui::label(" Online", ui::text::strong.in(ui::Tone::Success)),
                   ui::label(" Offline", ui::text::strong.in(ui::Tone::Danger)))
{}

OnlineWidget::OnlineWidget(QWidget* online, QWidget* offline)
{
    setLayout(ui::row({online, offline}));
    const auto showState = [online, offline](bool connected) {
        online->setVisible(connected);
        offline->setVisible(!connected);
    };
    const EventController& events = Registry::find<EventController>();
    // Set once by hand, since the signal reports only later changes. With this widget as context,
    // the connection ends before the captured views could dangle.
    showState(events.socketConnected());
    connect(&events, &EventController::socketConnectedChanged, this, showState);
}

} // namespace vanu
