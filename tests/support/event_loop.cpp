/*
 * Turns the Qt event loop by hand until it is quiet or a condition holds. runUntil also moves the
 * manual clock on when idle; waitUntil leaves it alone.
 */
#include "support/event_loop.h"

#include "support/manual_clock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace vanu::test {
namespace {

bool handleEvents()
{
    const bool busy = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
    // processEvents alone can leave objects passed to deleteLater undeleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return busy;
}

bool turnUntil(const std::function<bool()>& condition, Milliseconds idleStep)
{
    auto* clock = dynamic_cast<ManualClock*>(&Clock::current());
    // Measured in real time, so the wait ends even if the manual clock stands still.
    const QDeadlineTimer deadline(30s);
    for (settle(); !condition(); settle()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
        if (!handleEvents() && clock && idleStep > 0ms)
            clock->advance(idleStep);
    }
    return true;
}

} // namespace

void settle()
{
    constexpr int mostRounds = 1000; // An animation never goes quiet.
    int quietRounds = 0;
    // One busy round resets the count, so two quiet ones in a row are needed.
    for (int round = 0; round < mostRounds && quietRounds < 2; ++round)
        quietRounds = handleEvents() ? 0 : quietRounds + 1;
}

bool waitUntil(const std::function<bool()>& condition)
{
    return turnUntil(condition, 0ms);
}

bool runUntil(const std::function<bool()>& condition)
{
    return turnUntil(condition, 10ms);
}

} // namespace vanu::test
