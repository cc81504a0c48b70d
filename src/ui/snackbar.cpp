#include "ui/snackbar.h"

#include "ui/navigator.h"
#include "ui/painting.h"

namespace vanu::ui {
namespace {

class Snackbar : public QWidget {
public:
    Snackbar(const QString& title, const QString& message)
        : QWidget(&navigator()), m_text(title.isEmpty() ? message : title + '\n' + message)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleName(m_text);
        const QRect window = parentWidget()->rect();
        const int barWidth = std::min(520, window.width() - 2 * padding);
        const int barHeight =
            wrappedTextHeight(m_text, style, barWidth - 2 * padding) + 2 * padding;
        setGeometry((window.width() - barWidth) / 2, window.height() - barHeight - 24, barWidth,
                    barHeight);
        m_closing.startOnce(3s, [this] { deleteLater(); });
        show();
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        fillRounded(painter, rect(), Tone::Text);
        drawWrappedText(painter, rect() - (QMargins() + padding), m_text, style, Qt::AlignCenter);
    }

    static constexpr TextStyle style = text::strong.in(Tone::Background);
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

} // namespace vanu::ui
