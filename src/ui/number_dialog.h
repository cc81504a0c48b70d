// Asks for an amount, a quantity or another number on a keypad.
#pragma once

#include "base/typed_entry.h"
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
    /// "Ok" refuses what is not within them, and says why.
    std::optional<EntryBounds> bounds;
};

/// "Ok" closes it with the text as typed, which may be empty where no bounds are given.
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
