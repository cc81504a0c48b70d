/*
 * Two keypad dialogs with different ways to finish. The first collects text in a field until it is
 * confirmed, while the second takes a single key as the whole answer.
 */
#include "screens/shared/adjustments/split_dialog.h"

#include "ui/field.h"
#include "ui/key_pad.h"

namespace vanu {

SplitDialog::SplitDialog() : WithResult({.title = "Enter Splt count", .width = 450})
{
    auto* count = new ui::TextField(
        {.hint = "Count", .icon = ui::Icon::CallSplit, .keypadOnly = true, .textSize = 24});
    // Submitting the field and tapping the check button share this handler, so both give the text
    // exactly as it stands.
    const auto done = [this, count] { finish(count->text()); };
    count->onSubmit(done);
    ui::Button* check = ui::button({.icon = ui::Icon::Check,
                                    .style = ui::ButtonStyle::Success,
                                    .name = "Done",
                                    .height = count->height(),
                                    .iconSize = 36},
                                   done);
    addContent(ui::row({ui::grow(count), ui::withWidth(128, check)}));
    addContent(new ui::KeyGrid(
        {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {".", "0", "⌫"}},
        [count](const QString& key) { count->setText(ui::afterKey(count->text(), key)); }, 80));
}

NumberSelectionDialog::NumberSelectionDialog()
    : WithResult({.title = "Please select the split count", .width = 400})
{
    // There is no 0 key and no field: a tap on "4" finishes with the number 4 at once.
    addContent(new ui::KeyGrid(
        {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}},
        [this](const QString& key) { finish(key.toInt()); }, 100));
}

} // namespace vanu
