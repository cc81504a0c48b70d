/*
 * Offers a discount through an AdjustmentPanel and finishes with a DiscountEntry built up in
 * m_entry. Choosing a stored preset puts its name and metadata into the entry at once, and saving
 * adds the percent and ends the dialog.
 */
#include "screens/shared/adjustments/discount_dialog.h"

#include "base/number_text.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "model/entry_fields.h"
#include "screens/shared/adjustments/adjustment_panel.h"
#include "store/pref.h"

namespace vanu {

namespace prefs {
constexpr BoolPref preventManualDiscount{"PREVENT_MANUAL_DISCOUNT"};
} // namespace prefs

namespace {

using Field = AdjustmentPanel::Field;

// The callbacks keep a reference to `entry`, so it must live as long as the panel. The dialog
// passes its own member.
std::vector<AdjustmentPanel::Preset> presetsFor(DiscountEntry& entry)
{
    // Listed before the database is read, so this choice does not depend on the stored discounts.
    std::vector<AdjustmentPanel::Preset> presets{{"Cancel Discount", Field::Percent, "0"}};
    runReportingErrors([&] {
        for (const auto& preset : Registry::find<DatabaseController>().setUp().getDiscounts()) {
            presets.push_back({.label = preset.discountName,
                               .field = preset.percentage == 1 ? Field::Percent : Field::Amount,
                               .text = fixedText(preset.value, 2),
                               .chosen = [&entry, preset] {
                                   entry.discountReason = preset.discountName;
                                   // Metadata that does not parse becomes an empty object.
                                   entry.metaData =
                                       parseJson(preset.meta_data).value_or(Json::object());
                               }});
        }
    });
    return presets;
}

// Decides both the frame's width and whether the panel has a keypad, so the two agree.
bool allowsTyping()
{
    return !Pref::get(prefs::preventManualDiscount);
}

} // namespace

DiscountDialog::DiscountDialog(double baseAmount, double currentPercent)
    : WithResult(AdjustmentPanel::frame("Discount", allowsTyping()))
{
    // The discount is kept as the percent text, and the number that comes with it is not used.
    const auto save = [this](const QString& percent, double) {
        m_entry.discount = percent;
        finish(m_entry);
    };
    AdjustmentPanel::addTo(*this, {.start = {.baseAmount = baseAmount,
                                             .currentPercent = currentPercent,
                                             .unreadablePercent = 1,
                                             .bounds = entryFields::discount},
                                   .percentHint = "Discount:",
                                   .amountHint = "Amount:",
                                   .showsSubtotal = false,
                                   .allowsTyping = allowsTyping(),
                                   .presets = presetsFor(m_entry),
                                   .save = save});
}

} // namespace vanu
