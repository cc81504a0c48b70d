// The rows of a settings page and the tiles of a settings hub. They hold no setting: each shows the
// value it is given and reports a change, and the page stores it and draws the row again.
#pragma once

#include "ui/action.h"
#include "ui/icon.h"
#include "ui/layout.h"

#include <QAbstractButton>

namespace vanu::ui {

class Label;

/// A label and, at its end, a tick box or a switch. A tap asks for the opposite value; the box
/// changes only when the row is drawn again.
class TickRow : public QAbstractButton {
public:
    TickRow(const QString& label, bool on, Handler<bool> toggled, bool switchLook = false);

    [[nodiscard]] bool isOn() const { return m_on; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_on;
    bool m_switchLook;
};

/// A label with a value and a chevron at its end, which opens something.
class LinkRow : public QAbstractButton {
public:
    LinkRow(const QString& label, const QString& value, Action action, Icon icon = Icon::None);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_value;
    Icon m_icon;
};

struct StepperLook {
    QString label;
    QString value;
    bool canLower = true;
    bool canRaise = true;
    /// At a bound, the button is hidden rather than merely inert.
    bool hideAtBound = false;
};

/// A label, and a minus button, the value and a plus button at its end.
[[nodiscard]] QWidget* stepperRow(const StepperLook& look, Action lower, Action raise);

/// A label with its control beside it at the end, or beneath it.
[[nodiscard]] QWidget* controlRow(const QString& label, QWidget* control, bool beneath = false);

/// A label, a text at its end and optional buttons after it.
[[nodiscard]] QWidget* readOnlyRow(const QString& label, const QString& value,
                                   const std::vector<QWidget*>& buttons = {});

/// A heading over the rows that follow.
[[nodiscard]] QWidget* heading(const QString& text);

/// A tile of a settings hub: the label at the top left and the icon filling the bottom right.
class SettingsTile : public QAbstractButton {
public:
    SettingsTile(const QString& label, Icon icon, Action action, bool faded = false);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    /// Width over height.
    void setAspectRatio(double ratio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Icon m_icon;
    bool m_faded;
    double m_ratio = 0.9;
};

/// Columns of a settings grid: 2 in portrait, else by the width.
[[nodiscard]] int settingsGridColumns(QSize window);

} // namespace vanu::ui
