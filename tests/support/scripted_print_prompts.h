// The print service's dialogs for tests without a window.
#pragma once

#include "base/completer.h"
#include "services/printing/print_prompts.h"

#include <QStringList>

#include <vector>

namespace vanu::test {

class ScriptedPrintPrompts : public PrintPrompts {
public:
    /// As "Print Failed: Kitchen". Each stays open until it is answered.
    QStringList failures;
    /// Each is closed at once with "Close".
    std::vector<PostPaymentNotice> notices;

    /// These answer the latest failure.
    void reprint() const { m_answer.complete(true); }
    void dismiss() const { m_answer.complete(false); }

    Task<bool> showPrintAlert(QString message, QString printerName) override
    {
        failures << message + ": " + printerName;
        m_answer = {};
        return m_answer.wait();
    }

    Task<bool> showPostPayment(PostPaymentNotice notice) override
    {
        notices.push_back(std::move(notice));
        co_return true;
    }

private:
    Completer<bool> m_answer;
};

} // namespace vanu::test
