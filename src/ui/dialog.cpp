#include "ui/dialog.h"

#include "base/error_report.h"
#include "ui/label.h"
#include "ui/painting.h"

#include <QMouseEvent>

namespace vanu::ui {

Dialog::Dialog(DialogOptions options)
    : m_options(std::move(options)),
      m_card(new QWidget(this)),
      m_title(paragraph({}, text::title)),
      m_titleControls(row({})),
      m_content(column({}, {.between = 12})),
      m_buttons(row({}))
{
    setDismissible(m_options.dismissible);
    Button* cross = nullptr;
    if (m_options.closeButton)
        cross = iconButton(Icon::Close, "Close", [this] { close(); });
    const int margin = m_options.placement == Placement::Centre ? 24 : padding;
    m_card->setLayout(
        column({row({grow(m_title), m_titleControls, cross}), grow(m_content), m_buttons},
               {.between = padding, .around = margin}));
    m_card->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setTitle(m_options.title);
}

void Dialog::setTitle(const QString& title)
{
    m_title->setText(title);
    m_title->setVisible(!title.isEmpty() || m_options.closeButton);
    setAccessibleName(title);
}

void Dialog::addContent(const Item& item)
{
    append(*m_content, item);
}

Button* Dialog::addButton(ButtonOptions options, Action action)
{
    // As large as the kiosk's customers need, who meet the same dialogs.
    options.height = std::max(options.height, 64);
    Button* added = button(std::move(options), std::move(action));
    m_buttons->setContentsMargins(0, 12, 0, 0);
    m_buttons->addWidget(added, 1);
    return added;
}

void Dialog::addTitleControl(QWidget* control)
{
    m_titleControls->addWidget(control);
}

bool Dialog::event(QEvent* event)
{
    const bool handled = View::event(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::LayoutRequest || type == QEvent::Show)
        placeCard();
    return handled;
}

void Dialog::placeCard()
{
    const int cardWidth = std::min(m_options.width, width() - 2 * padding);
    if (m_options.placement == Placement::Centre) {
        const int needed = m_card->hasHeightForWidth() ? m_card->heightForWidth(cardWidth)
                                                       : m_card->sizeHint().height();
        const int cardHeight =
            std::min(m_options.height > 0 ? m_options.height : needed, height() - 2 * padding);
        m_card->setGeometry((width() - cardWidth) / 2, (height() - cardHeight) / 2, cardWidth,
                            cardHeight);
    } else {
        const int left = m_options.placement == Placement::LeftEdge ? 0 : width() - cardWidth;
        m_card->setGeometry(left, 0, cardWidth, height());
    }
    update();
}

void Dialog::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), colour(Tone::Scrim));
    if (!m_options.transparent) {
        const int radius = m_options.placement == Placement::Centre ? panelRadius : 0;
        if (m_options.background)
            fillRounded(painter, m_card->geometry(), *m_options.background, radius);
        else
            fillRounded(painter, m_card->geometry(), Tone::Surface, radius);
    }
}

void Dialog::mousePressEvent(QMouseEvent* event)
{
    // Only presses that no control took come here.
    m_pressCloses = m_options.closesOnTap || !m_card->geometry().contains(event->pos());
}

void Dialog::mouseReleaseEvent(QMouseEvent*)
{
    if (std::exchange(m_pressCloses, false))
        runReportingErrors([this] { back(); });
}

} // namespace vanu::ui
