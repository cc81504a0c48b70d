// The views of the rows of a settings page: each reads its preference as it is drawn and writes
// a change at once.
#include "base/number_text.h"
#include "screens/settings/settings_page.h"
#include "screens/shared/settings_hub.h"
#include "ui/alert_box.h"
#include "ui/field.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/setting_rows.h"

#include <QPointer>

namespace vanu::settings {

using namespace ui;

namespace {

// What the row gives as shown counts only while nothing is stored under its key; a row that gives
// nothing starts as off.
bool storedFlag(const SettingRow& row)
{
    return Pref::getPrefBool(row.key, row.shownFlag.value_or(false));
}

QString storedText(const SettingRow& row)
{
    return Pref::getPref(row.key, row.shownText);
}

/// Asks first where the row wants that, and stores the new value unless refused.
Task<> changeTick(SettingRow row, QPointer<SettingsPage> page, bool on)
{
    // A row without a question of its own asks with its label.
    const QString question = row.tick.confirmText.isEmpty() ? row.label : row.tick.confirmText;
    // The order matters: the user is asked first, and beforeStore runs only after a yes. Either
    // one can refuse, and a step the row does not have counts as passed.
    const bool allowed = (!row.tick.confirm || co_await utils::validateClick(question))
                         && (!row.tick.beforeStore || co_await row.tick.beforeStore(on));
    if (allowed) {
        // A row with its own store function takes over the writing completely, and the preference
        // under its key is then not touched here.
        if (row.tick.store)
            row.tick.store(on);
        else
            Pref::setPrefBool(row.key, on);
        if (row.afterChange)
            row.afterChange();
    }
    // Redraws after a refusal too, so that the tick the user has already moved goes back to the
    // stored value. The page may have been closed during the question, which is why it is held by
    // a QPointer.
    if (page)
        page->redraw();
}

// The action keeps copies of the row and a guarded pointer to the page, since it can run long
// after this call and outlast the page.
QWidget* tickView(const SettingRow& row, SettingsPage& page)
{
    const bool on = storedFlag(row);
    auto* tick = new TickRow(
        row.label, on,
        [row, page = QPointer(&page)](bool value) { return changeTick(row, page, value); },
        row.tick.switchLook);
    std::vector<Item> items{grow(tick)};
    if (row.tick.trailing) {
        for (QWidget* button : row.tick.trailing(page))
            items.emplace_back(button);
    }
    // A tick with nothing beside it is used as it is, without a group around it.
    QWidget* line = items.size() == 1 ? tick : group(ui::row(items));
    if (!row.tick.subRow)
        return line;
    return group(column({line, row.tick.subRow(page)}, {.between = 0}));
}

/// False when the row refuses the text, which is then not stored.
bool storeText(const SettingRow& row, QString text)
{
    // Done before anything else, so that the check and the store both see the lower-case text.
    if (row.text.lowerCase)
        text = text.toLower();
    // Emptying such a field removes the preference without asking accepts, so the row's default
    // applies again. In other rows an empty text has to pass accepts like any other.
    if (text.isEmpty() && row.text.emptyRemoves)
        Pref::removePref(row.key);
    else if (!row.text.accepts || row.text.accepts(text))
        Pref::setPref(row.key, text);
    else
        return false;
    if (row.afterChange)
        row.afterChange();
    return true;
}

// The row's refusal completes the sentence. With "a number above 0" and the text abc it reads:
// "abc" is not stored: enter a number above 0. Once editing has ended, "is" becomes "was".
QString refusalOf(const SettingRow& row, const QString& text, bool finished = false)
{
    const QString what = text.isEmpty() ? QString("An empty field") : '"' + text + '"';
    const QString verb = finished ? "was" : "is";
    return QString("%1 %2 not stored: enter %3").arg(what, verb, row.text.refusal);
}

/// A field whose row refuses some texts says so beneath it while such a text stands, and once
/// editing ends it shows the stored value again.
QWidget* refusingField(const SettingRow& row, TextField* field)
{
    Label* said = label(QString(), text::caption.in(Tone::Danger));
    said->setWordWrap(true);
    said->hide();
    field->onEdit([row, said](const QString& text) {
        const bool stored = storeText(row, text);
        said->setText(stored ? QString() : refusalOf(row, text));
        said->setVisible(!stored);
    });
    QObject::connect(field, &QLineEdit::editingFinished, field, [row, field, said] {
        // A hidden message means that the last text was accepted or nothing was typed. The second
        // test covers a repeated signal, such as losing focus after Return: the stored value is
        // already back, and the message about the refused text stays. isHidden() is used because
        // it does not depend on whether the page itself is visible.
        if (said->isHidden() || field->text() == storedText(row))
            return;
        // The message has to be made first, as it quotes the refused text that the next line
        // replaces.
        said->setText(refusalOf(row, field->text(), true) + ". The stored value is shown again.");
        field->setText(storedText(row));
    });
    return group(column({field, said}, {.between = gap}));
}

QWidget* textView(const SettingRow& row)
{
    // A row without a hint uses its label both inside the field and as caption; a row with a hint
    // shows the hint alone.
    const QString hint = row.text.hint.isEmpty() ? row.label : row.text.hint;
    const QString label = row.text.hint.isEmpty() ? row.label : QString();
    if (row.text.lines > 1) {
        auto* area = new TextArea(hint, storedText(row), row.text.lines);
        QObject::connect(area, &QPlainTextEdit::textChanged, area,
                         [row, area] { storeText(row, area->toPlainText()); });
        return controlRow(label, area, true);
    }
    auto* field = new TextField({.hint = hint, .text = storedText(row), .masked = row.text.masked});
    // Only accepts can make storeText() refuse, so only these rows need the message beneath.
    if (row.text.accepts)
        return controlRow(label, refusingField(row, field), row.text.beneath);
    field->onEdit([row](const QString& text) { storeText(row, text); });
    return controlRow(label, field, row.text.beneath);
}

// Starts from the value stored at the time of the press, not from the one drawn. Text that is not
// a number is left alone, and a step past a bound is dropped, not cut to fit.
Task<> step(SettingRow row, QPointer<SettingsPage> page, int direction)
{
    const std::optional<int> current = parseInt(storedText(row));
    if (!current)
        co_return;
    const int next = *current + direction * row.stepper.step;
    if ((row.stepper.lowest && next < *row.stepper.lowest)
        || (row.stepper.highest && next > *row.stepper.highest))
        co_return;
    Pref::setPref(row.key, QString::number(next));
    if (row.afterChange)
        row.afterChange();
    if (page)
        page->redraw();
}

QWidget* stepperView(const SettingRow& row, SettingsPage& page)
{
    const QString shown = storedText(row);
    const std::optional<int> value = parseInt(shown);
    const int change = row.stepper.step;
    // The same test as in step(), so a button is on just when pressing it would change the value.
    // With a step of 5 and a lowest value of 5, a stored 7 cannot be lowered, as 2 would be too
    // small. Text that is no number turns both buttons off.
    const bool canLower = value && (!row.stepper.lowest || *value - change >= *row.stepper.lowest);
    const bool canRaise =
        value && (!row.stepper.highest || *value + change <= *row.stepper.highest);
    return stepperRow(
        {.label = row.label,
         .value = shown,
         .canLower = canLower,
         .canRaise = canRaise,
         .hideAtBound = row.stepper.hideAtBound},
        [row, page = QPointer(&page)] { return step(row, page, -1); },
        [row, page = QPointer(&page)] { return step(row, page, 1); });
}

QWidget* choiceView(const SettingRow& row, SettingsPage& page)
{
    const QString current = storedText(row);
    QStringList labels;
    int selected = -1;
    // Labels keep the order of the items, so the picked index leads straight back to the value. A
    // stored value that matches no item leaves -1, and the list then reads "Choose".
    for (const auto& [value, label] : row.choice.items) {
        if (value == current)
            selected = static_cast<int>(labels.size());
        labels << label;
    }
    const QString title = row.label.isEmpty() ? row.searchText() : row.label;
    auto* list = new DropDown(title, labels, selected, [row, page = QPointer(&page)](int index) {
        Pref::setPref(row.key, row.choice.items.at(index).first);
        if (row.afterChange)
            row.afterChange();
        if (page)
            page->redraw();
    });
    if (selected < 0)
        list->setText("Choose");
    QWidget* control = list;
    // The detail is made for the current value and may be null, in which case the list stands
    // alone.
    if (row.choice.detail) {
        if (QWidget* detail = row.choice.detail(current))
            control = group(ui::row({list, grow(detail)}));
    }
    return controlRow(row.label, control);
}

QWidget* actionView(const SettingRow& row, SettingsPage& page)
{
    std::function<Task<>()> run = row.open;
    // The dialog can change the value this row displays, so the page is redrawn after it closes,
    // if it still exists.
    if (row.kind == RowKind::ValueInDialog) {
        run = [edit = row.open, page = QPointer(&page)]() -> Task<> {
            co_await edit();
            if (page)
                page->redraw();
        };
    }
    // A named handler replaces whatever was set up above, including the redraw. If the hub does
    // not know the name, the row has no view.
    if (!row.handler.isEmpty()) {
        const settingsHub::Action* named = settingsHub::action(row.handler);
        if (!named)
            return nullptr;
        run = *named;
    }
    return new LinkRow(
        row.label, row.value ? row.value() : QString(), [run] { return run(); }, row.icon);
}

QWidget* tickGroupView(const SettingRow& row, SettingsPage& page)
{
    std::vector<Item> items;
    for (const TickGroupItem& item : row.group) {
        // Each item becomes a full tick row with its own key and takes only the wish for
        // confirmation from the group. The row may be a local, since tickView() copies it into its
        // action.
        SettingRow single = tick(item.label, item.key);
        single.tick.confirm = row.tick.confirm;
        items.push_back(grow(tickView(single, page)));
    }
    return group(ui::row(items, {.between = 0}));
}

// A row without a handler makes its panel anew on each call. A named one goes through keptPanel()
// under its handler name. Either way the result can be null.
QWidget* panelView(const SettingRow& row, SettingsPage& page)
{
    if (row.handler.isEmpty())
        return row.make ? row.make(page) : nullptr;
    const settingsHub::PanelFactory* factory = settingsHub::panel(row.handler);
    return factory ? page.keptPanel(row.handler, *factory) : nullptr;
}

} // namespace

// Can return null, for an unknown handler or a panel that was not made, so the caller has to
// expect it. With no default case, compilers that check enum switches can point out a kind that
// was added without a view.
QWidget* rowView(const SettingRow& row, SettingsPage& page)
{
    switch (row.kind) {
    case RowKind::Tick:
        return tickView(row, page);
    case RowKind::Text:
        return textView(row);
    case RowKind::Stepper:
        return stepperView(row, page);
    case RowKind::Choice:
        return choiceView(row, page);
    case RowKind::Link:
    case RowKind::Action:
    case RowKind::ValueInDialog:
        return actionView(row, page);
    case RowKind::ReadOnly:
        return readOnlyRow(row.label, row.value ? row.value() : QString(),
                           row.buttons ? row.buttons() : std::vector<QWidget*>{});
    case RowKind::Divider:
        return group(column({space(gap), ui::divider(), space(gap)}, {.between = 0}));
    case RowKind::TickGroup:
        return tickGroupView(row, page);
    case RowKind::Panel:
        return panelView(row, page);
    }
    return nullptr;
}

} // namespace vanu::settings
