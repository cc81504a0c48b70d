#include "ui/navigator.h"

#include "base/screen_first.h"
#include "ui/drag_scroller.h"
#include "ui/snackbar.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <ranges>

namespace vanu {
namespace {

ui::Navigator* currentNavigator = nullptr;

} // namespace

ui::Navigator& navigator()
{
    Q_ASSERT(currentNavigator);
    return *currentNavigator;
}

namespace ui {

Navigator::Navigator()
{
    currentNavigator = this;
    QCoreApplication::instance()->installEventFilter(new DragScroller(this));
    QCoreApplication::instance()->installEventFilter(this);
    keepClearOfPresses();
}

Navigator::~Navigator()
{
    QCoreApplication::instance()->removeEventFilter(this);
    m_stack.clear();
    // Views may still ask for the navigator as they go.
    while (!children().isEmpty())
        delete children().last();
    currentNavigator = nullptr;
}

void Navigator::pop()
{
    if (m_stack.size() > 1 && !top()->m_pinned)
        top()->close();
}

void Navigator::popTo(const QString& routeName)
{
    closeAbove([&](const View& view) { return view.routeName() == routeName; });
}

void Navigator::closeDialogs()
{
    closeAbove([](const View& view) { return view.isOpaque() || !view.isDismissible(); });
}

// From the bottom up, so that only the view that stays is revealed.
void Navigator::closeAbove(const std::function<bool(const View&)>& stays)
{
    std::vector<View*> leaving;
    for (View* view : m_stack | std::views::reverse) {
        if (view->m_pinned)
            continue;
        if (stays(*view) || view == m_stack.front())
            break;
        leaving.push_back(view);
    }
    for (View* view : leaving | std::views::reverse)
        view->close();
}

QString Navigator::currentRouteName() const
{
    const auto page = std::find_if(m_stack.rbegin(), m_stack.rend(), std::mem_fn(&View::isOpaque));
    return page == m_stack.rend() ? QString() : (*page)->routeName();
}

bool Navigator::contains(const QString& routeName) const
{
    return std::ranges::find(m_stack, routeName, &View::routeName) != m_stack.end();
}

Completer<std::any> Navigator::add(std::unique_ptr<View> view, const QString& routeName,
                                   std::vector<View*> replaced)
{
    const Completer<std::any> closing = view->m_result;
    if (view->isClosed())
        return closing;
    View* added = view.release();
    added->m_routeName = routeName;
    added->setParent(this);
    added->setGeometry(rect());
    const auto firstPinned = std::ranges::find_if(m_stack, &View::m_pinned);
    if (firstPinned != m_stack.end())
        added->stackUnder(*firstPinned);
    m_stack.insert(firstPinned, added);
    const qint64 now = Clock::nowMs();
    const bool underTheFinger = m_tappedAt && now - *m_tappedAt < settleTime.count();
    m_opened = underTheFinger ? added : nullptr;
    m_openedAt = now;
    showTopViews();
    for (View* old : replaced) {
        if (!old->m_pinned)
            old->close();
    }
    runReportingErrors([added] { added->opened(); });
    return closing;
}

void Navigator::remove(View& view)
{
    const bool wasOnTop = top() == &view;
    if (std::erase(m_stack, &view) == 0)
        return;
    showTopViews();
    view.hide();
    runReportingErrors([&] { view.closed(); });
    if (wasOnTop && top())
        runReportingErrors([this] { top()->revealed(); });
}

void Navigator::showTopViews()
{
    if (!top())
        return;
    // The focus moves first: Qt would otherwise move it on from a view that is being hidden, and
    // that view would forget its field.
    QWidget* focus = top()->focusWidget();
    top()->show();
    (focus && focus->isVisibleTo(top()) ? focus : top())->setFocus();

    bool covered = false;
    for (View* view : m_stack | std::views::reverse) {
        view->setVisible(!covered);
        covered = covered || view->isOpaque();
    }
    // Each widget that is shown asks to be painted by an event of its own. Coming after a paint
    // that was already asked for, those of a new page would paint it all a second time; taken
    // now, they join that paint.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

// Work that can wait waits from an input until the window has painted what it brought.
void Navigator::noteForTheScreen(const QObject& watched, const QEvent& event) const
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
        screenFirst::noteInput();
        break;
    case QEvent::UpdateRequest:
        if (&watched == this)
            screenFirst::notePainted();
        break;
    default:
        break;
    }
}

bool Navigator::eventFilter(QObject* watched, QEvent* event)
{
    noteForTheScreen(*watched, *event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (watched->isWidgetType())
            m_tappedAt = Clock::nowMs();
        if (watched->isWidgetType() && isBroughtByTheTapBefore(*static_cast<QMouseEvent*>(event))) {
            m_holdsRelease = true;
            emit userActed();
            return true;
        }
        [[fallthrough]];
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
    case QEvent::Wheel:
        emit userActed();
        return false;
    case QEvent::MouseButtonDblClick:
        // The second half of a double tap is not meant for the view that the first half brought.
        return watched->isWidgetType() && m_pressedView != top();
    case QEvent::MouseButtonRelease:
        return watched->isWidgetType() && std::exchange(m_holdsRelease, false);
    default:
        return false;
    }
}

Milliseconds Navigator::unsettledFor() const
{
    if (!m_opened || m_opened != top())
        return 0ms;
    // A clock set back meanwhile, as a test's or a time server's, holds nothing back.
    const qint64 now = Clock::nowMs();
    if (now < m_openedAt)
        return 0ms;
    return std::max(Milliseconds(m_openedAt - now) + settleTime, 0ms);
}

// Nor is a quick tap elsewhere: a finger that goes on typing, as on the key that the last digit of
// a code makes needless, would press whatever the new view has there. A view that a tap opened is
// not yet seen for a second, so every press on it is held back until then; one that opened on its
// own, as the lock on a timer, takes the first press, and one revealed again is known, and only a
// quick second tap is held back from it. A press is offered to each widget from
// the one beneath the finger outwards, and is judged at the first.
bool Navigator::isBroughtByTheTapBefore(const QMouseEvent& press)
{
    if (press.timestamp() == m_pressedAt)
        return false;
    const auto interval =
        static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const bool brought =
        unsettledFor() > 0ms
        || (m_pressedView != top() && m_pressedAt && press.timestamp() - *m_pressedAt < interval);
    m_pressedView = top();
    m_pressedAt = press.timestamp();
    return brought;
}

void Navigator::resizeEvent(QResizeEvent*)
{
    for (View* view : m_stack)
        view->setGeometry(rect());
}

void Navigator::showEvent(QShowEvent*)
{
    if (std::exchange(m_wasHidden, false))
        emit resumed();
}

void Navigator::hideEvent(QHideEvent*)
{
    m_wasHidden = true;
}

} // namespace ui
} // namespace vanu
