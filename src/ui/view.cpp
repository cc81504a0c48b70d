#include "ui/view.h"

#include "base/error_report.h"
#include "ui/key_pad.h"
#include "ui/navigator.h"

#include <QKeyEvent>
#include <QPointer>

namespace vanu::ui {

View::View()
{
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_NoMousePropagation);
}

void View::close()
{
    closeWith({});
}

void View::closeWith(std::any result)
{
    if (isClosed())
        return;
    m_result.complete(std::move(result));
    navigator().remove(*this);
    tasksEnded();
}

View* View::of(QWidget* widget)
{
    while (widget && !dynamic_cast<View*>(widget))
        widget = widget->parentWidget();
    return static_cast<View*>(widget);
}

void View::back()
{
    if (m_dismissible)
        close();
}

void View::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        runReportingErrors([this] { back(); });
        return;
    }
    for (QWidget* child : findChildren<QWidget*>()) {
        auto* keys = dynamic_cast<KeyGrid*>(child);
        if (keys && keys->isVisible() && keys->type(*event))
            return;
    }
}

void View::resizeEvent(QResizeEvent*)
{
    if (std::exchange(m_arrangedForPortrait, isPortrait()) != isPortrait())
        runReportingErrors([this] { arrange(isPortrait()); });
}

// Tab must not wander into the page beneath a dialog.
bool View::focusNextPrevChild(bool next)
{
    QWidget* const start = focusWidget() ? focusWidget() : this;
    QWidget* widget = start;
    do {
        widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain();
        if (isAncestorOf(widget) && widget->isVisible() && widget->isEnabled()
            && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy()) {
            widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    } while (widget != start);
    return true;
}

void View::tasksEnded()
{
    if (!isClosed())
        return;
    // Asked again at the last moment, as a signal may launch another task in between.
    QMetaObject::invokeMethod(
        &navigator(),
        [view = QPointer(this)] {
            if (view && !view->hasRunningTasks()) {
                // A child that is deleted has the window paint its place again, though it was
                // hidden long before. Moved out of the window, it leaves the next paint alone.
                view->move(navigator().rect().bottomRight() + QPoint(1, 1));
                delete view;
            }
        },
        Qt::QueuedConnection);
}

} // namespace vanu::ui
