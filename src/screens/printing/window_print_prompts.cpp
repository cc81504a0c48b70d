/*
 * Shows the print service's two prompts through the navigator and turns each dialog's optional
 * result into a plain bool. A caller awaits the answer, which arrives once the dialog has gone.
 */
#include "screens/printing/window_print_prompts.h"

#include "screens/printing/post_payment_dialog.h"
#include "ui/label.h"
#include "ui/navigator.h"

namespace vanu {
namespace {

using namespace ui;

class PrinterDialog : public DialogOf<bool> {
public:
    PrinterDialog(const QString& message, const QString& printerName)
        : WithResult({.title = "Alert"})
    {
        // A failure comes just as its sale's screen is being left, and must outlast that.
        pinOnTop();
        addContent(row({new IconLabel(Icon::Print, Tone::Danger, 40),
                        grow(column({paragraph(message, text::body.sized(18)),
                                     label(printerName, text::muted)},
                                    {.between = 2}))},
                       {.between = padding}));
        addButton({.text = "Reprint", .style = ButtonStyle::Primary}, [this] { finish(true); });
    }
};

} // namespace

Task<bool> WindowPrintPrompts::showPrintAlert(QString message, QString printerName)
{
    // "Reprint" is the one button that finishes this dialog, so having a result means reprint; an
    // empty result gives false.
    co_return (co_await navigator().show<PrinterDialog>(message, printerName)).has_value();
}

Task<bool> WindowPrintPrompts::showPostPayment(PostPaymentNotice notice)
{
    // This tells whether the dialog ended with a result, not which one: "Close" finishes with
    // false, which is still a result and so yields true.
    co_return (co_await navigator().show<PostPaymentDialog>(notice)).has_value();
}

} // namespace vanu
