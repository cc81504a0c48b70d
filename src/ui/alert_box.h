// The shared messages and questions. Each task ends when its dialog closes; a message that the
// caller need not wait for may be left unawaited.
#pragma once

#include "base/prompts.h"
#include "ui/dialog.h"

namespace vanu {

namespace ui {

struct Question {
    QString title;
    QString text;
    /// The last is drawn as the main one.
    QStringList buttons;
    /// A tap outside closes it, and one on it too where it has no buttons.
    bool dismissible = false;
    /// When above 0, the dialog closes itself after this long.
    Milliseconds closeAfter{0};
};

/// The index of the tapped button, or nothing when the dialog closed otherwise.
Task<std::optional<int>> ask(const Question& question);

} // namespace ui

namespace AlertBox {

Task<> showAlert(QString content, QString title);
Task<> errorAlert(QString message);
Task<> notify(QString text);
Task<> paymentAlertWithoutConfirm(QString content, QString title, bool customerFacing = false);

[[nodiscard]] Task<bool> confirmAlert(QString text, QString title = {});
[[nodiscard]] Task<bool> paymentAlert(QString content, QString title);
[[nodiscard]] Task<bool> queryLastPrintStatus(QString which = {});

/// "break", "clockout" or "cancel".
[[nodiscard]] Task<QString> breakAlert(QString text);
/// "paid", "unpaid" or "cancel".
[[nodiscard]] Task<QString> breakOptions(QString text);
/// "break" or "cancel".
[[nodiscard]] Task<QString> breakEndAlert(QString text);

} // namespace AlertBox

namespace Toast {
void show(const QString& text, Milliseconds duration = 3s);
}

namespace utils {
Task<> alertAlert(QString message);
/// Asks "Are you sure to change <label> ?".
[[nodiscard]] Task<bool> validateClick(QString label);
} // namespace utils

} // namespace vanu
