/*
 * Sets up the shared adjustment panel for a surcharge and gives back the percent as a number. Its
 * presets are the stored surcharge rules followed by three fixed ones, collected before the panel
 * is built.
 */
#include "screens/shared/adjustments/surcharge_dialog.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "model/entry_fields.h"
#include "screens/shared/adjustments/adjustment_panel.h"

namespace vanu {
namespace {

using Field = AdjustmentPanel::Field;

std::vector<AdjustmentPanel::Preset> presetsFor(SurchargeDialog& dialog)
{
    std::vector<AdjustmentPanel::Preset> presets;
    // The fixed presets are added outside this block, so they do not depend on the store having
    // any rules.
    runReportingErrors([&] {
        for (const auto& rule : Registry::find<DatabaseController>().sideStore().getSurcharges()) {
            // Here the value is an amount, although the payment screen applies it as a percent.
            const QString amount = QString::number(rule.value.value_or(0));
            // A rule labelled "Late" with the value 5 becomes "Late(5)" and enters 5 as an amount.
            // A missing label counts as empty and a missing value as 0.
            presets.push_back(
                {rule.label.value_or("") + '(' + amount + ')', Field::Amount, amount});
        }
    });
    // Unlike the other presets, this one carries an action that finishes the dialog with 0. It
    // holds the dialog by reference, so it must not be run after the dialog is gone.
    presets.push_back({"No Surcharge(0)", Field::Percent, "0", [&dialog] { dialog.finish(0); }});
    presets.push_back({"Additional Fee(2)", Field::Amount, "2"});
    presets.push_back({"Service Charge(10%)", Field::Percent, "10"});
    return presets;
}

} // namespace

SurchargeDialog::SurchargeDialog(double baseAmount, double currentPercent)
    : WithResult(AdjustmentPanel::frame("Surcharge"))
{
    // Takes the panel's number and leaves its text aside, since the result is a double.
    const auto save = [this](const QString&, double percent) { finish(percent); };
    AdjustmentPanel::addTo(*this, {.start = {.baseAmount = baseAmount,
                                             .currentPercent = currentPercent,
                                             .bounds = entryFields::surcharge},
                                   .percentHint = "Surcharge",
                                   .amountHint = "Amount",
                                   .presets = presetsFor(*this),
                                   .unreadableAmount = "Invalid Surcharge",
                                   .save = save});
}

} // namespace vanu
