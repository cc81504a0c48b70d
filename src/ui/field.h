// Controls that hold a value: a line of text, a note, a switch and a choice.
#pragma once

#include "ui/button.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace vanu::ui {

struct FieldOptions {
    /// Shown while it is empty; also its accessible name.
    QString hint;
    QString text;
    Icon icon = Icon::None;
    bool masked = false;
    /// Filled from an on-screen keypad, so it never raises the system's keyboard.
    bool keypadOnly = false;
    int textSize = 16;
    Qt::Alignment alignment = Qt::AlignLeft;
};

class TextField : public QLineEdit {
public:
    explicit TextField(const FieldOptions& options);

    /// Enter was pressed.
    void onSubmit(Action action);
    /// The user changed the text.
    void onEdit(Handler<QString> handler);
    void onTap(Action action) { m_tap = std::move(action); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Icon m_icon;
    Action m_submit;
    Action m_tap;
};

class TextArea : public QPlainTextEdit {
public:
    explicit TextArea(const QString& hint, const QString& text = {}, int lines = 3);

protected:
    bool event(QEvent* event) override;
};

/// A labelled on/off switch; read it with `isChecked`.
class Toggle : public QAbstractButton {
public:
    Toggle(const QString& text, bool on, Handler<bool> changed = {});

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// Shows the current choice and opens the list of them.
class DropDown : public Button {
public:
    DropDown(const QString& title, const QStringList& choices, int current, Handler<int> chosen);
};

} // namespace vanu::ui
