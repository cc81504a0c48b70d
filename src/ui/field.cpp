#include "ui/field.h"

#include "ui/choice_dialog.h"
#include "ui/drag_scroller.h"
#include "ui/painting.h"

#include <QKeyEvent>
#include <QPointer>

namespace vanu::ui {
namespace {

void paintWell(QWidget& field)
{
    QPainter painter(&field);
    painter.setOpacity(field.isEnabled() ? 1 : 0.4);
    fillRounded(painter, field.rect(), Tone::Background);
    outlineRounded(painter, field.rect(), field.hasFocus() ? Tone::AccentText : Tone::Line,
                   cornerRadius, field.hasFocus() ? 2 : 1);
}

} // namespace

TextField::TextField(const FieldOptions& options) : QLineEdit(options.text), m_icon(options.icon)
{
    setFrame(false);
    setFont(ui::font(text::body.sized(options.textSize)));
    setFixedHeight(std::max(touchSize, options.textSize * 2 + gap));
    setTextMargins(m_icon == Icon::None ? 14 : 46, 0, 14, 0);
    setAlignment(options.alignment | Qt::AlignVCenter);
    setPlaceholderText(options.hint);
    setAccessibleName(options.hint);
    setEchoMode(options.masked ? Password : Normal);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, !options.keypadOnly);
}

void TextField::onSubmit(Action action)
{
    m_submit = std::move(action);
}

void TextField::onEdit(Handler<QString> handler)
{
    connect(this, &QLineEdit::textEdited, this,
            [this, handler](const QString& text) { handler.launch(*this, text); });
}

void TextField::paintEvent(QPaintEvent* event)
{
    paintWell(*this);
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    drawIcon(painter, {gap, 0, 40, height()}, m_icon, Tone::Muted);
}

void TextField::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (rect().contains(event->pos()))
        m_tap.launch(*this);
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    if (m_submit && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        m_submit.launch(*this);
    else
        QLineEdit::keyPressEvent(event);
}

TextArea::TextArea(const QString& hint, const QString& text, int lines) : QPlainTextEdit(text)
{
    makeTouchScrollable(*this);
    setViewportMargins(12, gap, 12, gap);
    setFixedHeight(lines * lineHeight(text::body) + 3 * gap);
    setPlaceholderText(hint);
    setAccessibleName(hint);
    setTabChangesFocus(true);
    setContextMenuPolicy(Qt::NoContextMenu);
}

// The paint handler draws the viewport; the well lies around it.
bool TextArea::event(QEvent* event)
{
    if (event->type() == QEvent::Paint)
        paintWell(*this);
    else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update(rect());
    return QPlainTextEdit::event(event);
}

Toggle::Toggle(const QString& text, bool on, Handler<bool> changed)
{
    setText(text);
    setCheckable(true);
    setChecked(on);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this,
            [this, changed](bool checked) { changed.launch(*this, checked); });
}

QSize Toggle::sizeHint() const
{
    return {textWidth(text(), text::body) + 64, touchSize};
}

void Toggle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : 0.4);
    const QRect track(width() - 52, height() / 2 - 15, 52, 30);
    drawText(painter, rect().adjusted(0, 0, -60, 0), text(), text::body);
    fillRounded(painter, track, isChecked() ? Tone::Accent : Tone::Line, 15);
    fillRounded(painter, QRect(track.x() + (isChecked() ? 26 : 4), track.y() + 4, 22, 22),
                isChecked() ? Tone::OnAccent : Tone::Muted, 11);
    if (isDown())
        shadePressed(painter, track, 15);
    if (hasFocus())
        outlineRounded(painter, track, Tone::Text, 15);
}

DropDown::DropDown(const QString& title, const QStringList& choices, int current,
                   Handler<int> chosen)
    : Button({.text = choices.value(current), .icon = Icon::ExpandMore, .name = title})
{
    setAction([self = QPointer(this), title, choices, chosen]() -> Task<> {
        const std::optional<int> index =
            co_await choose(title, choices, static_cast<int>(choices.indexOf(self->text())));
        if (!index || !self)
            co_return;
        self->setText(choices[*index]);
        co_await chosen(*index);
    });
}

} // namespace vanu::ui
