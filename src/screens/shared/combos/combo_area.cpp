/*
 * Switches one widget between the list of combos and the customisation of a single combo, and
 * passes finished lines to the cart's handler. Choices made in a customisation are remembered
 * under the batch of their lines, so that editing a cart line later can start from them.
 */
#include "screens/shared/combos/combo_area.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/shared/combos/combo_customisation.h"
#include "screens/shared/combos/combo_selection_dialog.h"
#include "ui/alert_box.h"
#include "ui/snackbar.h"

namespace vanu {

ComboArea::ComboArea(ui::Handler<ComboLines> made) : m_made(std::move(made))
{
    setLayout(ui::column({}));
}

void ComboArea::showChooser()
{
    // Lines that come straight from the list are passed on without any stored choices. A combo to
    // customise is a new one, so it names no edited batch.
    display(new ComboSelectionDialog(
        [this](std::vector<OrderModel> lines) { m_made.launch(*this, {std::move(lines)}); },
        [this](const ComboObject& combo) {
            customise({Registry::find<DatabaseController>(), combo}, std::nullopt);
        }));
}

bool ComboArea::edit(const OrderModel& line)
{
    auto& db = Registry::find<DatabaseController>();
    const std::optional<ComboObject> combo = db.offers().comboCoreSingle(line.comboId);
    if (!combo) {
        AlertBox::showAlert("Not a combo", "Alert");
        return false;
    }
    // When nothing is remembered for the batch, the builder gets no earlier choices.
    const auto kept = m_choicesByBatch.find(line.comboBatch.value_or(""));
    customise(
        {db, *combo, kept == m_choicesByBatch.end() ? std::nullopt : std::optional(kept->second)},
        line.comboBatch);
    return true;
}

// The edited batch is known to this customisation alone, so it cannot outlast it.
void ComboArea::customise(ComboBuilder builder, const std::optional<QString>& editedBatch)
{
    // A combo with shortages is not opened: the reasons are shown and the list comes back.
    if (!builder.shortages().isEmpty()) {
        ui::showSnackbar("Alert", builder.shortages().join('\n'));
        showChooser();
        return;
    }
    const auto added = [this, editedBatch](std::vector<OrderModel> lines, ComboChoices choices) {
        // The batch of the first line is the key, so there must be at least one line and it must
        // have a batch. The key is read before the lines are moved away below.
        m_choicesByBatch[lines.front().comboBatch.value()] = std::move(choices);
        m_made.launch(*this, {std::move(lines), editedBatch});
    };
    display(new ComboCustomisation(std::move(builder), added, [this] { showChooser(); }));
}

void ComboArea::display(QWidget* content)
{
    ui::clear(*layout());
    layout()->addWidget(content);
}

} // namespace vanu
