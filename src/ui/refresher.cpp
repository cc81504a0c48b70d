/*
 * Merges requests through a stale flag: the first queues a check, later ones find the flag set,
 * and a hidden widget keeps it until its Show event queues a check again.
 */
#include "ui/refresher.h"

#include "base/error_report.h"

#include <QEvent>
#include <QWidget>

namespace vanu::ui {

Refresher::Refresher(QWidget& widget, std::function<void()> reload)
    : m_widget(widget), m_reload(std::move(reload))
{
    widget.installEventFilter(this);
}

void Refresher::request()
{
    if (!std::exchange(m_stale, true))
        schedule();
}

bool Refresher::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show && m_stale)
        schedule();
    return false;
}

void Refresher::schedule()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag is cleared before the reload, so a request made during it queues another.
            if (m_widget.isVisible() && std::exchange(m_stale, false))
                runReportingErrors(m_reload);
        },
        Qt::QueuedConnection);
}

} // namespace vanu::ui
