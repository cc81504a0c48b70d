// How code below the screens speaks to the user. The window implements it; tests script it.
#pragma once

#include "base/clock.h"
#include "base/task.h"

#include <QString>

#include <memory>

namespace vanu {

/// An open waiting dialog. Destroying the handle closes that dialog and no other.
class WaitingDialog {
public:
    virtual ~WaitingDialog() = default;
    virtual void setText(const QString& text) = 0;
};
using Waiting = std::unique_ptr<WaitingDialog>;

/// The shared dialogs. A returned task ends when the dialog closes; a message that the caller
/// need not wait for may be left unawaited, as these tasks cannot fail.
class Prompts {
public:
    virtual ~Prompts() = default;

    /// Title, content and "Close".
    virtual Task<> showAlert(QString content, QString title) = 0;
    /// Titled "Alert", without buttons; a tap outside closes it.
    virtual Task<> alertAlert(QString message) = 0;
    virtual Task<> errorAlert(QString message) = 0;
    /// The text and "Ok".
    virtual Task<> notify(QString text) = 0;
    /// Title, content and "OK". Closes itself after 1 second when customer-facing, and after 3
    /// when the content contains "approve".
    virtual Task<> paymentAlertWithoutConfirm(QString content, QString title,
                                              bool customerFacing = false) = 0;

    /// "Confirm" or "Cancel".
    [[nodiscard]] virtual Task<bool> confirmAlert(QString text) = 0;
    /// "Accept Payment" or "Decline".
    [[nodiscard]] virtual Task<bool> paymentAlert(QString content, QString title) = 0;

    virtual void toast(const QString& text, Milliseconds duration = 3s) = 0;
    virtual void snackbar(const QString& title, const QString& message) = 0;

    /// A spinner that the user cannot dismiss.
    [[nodiscard]] virtual Waiting showLoadingDialog(const QString& text = {}) = 0;
};

} // namespace vanu
