// Prompts for tests without a window: records what was shown and answers from a script.
#pragma once

#include "base/prompts.h"

#include <QStringList>

#include <deque>

namespace vanu::test {

class ScriptedPrompts : public Prompts {
public:
    /// The content of every message and question, in order.
    QStringList shown;
    /// The answers to the coming questions; "no" once they run out.
    std::deque<bool> answers;
    int openWaitingDialogs = 0;

    Task<> showAlert(QString content, QString) override { return notify(content); }
    Task<> alertAlert(QString message) override { return notify(message); }
    Task<> errorAlert(QString message) override { return notify(message); }
    Task<> notify(QString text) override;
    Task<> paymentAlertWithoutConfirm(QString content, QString, bool) override
    {
        return notify(content);
    }
    Task<bool> confirmAlert(QString text) override;
    Task<bool> paymentAlert(QString content, QString) override { return confirmAlert(content); }
    void toast(const QString& text, Milliseconds) override { shown << text; }
    void snackbar(const QString&, const QString& message) override { shown << message; }
    Waiting showLoadingDialog(const QString& text) override;
};

} // namespace vanu::test
