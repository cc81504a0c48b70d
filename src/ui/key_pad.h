// On-screen keypads. They hold no text: each key hands its label to a handler.
#pragma once

#include "ui/button.h"

#include <map>

namespace vanu::ui {

/// "<" and "⌫" show as the backspace icon; "Ok" and "Save" are the main key.
class KeyButton : public Button {
public:
    KeyButton(const QString& label, Handler<QString> pressed, int height = 64);
};

/// Rows of keys that share the width, and spare height if they are given any.
class KeyGrid : public QWidget {
public:
    KeyGrid(const std::vector<QStringList>& rows, const Handler<QString>& pressed,
            int keyHeight = 64, int spacing = gap);

    [[nodiscard]] KeyButton* key(const QString& label) const { return m_keys.at(label); }

    /// Presses the key that a keyboard's key stands for. False when there is none.
    bool type(const QKeyEvent& event);

private:
    std::map<QString, KeyButton*> m_keys;
};

/// The digits, "00", ".", "<", "Clear" and "Save".
class KeyPad : public KeyGrid {
public:
    explicit KeyPad(const Handler<QString>& pressed);
};

/// Digits, capital letters, "#" and backspace: the keyboard of a touch screen that has no other.
class LetterKeyboard : public KeyGrid {
public:
    explicit LetterKeyboard(const Handler<QString>& pressed, int keyHeight = 64);
};

/// The text after a digit, point, backspace or clear key. A second point is ignored.
[[nodiscard]] QString afterKey(const QString& text, const QString& key);

} // namespace vanu::ui
