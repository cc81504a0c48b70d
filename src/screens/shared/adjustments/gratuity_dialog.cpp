/*
 * Fills the shared adjustment panel with the settings for a tip and adds a note field of its own.
 * The base amount and the current percent seed the panel, and its save callback finishes the
 * dialog with the percent and the note. Opening the dialog also starts the PIN check, which closes
 * the form again if it fails.
 */
#include "screens/shared/adjustments/gratuity_dialog.h"

#include "model/entry_fields.h"
#include "platform/touch_keyboard.h"
#include "screens/shared/adjustments/adjustment_panel.h"
#include "screens/shared/staff_gate.h"
#include "ui/field.h"

namespace vanu {

GratuityDialog::GratuityDialog(double baseAmount, double currentPercent)
    : WithResult(AdjustmentPanel::frame("Gratuity"))
{
    auto* note = new ui::TextField({.hint = "Note:", .icon = ui::Icon::EditNote});
    note->onTap([] { UiUtil::bringWindowsKeyboard(); });
    AdjustmentPanel::addTo(*this, {.start = {.baseAmount = baseAmount,
                                             .currentPercent = currentPercent,
                                             .exactAmount = true,
                                             .bounds = entryFields::gratuity},
                                   .percentHint = "Gratuity:",
                                   .amountHint = "Amount:",
                                   .extraField = note,
                                   .presets = {{.label = "No Tip", .text = "0"},
                                               {.label = "10%", .text = "10"},
                                               {.label = "15%", .text = "15"},
                                               {.label = "20%", .text = "20"}},
                                   .save = [this, note](const QString& percent, double) {
                                       // The text of the percent is passed on and its number is
                                       // ignored. The note is read at this moment, so it holds
                                       // what was typed last.
                                       finish({percent, note->text()});
                                   }});
}

void GratuityDialog::opened()
{
    launch([this] { return showPin(); });
}

Task<> GratuityDialog::showPin()
{
    // The form is already opening when this coroutine runs, so a refused PIN has to close it.
    if (!co_await UiUtil::validateLockScreenPin({permissions::gratuity}))
        close();
}

} // namespace vanu
