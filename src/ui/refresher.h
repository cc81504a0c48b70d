// Reloads a view when its data changes, but only while someone can see it.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace vanu::ui {

/// A burst of requests gives one reload, before the next frame. While the widget is hidden it
/// gives none until the widget shows again.
class Refresher : public QObject {
public:
    Refresher(QWidget& widget, std::function<void()> reload);

    void request();

    template <typename Sender, typename Signal>
    void follow(const Sender& sender, Signal signal)
    {
        connect(&sender, signal, this, &Refresher::request);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void schedule();

    QWidget& m_widget;
    std::function<void()> m_reload;
    bool m_stale = false;
};

} // namespace vanu::ui
