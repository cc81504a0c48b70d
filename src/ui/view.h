// What pages and dialogs share: a place in the navigator's stack, tasks, and a result.
#pragma once

#include "base/completer.h"
#include "base/task_owner.h"

#include <QWidget>

#include <any>

namespace vanu::ui {

class Navigator;

/// Closing a view hides it and resumes whoever awaits it. It is deleted once the tasks that it
/// launched have ended, so a task may use `this` after any wait.
class View : public QWidget, public TaskOwner {
public:
    using Result = void;

    /// Closes this view, wherever it is in the stack, without a result. May be repeated.
    void close();
    [[nodiscard]] bool isClosed() const { return m_result.isCompleted(); }
    [[nodiscard]] bool isPortrait() const { return height() > width(); }
    [[nodiscard]] const QString& routeName() const { return m_routeName; }

    /// Whether Escape, and for a dialog a tap outside it, closes the view.
    void setDismissible(bool dismissible) { m_dismissible = dismissible; }
    [[nodiscard]] bool isDismissible() const { return m_dismissible; }

    /// The view that holds the widget, or null.
    [[nodiscard]] static View* of(QWidget* widget);

protected:
    View();

    /// It is in the stack and showing. The place to launch tasks that open other views.
    virtual void opened() {}
    /// It is on top again, as what covered it has closed.
    virtual void revealed() {}
    /// It has left the stack. The place to stop timers.
    virtual void closed() {}
    /// Called before it first shows, and whenever the window turns.
    virtual void arrange(bool /*portrait*/) {}
    /// Escape, the app bar's back button, or a tap outside a dialog.
    virtual void back();
    /// Whether it hides everything beneath it.
    [[nodiscard]] virtual bool isOpaque() const = 0;

    void closeWith(std::any result);
    /// For the constructor: other views open beneath it, and only `close` removes it.
    void pinOnTop() { m_pinned = true; }

    /// Typed keys that no field takes go to the view's keypad, when it has one.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class Navigator;
    friend class AppBar;

    void tasksEnded() override;

    Completer<std::any> m_result;
    QString m_routeName;
    bool m_dismissible = true;
    bool m_pinned = false;
    std::optional<bool> m_arrangedForPortrait;
};

/// A page or dialog that can close with a value: `class SeatCount : public DialogOf<int>`.
template <typename Base, typename T>
class WithResult : public Base {
public:
    using Result = T;
    using Base::Base;

    void finish(T result) { this->closeWith(std::move(result)); }
};

} // namespace vanu::ui
