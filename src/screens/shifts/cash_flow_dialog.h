// The amount and reason of one cash movement, and whether money goes into the drawer or out.
#pragma once

#include "ui/dialog.h"

namespace vanu {

namespace ui {
class TextField;
}

namespace cashModes {
inline constexpr char in[] = "CASHIN";
inline constexpr char out[] = "CASHOUT";
} // namespace cashModes

struct CashFlow {
    double amount = 0;
    QString reason;
    /// The choice made in the dialog, which decides the direction.
    QString mode;
};

/// The amount takes only the keypad. A dismissed dialog records nothing.
class CashFlowDialog : public ui::DialogOf<CashFlow> {
public:
    explicit CashFlowDialog(QString mode);

private:
    void setMode(const QString& mode);
    void press(const QString& key);
    [[nodiscard]] Task<> save();

    QString m_mode;
    ui::TextField* m_amount;
    ui::TextField* m_reason;
    ui::Button* m_out;
    ui::Button* m_in;
};

/// A message of this screen: no title, no button, closed by a tap outside.
Task<> cashMessage(QString text);

} // namespace vanu
