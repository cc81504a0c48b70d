// What a control does when it is used.
#pragma once

#include "base/task.h"

#include <chrono>
#include <functional>
#include <memory>

class QWidget;

namespace vanu::ui {

/// Any callable that returns nothing or a Task; a coroutine lambda with captures is safe here.
template <typename... Arguments>
class Handler {
public:
    Handler() = default;

    template <std::invocable<Arguments...> Callable>
        requires(!std::same_as<Callable, Handler>)
    Handler(Callable callable)
        : m_call([callable = std::move(callable)](Arguments... arguments) mutable -> Task<> {
              if constexpr (std::is_void_v<std::invoke_result_t<Callable, Arguments...>>)
                  callable(std::move(arguments)...);
              else
                  co_await callable(std::move(arguments)...);
              co_return;
          })
    {}

    explicit operator bool() const { return static_cast<bool>(m_call); }

    /// For a caller that keeps this handler alive until the task ends.
    [[nodiscard]] Task<> operator()(Arguments... arguments) const
    {
        return m_call(std::move(arguments)...);
    }

    /// Runs as a task of the view that holds the control.
    void launch(QWidget& control, Arguments... arguments) const;

private:
    std::function<Task<>(Arguments...)> m_call;
};

using Action = Handler<>;

inline constexpr std::chrono::milliseconds longPressTime{500};

/// Launches a task on the view that holds the widget, for a part of a screen that is no view.
void launchOn(QWidget& widget, std::function<Task<>()> start);

template <typename... Arguments>
void Handler<Arguments...>::launch(QWidget& control, Arguments... arguments) const
{
    if (m_call)
        launchOn(control, [call = m_call, arguments...] { return call(arguments...); });
}

} // namespace vanu::ui
