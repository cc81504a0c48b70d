// The one window: a stack of pages and dialogs, and the table of routes that lead to them.
#pragma once

#include "base/clock.h"
#include "base/error_report.h"
#include "ui/view.h"

#include <QPointer>

#include <map>
#include <optional>
#include <typeindex>
#include <vector>

class QMouseEvent;

namespace vanu::ui {

/// What awaiting a view gives: nothing, or its result unless it was dismissed.
template <typename Result>
using Outcome = std::conditional_t<std::is_void_v<Result>, void, std::optional<Result>>;

/// A route is a struct with the screen's arguments, a `name`, and a `Result` type if it has one.
template <typename Route>
struct RouteResult {
    using Type = void;
};
template <typename Route>
    requires requires { typename Route::Result; }
struct RouteResult<Route> {
    using Type = typename Route::Result;
};

class Navigator : public QWidget {
    Q_OBJECT

public:
    Navigator();
    ~Navigator() override;

    /// Opens a page or dialog and ends when it closes.
    template <typename V, typename... Arguments>
    Task<Outcome<typename V::Result>> show(Arguments&&... arguments)
    {
        return open(std::make_unique<V>(std::forward<Arguments>(arguments)...));
    }

    template <typename V>
    Task<Outcome<typename V::Result>> open(std::unique_ptr<V> view)
    {
        return outcome<typename V::Result>(add(std::move(view), {}));
    }

    template <typename Route>
    Task<Outcome<typename RouteResult<Route>::Type>> push(const Route& route)
    {
        return outcome<typename RouteResult<Route>::Type>(add(make(route), Route::name));
    }

    /// Opens the route and closes `view`.
    template <typename Route>
    void replace(View& view, const Route& route)
    {
        add(make(route), Route::name, {&view});
    }

    /// Opens the route and closes everything else.
    template <typename Route>
    void replaceAll(const Route& route)
    {
        add(make(route), Route::name, m_stack);
    }

    /// Closes the top view unless it is the only one. Flows close their own view instead.
    void pop();
    /// Closes everything above the top-most view of that route, or above the first view.
    void popTo(const QString& routeName);
    /// Closes the dialogs above the top page that the user could dismiss.
    void closeDialogs();

    /// The screen is constructed from the route, or without arguments.
    template <typename Route, typename Screen>
    void registerRoute()
    {
        static_assert(
            std::is_void_v<typename RouteResult<Route>::Type>
            || std::is_same_v<typename RouteResult<Route>::Type, typename Screen::Result>);
        m_routes[typeid(Route)] = [](const void* route) -> std::unique_ptr<View> {
            if constexpr (std::is_constructible_v<Screen, const Route&>)
                return std::make_unique<Screen>(*static_cast<const Route*>(route));
            else
                return std::make_unique<Screen>();
        };
    }

    /// An entry that leads to a route is offered only when this holds.
    template <typename Route>
    [[nodiscard]] bool offers() const
    {
        return m_routes.contains(typeid(Route));
    }

    [[nodiscard]] View* top() const { return m_stack.empty() ? nullptr : m_stack.back(); }
    [[nodiscard]] const std::vector<View*>& stack() const { return m_stack; }
    /// Of the top page; dialogs above it do not count.
    [[nodiscard]] QString currentRouteName() const;
    [[nodiscard]] bool contains(const QString& routeName) const;

    /// A press within this long of a view opening is taken for the finger that opened it.
    static constexpr Milliseconds settleTime = 1s;
    /// How much longer a press on the top view would be held back: nothing once it has settled.
    [[nodiscard]] Milliseconds unsettledFor() const;

signals:
    /// Any touch, click or key.
    void userActed();
    /// The window is back from being hidden or minimised.
    void resumed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class View;

    template <typename Route>
    std::unique_ptr<View> make(const Route& route) const
    {
        if (!offers<Route>())
            throw Error(QString("No screen for the route ") + Route::name);
        return m_routes.at(typeid(Route))(&route);
    }

    template <typename Result>
    static Task<Outcome<Result>> outcome(Completer<std::any> closing)
    {
        [[maybe_unused]] const std::any result = co_await closing.wait();
        if constexpr (!std::is_void_v<Result>) {
            const auto* value = std::any_cast<Result>(&result);
            co_return value ? std::optional<Result>(*value) : std::optional<Result>();
        }
    }

    Completer<std::any> add(std::unique_ptr<View> view, const QString& routeName,
                            std::vector<View*> replaced = {});
    void remove(View& view);
    void closeAbove(const std::function<bool(const View&)>& stays);
    void showTopViews();
    /// Also notes the press.
    void noteForTheScreen(const QObject& watched, const QEvent& event) const;
    [[nodiscard]] bool isBroughtByTheTapBefore(const QMouseEvent& press);

    std::vector<View*> m_stack;
    std::map<std::type_index, std::unique_ptr<View> (*)(const void*)> m_routes;
    QPointer<View> m_pressedView;
    /// The view opened last by a tap, and when by the clock. A view that opened on its own, as on
    /// a timer or a message, is not under a finger.
    QPointer<View> m_opened;
    qint64 m_openedAt = 0;
    /// When the last press came, by the clock.
    std::optional<qint64> m_tappedAt;
    /// When the last press came, as the window system counts.
    std::optional<quint64> m_pressedAt;
    /// A press was held back, and so is its release.
    bool m_holdsRelease = false;
    bool m_wasHidden = false;
};

/// Keeps a view open for as long as it lives: `const Scoped<Spinning> waiting("Printing");`
template <typename V>
class Scoped {
public:
    template <typename... Arguments>
    explicit Scoped(Arguments&&... arguments);
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
    ~Scoped()
    {
        if (m_view)
            m_view->close();
    }

    /// Null once the view has been closed by other means.
    [[nodiscard]] V* get() const { return m_view && !m_view->isClosed() ? m_view.data() : nullptr; }

private:
    QPointer<V> m_view;
};

} // namespace vanu::ui

namespace vanu {

[[nodiscard]] ui::Navigator& navigator();

template <typename V>
template <typename... Arguments>
ui::Scoped<V>::Scoped(Arguments&&... arguments)
{
    auto view = std::make_unique<V>(std::forward<Arguments>(arguments)...);
    m_view = view.get();
    navigator().open(std::move(view));
}

} // namespace vanu
