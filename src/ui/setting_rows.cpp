/*
 * Paints the tick rows, link rows and tiles of settings as buttons, and puts the other rows
 * together from labels and controls in layouts. A painted one keeps its label as the button's
 * text, and a click launches the given handler or action without altering what is shown. The
 * height of 56 is a hint for painted rows and a least height for those built from layouts.
 */
#include "ui/setting_rows.h"

#include "ui/button.h"
#include "ui/label.h"
#include "ui/painting.h"

#include <QPainter>

#include <algorithm>

namespace vanu::ui {
namespace {

constexpr int rowHeight = 56;

// Has to be called last in a paintEvent, so that the veil and the focus outline lie over what the
// row has drawn.
void paintRowFace(QPainter& painter, const QAbstractButton& row)
{
    if (row.isDown())
        shadePressed(painter, row.rect(), cornerRadius);
    if (row.hasFocus())
        outlineRounded(painter, row.rect().adjusted(1, 1, -1, -1), Tone::Text, cornerRadius);
}

void paintSwitch(QPainter& painter, const QRect& track, bool on)
{
    fillRounded(painter, track, on ? Tone::Accent : Tone::Line, track.height() / 2);
    // The knob keeps 4 pixels free all round. A 48 by 28 track gives a knob of 20: off, it starts
    // 4 from the left; on, it starts at 47 - 20 - 3 = 24 and leaves 4 at the right, because
    // QRect::right() is the last pixel and not the edge after it.
    const int knob = track.height() - 8;
    fillRounded(painter,
                QRect(on ? track.right() - knob - 3 : track.x() + 4, track.y() + 4, knob, knob),
                on ? Tone::OnAccent : Tone::Muted, knob / 2);
}

} // namespace

TickRow::TickRow(const QString& label, bool on, Handler<bool> toggled, bool switchLook)
    : m_on(on), m_switchLook(switchLook)
{
    setText(label);
    // The button is not checkable, so this description is what tells a screen reader the state.
    setAccessibleDescription(on ? "on" : "off");
    // A tap gives no focus, so the outline from paintRowFace serves those who move by keyboard.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // m_on stays as it is after a click, so a second tap on the same row asks for the same value
    // again and does not undo the first.
    connect(this, &QAbstractButton::clicked, this,
            [this, toggled] { toggled.launch(*this, !m_on); });
}

QSize TickRow::sizeHint() const
{
    return {textWidth(text(), text::body) + 96, rowHeight};
}

void TickRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect box(width() - 60, 0, 60, height());
    // The text area ends where the box begins, so a long label is cut and does not run under the
    // switch or tick.
    drawText(painter, rect().adjusted(padding, 0, -box.width(), 0), text(), text::body);
    if (m_switchLook)
        paintSwitch(painter, QRect(box.center().x() - 24, height() / 2 - 14, 48, 28), m_on);
    else
        drawIcon(painter, box, m_on ? Icon::CheckBox : Icon::CheckBoxOutlineBlank,
                 m_on ? Tone::AccentText : Tone::Muted, 28);
    paintRowFace(painter, *this);
}

LinkRow::LinkRow(const QString& label, const QString& value, Action action, Icon icon)
    : m_value(value), m_icon(icon)
{
    setText(label);
    setAccessibleDescription(value);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this,
            [this, action = std::move(action)] { action.launch(*this); });
}

QSize LinkRow::sizeHint() const
{
    return {textWidth(text(), text::body) + textWidth(m_value, text::body) + 96, rowHeight};
}

void LinkRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    int left = padding;
    if (m_icon != Icon::None) {
        drawIcon(painter, QRect(left, 0, 24, height()), m_icon, Tone::AccentText);
        left += 24 + gap * 2;
    }
    const QRect chevron(width() - 48, 0, 48, height());
    // The value gets half of the row at most, so that it cannot crowd out the label: in a row 400
    // wide, a value measuring 250 is held to 200. The label has what is left between the icon and
    // the value, less a gap.
    const int valueWidth = std::min(textWidth(m_value, text::body), width() / 2);
    drawText(painter, QRect(left, 0, chevron.left() - valueWidth - gap - left, height()), text(),
             text::body);
    drawText(painter, QRect(chevron.left() - valueWidth, 0, valueWidth, height()), m_value,
             text::muted, alignEnd);
    drawIcon(painter, chevron, Icon::ChevronRight, Tone::Muted);
    paintRowFace(painter, *this);
}

// Works out no bounds and no new value itself: canLower and canRaise decide which button answers,
// and the caller's actions do the change.
QWidget* stepperRow(const StepperLook& look, Action lower, Action raise)
{
    Button* minus = iconButton(Icon::Remove, "Lower " + look.label, std::move(lower));
    Button* plus = iconButton(Icon::Add, "Raise " + look.label, std::move(raise));
    minus->setEnabled(look.canLower);
    plus->setEnabled(look.canRaise);
    // A hidden button keeps its room, so that the value does not jump.
    for (Button* button : {minus, plus}) {
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
    }
    minus->setVisible(look.canLower || !look.hideAtBound);
    plus->setVisible(look.canRaise || !look.hideAtBound);
    Label* value = withWidth(64, label(look.value, text::title, Qt::AlignCenter));
    // The number alone would not tell a screen reader what it belongs to, so the name carries the
    // row's label.
    value->setAccessibleName(look.label + " value");
    QWidget* row =
        group(ui::row({space(padding), grow(label(look.label)), minus, value, plus, space(gap)}));
    row->setMinimumHeight(rowHeight);
    row->setAccessibleName(look.label);
    return row;
}

// An empty label gives the control the whole row, and `beneath` then has no effect.
QWidget* controlRow(const QString& label, QWidget* control, bool beneath)
{
    QWidget* row = nullptr;
    if (label.isEmpty())
        row = group(ui::row({control}));
    else if (beneath)
        row = group(column({ui::label(label), control}, {.between = gap}));
    else
        row = group(ui::row({grow(ui::label(label)), grow(control)}));
    // The layout's minimum includes its margins, so they have to be set before the minimum is read
    // below.
    row->layout()->setContentsMargins(padding, gap, gap, gap);
    // A fixed minimum would stand in for the layout's own, and a long page, squeezed to its
    // minimum, would then lay the next row over a control beneath its label.
    row->setMinimumHeight(std::max(rowHeight, row->layout()->minimumSize().height()));
    return row;
}

QWidget* readOnlyRow(const QString& label, const QString& value,
                     const std::vector<QWidget*>& buttons)
{
    std::vector<Item> items{space(padding), grow(ui::label(label)),
                            ui::label(value, text::strong, alignEnd)};
    for (QWidget* button : buttons)
        items.emplace_back(button);
    items.push_back(space(gap));
    QWidget* row = group(ui::row(items));
    row->setMinimumHeight(rowHeight);
    return row;
}

QWidget* heading(const QString& text)
{
    Label* title = label(text, text::strong.in(Tone::AccentText));
    // No margin at the bottom, which keeps the heading close to the rows that it introduces.
    title->setContentsMargins(padding, padding, padding, 0);
    return title;
}

SettingsTile::SettingsTile(const QString& label, Icon icon, Action action, bool faded)
    : m_icon(icon), m_faded(faded)
{
    setText(label);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(this, &QAbstractButton::clicked, this,
            [this, action = std::move(action)] { action.launch(*this); });
}

QSize SettingsTile::sizeHint() const
{
    // The height comes from the ratio: 160 wide at the default 0.9 gives 177, the fraction being
    // dropped.
    return {160, heightForWidth(160)};
}

int SettingsTile::heightForWidth(int width) const
{
    return static_cast<int>(width / m_ratio);
}

// The ratio must be above zero, since heightForWidth divides by it. A larger ratio makes a flatter
// tile, and updateGeometry has the layout ask for the height again.
void SettingsTile::setAspectRatio(double ratio)
{
    m_ratio = ratio;
    updateGeometry();
}

void SettingsTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before anything is drawn, so that it fades the whole tile and not the label alone.
    painter.setOpacity(m_faded ? 0.6 : 1);
    fillRounded(painter, rect(), Tone::Raised, panelRadius);
    outlineRounded(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), Tone::Line, panelRadius,
                   1);
    const TextStyle style = width() < 140 ? text::strong.sized(14) : text::strong;
    const QRect textArea = rect().adjusted(padding, padding, -padding, -padding);
    drawWrappedText(painter, textArea, text(), style);
    const int textHeight = wrappedTextHeight(text(), style, textArea.width());
    // The icon takes the height that the text leaves, less three paddings: above the text, between
    // the two and below the icon. Half the width caps it, so a tile 160 wide gets 80 at most. It
    // stays between 24 and 96, even where a long label leaves less than 24. The text must
    // therefore be measured first, in the style that it is drawn in.
    const int iconSize =
        std::clamp(std::min(width() / 2, height() - textHeight - padding * 3), 24, 96);
    drawIcon(painter,
             QRect(width() - padding - iconSize, height() - padding - iconSize, iconSize, iconSize),
             m_icon, Tone::AccentText, iconSize);
    paintRowFace(painter, *this);
}

int settingsGridColumns(QSize window)
{
    // A square window counts as portrait. Both limits are exclusive: 1200 by 800 gives 4 columns
    // and 1201 by 800 gives 5, while 700 by 500 gives 3.
    if (window.width() <= window.height())
        return 2;
    if (window.width() > 1200)
        return 5;
    return window.width() > 700 ? 4 : 3;
}

} // namespace vanu::ui
