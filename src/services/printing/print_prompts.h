// The dialogs of the print service. The window implements them; tests script them.
#pragma once

#include "base/task.h"

#include <QString>

#include <functional>
#include <optional>

namespace vanu {

/// What the dialog that ends a payment shows.
struct PostPaymentNotice {
    /// Such as "Change Due", "Balance" or "Error".
    QString title;
    /// The amount, or what went wrong.
    QString content;
    /// Cash handed out with a card payment.
    std::optional<double> cashOut;
    /// The action of "Print Receipt". Without one the button is hidden.
    std::function<void()> click;
};

class PrintPrompts {
public:
    virtual ~PrintPrompts() = default;

    /// True for "Reprint", false when dismissed.
    [[nodiscard]] virtual Task<bool> showPrintAlert(QString message, QString printerName) = 0;

    /// True for "Close", false when dismissed in any other way.
    [[nodiscard]] virtual Task<bool> showPostPayment(PostPaymentNotice notice) = 0;
};

} // namespace vanu
