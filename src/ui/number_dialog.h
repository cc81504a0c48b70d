// Asks for an amount, a quantity or another number on a keypad.
#pragma once

#include "ui/dialog.h"

namespace vanu::ui {

struct NumberRequest {
    QString title;
    /// Shown at first; the first digit replaces it.
    QString start;
    /// Before the number, such as the currency sign.
    QString prefix;
    /// The most digits after the point; 0 leaves the point key out.
    int decimals = 2;
    /// An amount of money: "Ok" refuses one beyond what a till takes, and says so.
    bool money = false;
};

/// "Ok" closes it with the text as typed, which may be empty.
class NumberDialog : public DialogOf<QString> {
public:
    explicit NumberDialog(NumberRequest request);

private:
    [[nodiscard]] Task<> press(QString key);
    void showText();

    NumberRequest m_request;
    QString m_text;
    bool m_touched = false;
    Label* m_display;
};

} // namespace vanu::ui
