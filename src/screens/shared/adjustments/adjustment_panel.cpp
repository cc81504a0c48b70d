/*
 * Edits a percent and an amount as a pair, with m_values as the one source for both texts. Typing,
 * keypad keys and presets all end in enter(), which updates m_values and then brings the fields in
 * line with it. Saving reads m_values, never the fields. Dialogs get the panel through addTo(), as
 * its constructor is private.
 */
#include "screens/shared/adjustments/adjustment_panel.h"

#include "base/money.h"
#include "ui/alert_box.h"
#include "ui/field.h"
#include "ui/key_pad.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/painting.h"

namespace vanu {
namespace {

using Preset = AdjustmentPanel::Preset;

void paintPreset(QPainter& painter, const Preset& preset, const ui::Cell& cell)
{
    ui::paintCard(painter, cell);
    ui::drawWrappedText(painter, cell.area.adjusted(ui::gap, 4, -ui::gap, -4), preset.label,
                        ui::text::strong, Qt::AlignCenter);
}

QLayout* subtotalLine(double amount)
{
    return ui::row({ui::grow(ui::label("Subtotal", ui::text::muted)),
                    ui::label(moneyText(amount), ui::text::title)});
}

} // namespace

// `withKeypad` should agree with the panel's `allowsTyping`: the frame is 800 wide with the keypad
// and 460 without it.
ui::DialogOptions AdjustmentPanel::frame(const QString& title, bool withKeypad)
{
    return {.title = title, .width = withKeypad ? 800 : 460, .height = 448, .closeButton = true};
}

void AdjustmentPanel::addTo(ui::Dialog& dialog, Options options)
{
    auto* panel = new AdjustmentPanel(std::move(options));
    dialog.addContent(ui::grow(panel));
    // Runs the same save() as the keypad's "Save" key, and so still works when there are only
    // presets and no keypad.
    dialog.addTitleControl(ui::iconButton(
        ui::Icon::Check, "Done", [panel] { panel->save(); }, ui::ButtonStyle::Success));
}

// The members depend on their order in the class: makeField() reads both m_options and m_values,
// so these two must be declared before the fields.
AdjustmentPanel::AdjustmentPanel(Options options)
    : m_options(std::move(options)),
      m_values(m_options.start),
      m_percent(makeField(Field::Percent, m_options.percentHint)),
      m_amount(makeField(Field::Amount, m_options.amountHint))
{
    using namespace ui;
    QBoxLayout* entry =
        column({m_options.showsSubtotal ? Item(subtotalLine(m_options.start.baseAmount)) : nullptr,
                row({grow(m_percent), label("%", text::title.in(Tone::Muted)), space(gap),
                     grow(m_amount)}),
                m_options.extraField, grow(makePresets())},
               {.between = 12});
    KeyPad* keys =
        m_options.allowsTyping ? new KeyPad([this](const QString& key) { press(key); }) : nullptr;
    setLayout(row({grow(entry), keys}, {.between = 24}));
    // A tap on a key or preset then leaves the focus, and its outline, on the keypad's field.
    setFocusPolicy(Qt::ClickFocus);
}

// The focus is set on showing the panel, on the field last aimed at, which is the percent at
// first. Without typing the fields are disabled and get no focus.
void AdjustmentPanel::showEvent(QShowEvent*)
{
    if (m_options.allowsTyping)
        aimKeypadAt(m_keypadTarget);
}

ui::TextField* AdjustmentPanel::makeField(Field field, const QString& hint)
{
    auto* made = new ui::TextField(
        {.hint = hint, .text = m_values.text(field), .keypadOnly = true, .textSize = 24});
    made->setEnabled(m_options.allowsTyping);
    made->onTap([this, field] { aimKeypadAt(field); });
    made->onEdit([this, field](const QString& text) { enter(field, text); });
    return made;
}

QWidget* AdjustmentPanel::makePresets()
{
    auto* grid = new ui::ListOf<Preset>({.name = "Presets", .itemHeight = 60, .columns = 2},
                                        {&Preset::label, paintPreset});
    grid->setItems(m_options.presets);
    grid->onTap([this](const Preset& preset, int) {
        // The text goes in before `chosen` runs, so the callback can count on the panel's values
        // being up to date.
        enter(preset.field, preset.text);
        if (preset.chosen)
            preset.chosen();
    });
    return grid;
}

ui::TextField* AdjustmentPanel::fieldFor(Field field) const
{
    return field == Field::Percent ? m_percent : m_amount;
}

void AdjustmentPanel::aimKeypadAt(Field field)
{
    m_keypadTarget = field;
    setFocusProxy(fieldFor(field));
    fieldFor(field)->setFocus();
}

// A key edits the text held in m_values for the field last aimed at, whichever widget has the
// focus.
void AdjustmentPanel::press(const QString& key)
{
    if (key == "Save")
        save();
    else
        enter(m_keypadTarget, ui::afterKey(m_values.text(m_keypadTarget), key));
}

// The callback gets the percent even if the user typed an amount. When the values do not read, the
// problem is shown and the callback is not run.
void AdjustmentPanel::save() const
{
    const Entry percent = m_values.read();
    if (percent.ok())
        m_options.save(m_values.percentOrZero(), *percent);
    else
        utils::alertAlert(percent.problem);
}

void AdjustmentPanel::enter(Field field, const QString& text)
{
    const bool readable = m_values.set(field, text);
    for (const Field shown : {Field::Percent, Field::Amount}) {
        // Rewrites only a field whose text differs, which leaves the one being typed in untouched
        // as long as m_values keeps its text as entered.
        if (fieldFor(shown)->text() != m_values.text(shown))
            fieldFor(shown)->setText(m_values.text(shown));
    }
    // Only an unreadable amount raises an alert at this point. An unreadable percent passes
    // without one.
    if (!readable && field == Field::Amount && !m_options.unreadableAmount.isEmpty())
        utils::alertAlert(m_options.unreadableAmount);
}

} // namespace vanu
