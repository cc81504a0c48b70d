// The print service's dialogs, shown in the window.
#pragma once

#include "services/printing/print_prompts.h"

namespace vanu {

class WindowPrintPrompts final : public PrintPrompts {
public:
    Task<bool> showPrintAlert(QString message, QString printerName) override;
    Task<bool> showPostPayment(PostPaymentNotice notice) override;
};

} // namespace vanu
