// Everything that is tapped and is no list item.
#pragma once

#include "base/clock.h"
#include "ui/action.h"
#include "ui/icon.h"
#include "ui/theme.h"

#include <QAbstractButton>

#include <optional>

namespace vanu::ui {

enum class ButtonStyle {
    /// Raised; filled with the accent while selected.
    Normal,
    /// The one main action of a screen.
    Primary,
    Danger,
    Success,
    /// No fill, muted text.
    Flat,
    /// For a button that stands on something raised.
    Inset,
    /// A pill; outlined while selected.
    Chip,
};

struct ButtonOptions {
    QString text;
    Icon icon = Icon::None;
    ButtonStyle style = ButtonStyle::Normal;
    /// The accessible name, where the text is empty or not enough.
    QString name;
    int height = touchSize;
    int textSize = 16;
    int iconSize = 24;
    bool iconAbove = false;
    bool alignStart = false;
};

/// Taps are ignored while the task of the previous tap is still running.
class Button : public QAbstractButton {
public:
    explicit Button(ButtonOptions options, Action action = {});

    void setAction(Action action) { m_action = std::move(action); }
    /// Runs in place of the action when the button is held.
    void setLongPressAction(Action action);
    void setIcon(Icon icon);
    void setButtonStyle(ButtonStyle style);
    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return m_selected; }
    /// Overrides the style's colour of the icon.
    void setIconTone(Tone tone);
    /// A small count at the top right; hidden at 0.
    void setBadge(int count);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    /// The second tap of a double tap presses only the button that had the first: one that the
    /// first tap brought up beneath the finger stays untouched.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void act();
    [[nodiscard]] bool hasAccentFill() const;
    [[nodiscard]] TextStyle textStyle() const;
    void paintFace(QPainter& painter) const;
    void paintContent(QPainter& painter) const;
    void paintBadge(QPainter& painter) const;

    ButtonOptions m_options;
    Action m_action;
    std::optional<Tone> m_iconTone;
    Timer m_longPress;
    int m_badge = 0;
    bool m_selected = false;
    bool m_acting = false;
    std::optional<quint64> m_pressedAt;
};

[[nodiscard]] Button* button(ButtonOptions options, Action action);
/// A square button that shows only its icon.
[[nodiscard]] Button* iconButton(Icon icon, const QString& name, Action action,
                                 ButtonStyle style = ButtonStyle::Normal);

/// Marks a control whose size the design fixes, even below a fingertip (the customer display's
/// 30 px full-screen toggle), so that the screen checks take that size as meant.
void keepGivenSize(QWidget& control);
[[nodiscard]] bool hasGivenSize(const QWidget& control);

} // namespace vanu::ui
