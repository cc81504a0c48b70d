/*
 * Builds the rows of settings pages as plain data: each function sets the kind and the few fields
 * that this kind needs, and leaves the rest at the defaults of `SettingRow`. Nothing is drawn,
 * read or stored here, and the callbacks are only kept for later. The shorter overloads end in the
 * fuller ones, so a kind's fields are filled in one place.
 */
#include "screens/settings/setting_row.h"

namespace vanu::settings {

// Takes key and fallback from the same preference, so the box shows that preference's own default
// while nothing is stored.
SettingRow tick(QString label, BoolPref pref)
{
    return tick(std::move(label), pref.key, pref.fallback);
}

SettingRow tick(QString label, QString key, bool shown)
{
    // `shownFlag` is an optional that is set here even for false, which differs from leaving it
    // empty. Designated initialisers have to follow the order in which `SettingRow` declares its
    // fields.
    return {.kind = RowKind::Tick,
            .label = std::move(label),
            .key = std::move(key),
            .shownFlag = shown};
}

SettingRow textRow(QString label, TextPref pref, TextOptions options)
{
    return textRow(std::move(label), pref.key, pref.fallback, std::move(options));
}

SettingRow textRow(QString label, QString key, QString shown, TextOptions options)
{
    return {.kind = RowKind::Text,
            .label = std::move(label),
            .key = std::move(key),
            .shownText = std::move(shown),
            .text = std::move(options)};
}

SettingRow stepper(QString label, QString key, QString shown, StepperOptions options)
{
    return {.kind = RowKind::Stepper,
            .label = std::move(label),
            .key = std::move(key),
            .shownText = std::move(shown),
            .stepper = options};
}

SettingRow choice(QString label, QString key, QString shown, ChoiceOptions options)
{
    return {.kind = RowKind::Choice,
            .label = std::move(label),
            .key = std::move(key),
            .shownText = std::move(shown),
            .choice = std::move(options)};
}

// Turns each value into a pair with itself as label: "A" and "B" become ("A", "A") and ("B", "B").
// An empty list gives a choice without items.
SettingRow choice(QString label, QString key, QString shown, const QStringList& values)
{
    ChoiceOptions options;
    for (const QString& value : values)
        options.items.emplace_back(value, value);
    // Passing a `ChoiceOptions` selects the other overload, so this is no recursion.
    return choice(std::move(label), std::move(key), std::move(shown), std::move(options));
}

SettingRow link(QString label, std::function<Task<>()> open, std::function<bool()> offered)
{
    // Without `offered` the test stays null, which means that the link always shows.
    return {.kind = RowKind::Link,
            .label = std::move(label),
            .visible = std::move(offered),
            .open = std::move(open)};
}

SettingRow action(QString label, std::function<Task<>()> run)
{
    return {.kind = RowKind::Action, .label = std::move(label), .open = std::move(run)};
}

SettingRow namedAction(QString label, QString handler)
{
    // Leaves `open` empty; the name in `handler` stands for what a tap runs.
    return {.kind = RowKind::Action, .label = std::move(label), .handler = std::move(handler)};
}

SettingRow valueInDialog(QString label, std::function<QString()> value,
                         std::function<Task<>()> edit)
{
    return {.kind = RowKind::ValueInDialog,
            .label = std::move(label),
            .open = std::move(edit),
            .value = std::move(value)};
}

SettingRow readOnly(QString label, std::function<QString()> value,
                    std::function<std::vector<QWidget*>()> buttons)
{
    return {.kind = RowKind::ReadOnly,
            .label = std::move(label),
            .value = std::move(value),
            .buttons = std::move(buttons)};
}

SettingRow divider(QString searchLabel)
{
    // Has no label, so `searchText` returns the search label, even when that is empty.
    return {.kind = RowKind::Divider, .searchLabel = std::move(searchLabel)};
}

SettingRow tickGroup(QString searchLabel, std::vector<TickGroupItem> items)
{
    return {.kind = RowKind::TickGroup,
            .searchLabel = std::move(searchLabel),
            .group = std::move(items)};
}

SettingRow panel(QString searchLabel, std::function<QWidget*(SettingsPage&)> make)
{
    return {.kind = RowKind::Panel, .searchLabel = std::move(searchLabel), .make = std::move(make)};
}

// Differs from `panel` in carrying a name instead of a `make` function.
SettingRow namedPanel(QString searchLabel, QString handler)
{
    return {.kind = RowKind::Panel,
            .searchLabel = std::move(searchLabel),
            .handler = std::move(handler)};
}

} // namespace vanu::settings
