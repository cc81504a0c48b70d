/*
 * Keeps one shared target field for keypad presses and builds the rows in which notes and coins
 * are counted. A tap on a field from countField makes it the target; press and clear then change
 * that field's text and emit textEdited themselves. An edit of a row redraws the amounts before
 * the owner's callback runs.
 */
#include "screens/shifts/cash_count.h"

#include "config/config.h"
#include "ui/field.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/panel.h"

namespace vanu {
namespace {

QPointer<ui::TextField>& target()
{
    static QPointer<ui::TextField> field;
    return field;
}

} // namespace

namespace keypadTarget {

void set(ui::TextField* field)
{
    target() = field;
}

ui::TextField* get()
{
    return target().data();
}

void press(const QString& key)
{
    ui::TextField* field = get();
    if (!field || key == "Save")
        return;
    // The new text starts from the present one: "12" becomes "125" on "5", "1" on "<" and empty on
    // "Clear". On an empty field "<" chops nothing.
    QString text = field->text();
    if (key == "Clear")
        text.clear();
    else if (key == "<")
        text.chop(text.isEmpty() ? 0 : 1);
    else
        text += key;
    field->setText(text);
    emit field->textEdited(text);
}

void clear()
{
    if (ui::TextField* field = get()) {
        field->clear();
        emit field->textEdited({});
    }
}

} // namespace keypadTarget

ui::TextField* countField(const QString& hint, int textSize)
{
    auto* field = new ui::TextField({.hint = hint, .keypadOnly = true, .textSize = textSize});
    // Without focus the field takes no typing from a keyboard, so the tap below is what selects
    // it.
    field->setFocusPolicy(Qt::NoFocus);
    field->onTap([field] { keypadTarget::set(field); });
    return field;
}

DenominationRows::DenominationRows(int labelSize, int amountSize, bool withSymbol,
                                   std::function<void()> changed)
    : m_withSymbol(withSymbol)
{
    std::vector<ui::Item> rows;
    for (int row = 0; row < denominationCount; ++row) {
        const Denomination& denomination = denominations[row];
        m_fields[row] = countField("0");
        m_fields[row]->setAccessibleName("Count of " + rowLabel(denomination).trimmed());
        m_fields[row]->onEdit([this, changed](const QString&) {
            refresh();
            changed();
        });
        m_amounts[row] = ui::label({}, {amountSize, QFont::Medium}, Qt::AlignRight);
        if (row > 0)
            rows.push_back(ui::divider());
        rows.push_back(ui::row({ui::grow(ui::label(rowLabel(denomination), {labelSize}), 20),
                                ui::grow(ui::label("x", {amountSize}), 10),
                                ui::grow(m_fields[row], 30), ui::grow(m_amounts[row], 30)}));
    }
    rows.push_back(ui::stretch());
    auto* scroller = new ui::ScrollArea(ui::column(rows, {.between = 4}));
    setLayout(ui::column({ui::grow(scroller)}, {.between = 0}));
    // The amount labels start empty and are filled here; the owner's callback is not called for
    // this first fill.
    refresh();
}

Counts DenominationRows::counts() const
{
    Counts counts;
    for (int row = 0; row < denominationCount; ++row)
        counts[row] = m_fields[row]->text();
    return counts;
}

void DenominationRows::clearCounts()
{
    for (ui::TextField* field : m_fields)
        field->clear();
    // This method emits no textEdited, unlike keypadTarget::clear, so the amounts are redrawn by
    // hand.
    refresh();
}

void DenominationRows::refresh()
{
    for (int row = 0; row < denominationCount; ++row) {
        const QString amount = rowAmount(denominations[row], m_fields[row]->text(), m_withSymbol);
        m_amounts[row]->setText(m_withSymbol ? amount : Config::currency() + " " + amount);
    }
}

} // namespace vanu
