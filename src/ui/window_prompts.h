// The prompts that code below the screens asks for, shown in the window.
#pragma once

#include "ui/alert_box.h"
#include "ui/loading.h"
#include "ui/snackbar.h"

namespace vanu::ui {

// Passes each prompt on to the function that draws it, so that code which knows only `Prompts` can
// ask without including the dialogs. It keeps no state of its own.
class WindowPrompts final : public Prompts {
public:
    Task<> showAlert(QString content, QString title) override
    {
        // The inner task is returned as it is, without a coroutine around it, so the caller awaits
        // the alert's own task.
        return AlertBox::showAlert(content, title);
    }
    Task<> alertAlert(QString message) override { return utils::alertAlert(message); }
    Task<> errorAlert(QString message) override { return AlertBox::errorAlert(message); }
    Task<> notify(QString text) override { return AlertBox::notify(text); }
    Task<> paymentAlertWithoutConfirm(QString content, QString title, bool customerFacing) override
    {
        return AlertBox::paymentAlertWithoutConfirm(content, title, customerFacing);
    }
    Task<bool> confirmAlert(QString text) override { return AlertBox::confirmAlert(text); }
    Task<bool> paymentAlert(QString content, QString title) override
    {
        return AlertBox::paymentAlert(content, title);
    }
    void toast(const QString& text, Milliseconds duration) override { Toast::show(text, duration); }
    void snackbar(const QString& title, const QString& message) override
    {
        // Gives nothing to await, and a second message replaces the one still showing.
        showSnackbar(title, message);
    }
    Waiting showLoadingDialog(const QString& text) override
    {
        // The `Waiting` goes straight to the caller; nothing is kept here.
        return utils::showLoadingDialog(text);
    }
};

} // namespace vanu::ui
