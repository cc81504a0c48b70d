/*
 * Shows plain text and icons in the theme's styles. A label paints a single line itself and leaves
 * wrapped or broken text to QLabel; label() and paragraph() make the same class and differ only in
 * word wrap.
 */
#include "ui/label.h"

#include "ui/painting.h"

namespace vanu::ui {

Label::Label(const QString& text, const TextStyle& style)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    setTextStyle(style);
}

void Label::setTextStyle(const TextStyle& style)
{
    m_style = style;
    setFont(ui::font(style));
    setForegroundRole(paletteRole(style.tone));
    update();
}

QSize Label::minimumSizeHint() const
{
    // A layout may narrow the label to touchSize, or to its text where that is shorter, since
    // paintEvent copes with a line that does not fit.
    const QSize whole = QLabel::minimumSizeHint();
    return {std::min(whole.width(), touchSize), whole.height()};
}

void Label::paintEvent(QPaintEvent* event)
{
    if (wordWrap() || text().contains('\n')) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawText(painter, contentsRect(), text(), m_style, alignment());
}

Label* label(const QString& text, const TextStyle& style, Qt::Alignment alignment)
{
    auto* made = new Label(text, style);
    // Qt::AlignLeft alone has no vertical part, so it is centred vertically; an alignment with
    // Qt::AlignTop is kept as given.
    made->setAlignment(alignment & Qt::AlignVertical_Mask ? alignment
                                                          : alignment | Qt::AlignVCenter);
    return made;
}

Label* paragraph(const QString& text, const TextStyle& style, Qt::Alignment alignment)
{
    Label* made = label(text, style, alignment);
    made->setWordWrap(true);
    return made;
}

IconLabel::IconLabel(Icon icon, Tone tone, int size) : m_icon(icon), m_tone(tone)
{
    setFixedSize(size, size);
}

void IconLabel::setIcon(Icon icon, Tone tone)
{
    m_icon = icon;
    m_tone = tone;
    update();
}

void IconLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawIcon(painter, rect(), m_icon, m_tone, height());
}

} // namespace vanu::ui
