// One row of a settings page, as data: what it shows, which preference it keeps, when it shows and
// what follows a change. A page is a list of these, drawn by the generic row views of ui/.
#pragma once

#include "base/task.h"
#include "store/pref.h"
#include "ui/icon.h"
#include "ui/navigator.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace vanu::settings {

class SettingsPage;

enum class RowKind {
    /// A boolean preference behind a tick box or a switch.
    Tick,
    /// A text preference, stored on each edit.
    Text,
    /// A whole number stored as text, raised and lowered by a step.
    Stepper,
    /// One of a few values.
    Choice,
    /// Opens another page.
    Link,
    /// Runs a named or given handler.
    Action,
    /// Shows a value that a dialog edits.
    ValueInDialog,
    ReadOnly,
    Divider,
    /// Several ticks side by side.
    TickGroup,
    /// A view of its own.
    Panel,
};

struct TickOptions {
    /// Asks "Are you sure to change <label> ?" first.
    bool confirm = true;
    /// The label in that question, when it is not the row's.
    QString confirmText;
    bool switchLook = false;
    /// Runs after the question; false stores nothing.
    std::function<Task<bool>(bool on)> beforeStore;
    /// Stores in place of the plain preference write.
    std::function<void(bool on)> store;
    /// Buttons after the box, and a row beneath it while it is on.
    std::function<std::vector<QWidget*>(SettingsPage&)> trailing;
    std::function<QWidget*(SettingsPage&)> subRow;
};

struct TextOptions {
    /// Shown in an empty field, and its name. The row's label stands beside or above the field.
    QString hint;
    bool beneath = false;
    /// More than one makes a text area.
    int lines = 1;
    bool lowerCase = false;
    /// An empty text removes the key instead of storing "".
    bool emptyRemoves = false;
    bool masked = false;
    /// A text it refuses is not stored, and the field says so.
    std::function<bool(const QString&)> accepts;
    /// What it accepts, in the words of that message: "a whole number above 0".
    QString refusal;
};

struct StepperOptions {
    int step = 1;
    std::optional<int> lowest;
    std::optional<int> highest;
    bool hideAtBound = false;
};

struct ChoiceOptions {
    /// Value and label.
    std::vector<std::pair<QString, QString>> items;
    /// Beside the choice, by the value chosen.
    std::function<QWidget*(const QString& value)> detail;
};

struct TickGroupItem {
    QString label;
    QString key;
};

struct SettingRow {
    RowKind kind = RowKind::Tick;
    QString label;
    /// What the page's search matches; the label when empty.
    QString searchLabel;
    /// For the search entries that name this row in words that its label lacks.
    QString id;

    QString key;
    /// Shown while the key is not stored; the reader of the key keeps its own.
    std::optional<bool> shownFlag;
    QString shownText;

    /// A divider, a heading, or both, before the row; they hide with it.
    bool dividerBefore = false;
    QString dividerSearchLabel;
    QString headingBefore;

    /// Null: always shown.
    std::function<bool()> visible;
    /// After every stored change.
    std::function<void()> afterChange;

    TickOptions tick;
    TextOptions text;
    StepperOptions stepper;
    ChoiceOptions choice;
    std::vector<TickGroupItem> group;

    /// What a tap on a link, action or value row does.
    std::function<Task<>()> open;
    /// The name of a `settingsHub` action or panel; the row hides until it is registered.
    QString handler;
    /// The value shown at the end of a value, link or read-only row.
    std::function<QString()> value;
    std::function<std::vector<QWidget*>()> buttons;
    /// A panel's view.
    std::function<QWidget*(SettingsPage&)> make;
    ui::Icon icon = ui::Icon::None;

    [[nodiscard]] const QString& searchText() const
    {
        return searchLabel.isEmpty() ? label : searchLabel;
    }

    // Modifiers, for writing the tables of rows.
    SettingRow&& searchAs(QString text) &&
    {
        searchLabel = std::move(text);
        return std::move(*this);
    }
    SettingRow&& named(QString rowId) &&
    {
        id = std::move(rowId);
        return std::move(*this);
    }
    SettingRow&& unconfirmed() &&
    {
        tick.confirm = false;
        return std::move(*this);
    }
    SettingRow&& confirmAs(QString text) &&
    {
        tick.confirmText = std::move(text);
        return std::move(*this);
    }
    SettingRow&& withDivider(QString search = {}) &&
    {
        dividerBefore = true;
        dividerSearchLabel = std::move(search);
        return std::move(*this);
    }
    SettingRow&& withHeading(QString text) &&
    {
        headingBefore = std::move(text);
        return std::move(*this);
    }
    SettingRow&& shownWhen(std::function<bool()> test) &&
    {
        visible = std::move(test);
        return std::move(*this);
    }
    SettingRow&& then(std::function<void()> hook) &&
    {
        afterChange = std::move(hook);
        return std::move(*this);
    }
};

// The kinds of row, with what most of them need.

[[nodiscard]] SettingRow tick(QString label, BoolPref pref);
[[nodiscard]] SettingRow tick(QString label, QString key, bool shown = false);
[[nodiscard]] SettingRow textRow(QString label, TextPref pref, TextOptions options = {});
[[nodiscard]] SettingRow textRow(QString label, QString key, QString shown,
                                 TextOptions options = {});
[[nodiscard]] SettingRow stepper(QString label, QString key, QString shown, StepperOptions options);
[[nodiscard]] SettingRow choice(QString label, QString key, QString shown, ChoiceOptions options);
/// Value and label are the same.
[[nodiscard]] SettingRow choice(QString label, QString key, QString shown,
                                const QStringList& values);
[[nodiscard]] SettingRow link(QString label, std::function<Task<>()> open,
                              std::function<bool()> offered = {});
/// Opens the route, and hides while no screen serves it.
template <typename Route>
[[nodiscard]] SettingRow linkTo(QString label, Route route = {})
{
    return link(
        std::move(label), [route] { return navigator().push(route); },
        [] { return navigator().offers<Route>(); });
}
[[nodiscard]] SettingRow action(QString label, std::function<Task<>()> run);
/// Runs the `settingsHub` action of that name, and hides until one is registered.
[[nodiscard]] SettingRow namedAction(QString label, QString handler);
[[nodiscard]] SettingRow valueInDialog(QString label, std::function<QString()> value,
                                       std::function<Task<>()> edit);
[[nodiscard]] SettingRow readOnly(QString label, std::function<QString()> value,
                                  std::function<std::vector<QWidget*>()> buttons = {});
[[nodiscard]] SettingRow divider(QString searchLabel);
[[nodiscard]] SettingRow tickGroup(QString searchLabel, std::vector<TickGroupItem> items);
[[nodiscard]] SettingRow panel(QString searchLabel, std::function<QWidget*(SettingsPage&)> make);
/// The `settingsHub` panel of that name.
[[nodiscard]] SettingRow namedPanel(QString searchLabel, QString handler);

} // namespace vanu::settings
