#include "ui/button.h"

#include "ui/painting.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QStyleHints>

namespace vanu::ui {

Button::Button(ButtonOptions options, Action action)
    : m_options(std::move(options)), m_action(std::move(action))
{
    setText(m_options.text);
    setShortcut({}); // An "&" in a name is no mnemonic.
    setAccessibleName(m_options.name);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, &Button::act);
}

void Button::act()
{
    if (!m_action || m_acting)
        return;
    launchOn(*this, [self = QPointer(this), action = m_action]() -> Task<> {
        self->m_acting = true;
        const auto done = qScopeGuard([&] {
            if (self)
                self->m_acting = false;
        });
        co_await action();
    });
}

void Button::mousePressEvent(QMouseEvent* event)
{
    m_pressedAt = event->timestamp();
    QAbstractButton::mousePressEvent(event);
}

void Button::mouseDoubleClickEvent(QMouseEvent* event)
{
    const auto interval =
        static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (!m_pressedAt || event->timestamp() - *m_pressedAt > interval) {
        event->accept();
        return;
    }
    QAbstractButton::mouseDoubleClickEvent(event);
}

void Button::setLongPressAction(Action action)
{
    connect(this, &QAbstractButton::pressed, this, [this, action = std::move(action)] {
        m_longPress.startOnce(longPressTime, [this, action] {
            if (!isDown())
                return;
            setDown(false);
            action.launch(*this);
        });
    });
}

void Button::setIcon(Icon icon)
{
    m_options.icon = icon;
    updateGeometry();
    update();
}

void Button::setButtonStyle(ButtonStyle style)
{
    m_options.style = style;
    update();
}

void Button::setSelected(bool selected)
{
    if (std::exchange(m_selected, selected) != selected)
        update();
}

void Button::setIconTone(Tone tone)
{
    m_iconTone = tone;
    update();
}

void Button::setBadge(int count)
{
    m_badge = count;
    update();
}

QSize Button::sizeHint() const
{
    if (text().isEmpty())
        return minimumSizeHint();
    const bool iconBeside = m_options.icon != Icon::None && !m_options.iconAbove;
    const int sides = m_options.style == ButtonStyle::Chip ? 48 : 2 * padding;
    return {textWidth(text(), textStyle()) + (iconBeside ? m_options.iconSize + gap : 0) + sides,
            m_options.height};
}

QSize Button::minimumSizeHint() const
{
    return {touchSize, m_options.height};
}

bool Button::hasAccentFill() const
{
    return m_options.style == ButtonStyle::Primary
           || (m_selected && m_options.style != ButtonStyle::Chip);
}

TextStyle Button::textStyle() const
{
    const TextStyle style = text::strong.sized(m_options.textSize);
    if (hasAccentFill())
        return style.in(isEnabled() ? Tone::OnAccent : Tone::Text);
    switch (m_options.style) {
    case ButtonStyle::Danger:
        return style.in(Tone::Danger);
    case ButtonStyle::Success:
        return style.in(Tone::Success);
    case ButtonStyle::Flat:
    case ButtonStyle::Chip:
        return style.in(m_selected ? Tone::Text : Tone::Muted);
    default:
        return style;
    }
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : 0.4);
    paintFace(painter);
    paintContent(painter);
    if (m_badge > 0)
        paintBadge(painter);
}

void Button::paintFace(QPainter& painter) const
{
    const ButtonStyle style = m_options.style;
    const int radius = style == ButtonStyle::Chip ? std::min(height() / 2, 28) : cornerRadius;
    if (hasAccentFill() && isEnabled()) {
        fillRounded(painter, rect(),
                    style == ButtonStyle::Primary ? accentGradient(rect()) : colour(Tone::Accent));
    } else if (style != ButtonStyle::Flat) {
        fillRounded(painter, rect(), style == ButtonStyle::Inset ? Tone::Line : Tone::Raised,
                    radius);
    }
    if (isDown())
        shadePressed(painter, rect(), radius);
    if (hasFocus())
        outlineRounded(painter, rect(), Tone::Text, radius);
    else if (style == ButtonStyle::Chip && m_selected)
        outlineRounded(painter, rect(), Tone::AccentText, radius);
}

void Button::paintContent(QPainter& painter) const
{
    const TextStyle style = textStyle();
    const Tone iconTone = m_iconTone.value_or(style.tone);
    const int iconSize = m_options.icon == Icon::None ? 0 : m_options.iconSize;
    const int margin = m_options.alignStart ? padding : 4;
    QRect area = rect().adjusted(margin, 2, -margin, -2);

    if (text().isEmpty()) {
        drawIcon(painter, area, m_options.icon, iconTone, iconSize);
    } else if (m_options.iconAbove) {
        const int between = iconSize / 6;
        const int content = iconSize + between + wrappedTextHeight(text(), style, area.width());
        area.setTop(std::max(area.top(), (height() - content) / 2));
        drawIcon(painter, {area.topLeft(), QSize(area.width(), iconSize)}, m_options.icon, iconTone,
                 iconSize);
        drawWrappedText(painter, area.adjusted(0, iconSize + between, 0, 0), text(), style,
                        Qt::AlignHCenter | Qt::AlignTop);
    } else if (iconSize == 0) {
        drawWrappedText(painter, area, text(), style,
                        m_options.alignStart ? alignStart : Qt::AlignCenter);
    } else {
        const int lead = iconSize + (m_options.alignStart ? 12 : gap);
        if (!m_options.alignStart)
            area.adjust(std::max(0, (area.width() - lead - textWidth(text(), style)) / 2), 0, 0, 0);
        drawIcon(painter, {area.topLeft(), QSize(iconSize, area.height())}, m_options.icon,
                 iconTone, iconSize);
        drawText(painter, area.adjusted(lead, 0, 0, 0), text(), style);
    }
}

void Button::paintBadge(QPainter& painter) const
{
    const TextStyle style = text::strong.sized(14).in(Tone::OnAlarm);
    const QString count = QString::number(m_badge);
    const int badgeWidth = std::max(24, textWidth(count, style) + 12);
    const int inset = height() > 96 ? 12 : 2;
    const QRect badge(width() - badgeWidth - inset, inset, badgeWidth, 24);
    fillRounded(painter, badge, Tone::Alarm);
    drawText(painter, badge, count, style, Qt::AlignCenter);
}

void Button::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

Button* button(ButtonOptions options, Action action)
{
    return new Button(std::move(options), std::move(action));
}

Button* iconButton(Icon icon, const QString& name, Action action, ButtonStyle style)
{
    auto* made = new Button({.icon = icon, .style = style, .name = name}, std::move(action));
    made->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return made;
}

namespace {
constexpr const char* givenSize = "vanuGivenSize";
} // namespace

void keepGivenSize(QWidget& control)
{
    control.setProperty(givenSize, true);
}

bool hasGivenSize(const QWidget& control)
{
    return control.property(givenSize).toBool();
}

} // namespace vanu::ui
