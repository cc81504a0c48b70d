#include "ui/snackbar.h"

#include "ui/navigator.h"
#include "ui/painting.h"

#include <QApplication>
#include <QMouseEvent>

#include <deque>

namespace vanu::ui {
namespace {

/// Remembers the controls pressed last, so that a message about one of them is not laid over it.
/// A flow may pass a PIN screen or a choice before it speaks, so a few are kept.
class RecentPresses : public QObject {
public:
    static RecentPresses& instance()
    {
        static QPointer<RecentPresses> presses;
        if (!presses)
            presses = new RecentPresses;
        return *presses;
    }

    /// Those still in view, in window coordinates.
    [[nodiscard]] std::vector<QRect> inView(const QWidget& window) const
    {
        std::vector<QRect> areas;
        for (const QPointer<QWidget>& pressed : m_pressed) {
            if (pressed && pressed->isVisible() && pressed->window() == window.window())
                areas.push_back({pressed->mapTo(&window, QPoint()), pressed->size()});
        }
        return areas;
    }

private:
    RecentPresses() : QObject(qApp) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::TouchBegin;
        if (!press || !receiver->isWidgetType())
            return false;
        // A press is offered to each widget from the one under the finger outwards: keep that one.
        auto* widget = static_cast<QWidget*>(receiver);
        const bool outwards = event == m_last && !m_pressed.empty() && m_pressed.front()
                              && widget->isAncestorOf(m_pressed.front());
        m_last = event;
        if (!outwards) {
            m_pressed.push_front(widget);
            if (m_pressed.size() > kept)
                m_pressed.pop_back();
        }
        return false;
    }

    static constexpr std::size_t kept = 8;
    std::deque<QPointer<QWidget>> m_pressed;
    const QEvent* m_last = nullptr;
};

class Snackbar : public QWidget {
public:
    Snackbar(const QString& title, const QString& message)
        : QWidget(&navigator()), m_text(title.isEmpty() ? message : title + '\n' + message)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleName(m_text);
        place();
        // Once the view that spoke has closed, as a PIN screen does, what lies beneath is known.
        QMetaObject::invokeMethod(this, [this] { place(); }, Qt::QueuedConnection);
        m_closing.startOnce(3s, [this] { deleteLater(); });
        show();
    }

private:
    /// At the foot of the window, unless that covers a control just pressed; then at its top, or
    /// else halfway.
    void place()
    {
        const QRect window = parentWidget()->rect();
        const int barWidth = std::min(520, window.width() - 2 * padding);
        const int barHeight =
            wrappedTextHeight(m_text, style, barWidth - 2 * padding) + 2 * padding;
        const int left = (window.width() - barWidth) / 2;
        const std::vector<QRect> pressed = RecentPresses::instance().inView(*parentWidget());
        const auto clear = [&](int top) {
            const QRect bar(left, top, barWidth, barHeight);
            return std::ranges::none_of(
                pressed, [&](const QRect& control) { return bar.intersects(control); });
        };
        const int tops[] = {window.height() - barHeight - margin, margin,
                            (window.height() - barHeight) / 2};
        const auto top = std::ranges::find_if(tops, clear);
        setGeometry(left, top == std::end(tops) ? tops[0] : *top, barWidth, barHeight);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        fillRounded(painter, rect(), Tone::Text);
        drawWrappedText(painter, rect() - (QMargins() + padding), m_text, style, Qt::AlignCenter);
    }

    static constexpr TextStyle style = text::strong.in(Tone::Background);
    static constexpr int margin = 24;
    QString m_text;
    Timer m_closing;
};

} // namespace

void showSnackbar(const QString& title, const QString& message)
{
    static QPointer<Snackbar> showing;
    delete showing;
    showing = new Snackbar(title, message);
}

void keepClearOfPresses()
{
    std::ignore = RecentPresses::instance();
}

} // namespace vanu::ui
