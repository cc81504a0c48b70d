#include "base/completer.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace vanu {
namespace {

struct Suspended {
    quint64 serial;
    const detail::Wait::State* state;
    std::coroutine_handle<> waiter;
};

std::vector<Suspended> suspended;
quint64 lastSerial = 0;
bool cancelling = false;

void resume(quint64 serial)
{
    const auto entry = std::ranges::find(suspended, serial, &Suspended::serial);
    if (entry == suspended.end())
        return;
    const std::coroutine_handle<> waiter = entry->waiter;
    suspended.erase(entry);
    waiter.resume();
}

template <typename Action>
void post(Action action)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(action),
                              Qt::QueuedConnection);
}

} // namespace

void detail::Wait::wake(State& state)
{
    state.woken = true;
    for (const Suspended& entry : suspended) {
        if (entry.state == &state)
            post([serial = entry.serial] { resume(serial); });
    }
}

bool detail::Wait::await_ready() const
{
    return m_state.woken || cancelling;
}

void detail::Wait::await_suspend(std::coroutine_handle<> waiter) const
{
    suspended.push_back({++lastSerial, &m_state, waiter});
}

void detail::Wait::await_resume() const
{
    if (cancelling)
        throw Cancelled{};
}

Task<> delay(Milliseconds duration)
{
    co_await Completer<>().waitAtMost(duration);
}

Task<> yieldToEventLoop()
{
    const Completer<> turn;
    // Repaints are posted at low priority, so the second hop is what lets them through.
    post([turn] { post([turn] { turn.complete(); }); });
    co_await turn.wait();
}

void cancelAllWaits()
{
    cancelling = true;
    while (!suspended.empty())
        resume(suspended.back().serial);
    cancelling = false;
}

} // namespace vanu
