// Preloaded into an unchanged Qt program, so that the benchmark can watch and use its window.
//
// It writes one line once the first frame is drawn: the nanoseconds since the epoch, then the
// texts in the window. After that it answers each line of its input with one line:
//
//     tap NAME    1 when a button or list item of that name was there to tap, else 0
//     repaint     the nanoseconds that repainting the whole window took

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QWindow>

#include <unistd.h>

#include <chrono>
#include <iostream>
#include <optional>

namespace {

qint64 nowNanoseconds()
{
    return std::chrono::nanoseconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// The part of the widget that bears the name.
QRect areaNamed(const QWidget& widget, const QString& name)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text() == name || button->accessibleName() == name ? widget.rect() : QRect();
    const auto* list = qobject_cast<const QAbstractItemView*>(&widget);
    for (int row = 0; list && row < list->model()->rowCount(); ++row) {
        const QModelIndex item = list->model()->index(row, 0);
        if (item.data(Qt::AccessibleTextRole).toString().split('\n').contains(name))
            return list->visualRect(item).translated(list->viewport()->pos());
    }
    return {};
}

class Probe : public QObject {
public:
    Probe() : QObject(qApp) { qApp->installEventFilter(this); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_window = static_cast<QWidget*>(watched)->window();
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(this, [this] { reportFirstFrame(); }, Qt::QueuedConnection);
        }
        return false;
    }

    void reportFirstFrame()
    {
        std::cout << nowNanoseconds();
        for (const QLabel* label : m_window->findChildren<QLabel*>()) {
            if (label->isVisible())
                std::cout << ' ' << label->text().simplified().toStdString();
        }
        std::cout << std::endl;
        connect(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this),
                &QSocketNotifier::activated, this, [this] { answer(); });
    }

    void answer()
    {
        std::string line;
        if (!std::getline(std::cin, line))
            return QCoreApplication::exit();
        const QString command = QString::fromStdString(line);
        std::cout << (command == "repaint" ? repaint() : tap(command.section(' ', 1))) << std::endl;
    }

    qint64 repaint()
    {
        m_window->repaint(); // The process has been asleep, and cold caches would flatter others.
        const qint64 start = nowNanoseconds();
        m_window->repaint();
        return nowNanoseconds() - start;
    }

    bool tap(const QString& name)
    {
        const std::optional<QPoint> point = find(name);
        if (!point)
            return false;
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, *point, m_window->mapToGlobal(*point), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
            QCoreApplication::sendEvent(m_window->windowHandle(), &event);
        }
        return true;
    }

    std::optional<QPoint> find(const QString& name) const
    {
        for (const QWidget* widget : m_window->findChildren<QWidget*>()) {
            const QRect area = widget->isVisible() ? areaNamed(*widget, name) : QRect();
            const QPoint point = widget->mapTo(m_window, area.center());
            if (area.isValid() && widget->isAncestorOf(m_window->childAt(point)))
                return point;
        }
        return std::nullopt;
    }

    QWidget* m_window = nullptr;
};

void startProbe()
{
    new Probe;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
