/*
 * Builds one scrolling column of rows. A row reads its stored preference when it is made and
 * writes back through its own callback, so the page has no apply step and keeps no state of its
 * own. Size rows pass numbers through sizeText, which gives defaults and stepped values the same
 * text form. Categories take a longer path: the list is loaded, a dialog asks, and the ids are
 * stored when the dialog returns a choice.
 */
#include "screens/kitchen_display/kds_settings.h"

#include "screens/shared/choice_dialogs.h"
#include "screens/shared/routes.h"
#include "services/kitchen_display/kds_prefs.h"
#include "ui/alert_box.h"
#include "ui/app_bar.h"
#include "ui/button.h"
#include "ui/field.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/loading.h"
#include "ui/navigator.h"
#include "ui/panel.h"
#include "ui/snackbar.h"

#include <algorithm>
#include <cmath>

namespace vanu {

using namespace ui;

namespace {

/// Plus and minus step the stored size by one; a size that is no number stays as it is.
QWidget* sizeRow(const kds::SizePref& item)
{
    // The callbacks below outlive this function, so they hold the key and the item by value.
    const QString key = item.key();
    auto* field = new TextField({.hint = QString(item.item) + " Width",
                                 .text = Pref::getPref(key, sizeText(item.rowDefault))});
    field->onEdit([key](const QString& text) { Pref::setPref(key, text); });
    // Steps from the stored text, not from what the field shows, and then reads the result back
    // into the field: 22.0 plus one is stored and shown as 23.0. There is no bound, so 0.0 minus
    // one becomes -1.0.
    const auto step = [key, item, field](double by) {
        bool isNumber = false;
        const double size = Pref::getPref(key, sizeText(item.rowDefault)).toDouble(&isNumber);
        if (!isNumber)
            return;
        Pref::setPref(key, sizeText(size + by));
        field->setText(Pref::getPref(key, {}));
    };
    return group(
        row({withWidth(220, label(QString(item.item) + " Name", text::body)),
             iconButton(Icon::Add, "Plus " + QString(item.item), [step] { step(1); }), grow(field),
             iconButton(Icon::Remove, "Minus " + QString(item.item), [step] { step(-1); })}));
}

QWidget* textRow(const QString& title, const QString& hint, TextPref pref)
{
    auto* field = new TextField({.hint = hint, .text = Pref::get(pref)});
    field->onEdit([pref](const QString& text) { Pref::set(pref, text); });
    return group(row({withWidth(220, label(title, text::body)), grow(field)}));
}

QWidget* switchRow(const QString& title, BoolPref pref)
{
    return new Toggle(title, Pref::get(pref), [pref](bool on) { Pref::set(pref, on); });
}

} // namespace

// Whole sizes keep one decimal, so 22 gives 22.0; others are written with up to six significant
// digits, so 23.5 stays 23.5. Infinity equals its own truncation, hence the separate test for
// finite.
QString sizeText(double size)
{
    if (std::isfinite(size) && size == std::trunc(size))
        return QString::number(size, 'f', 1);
    return QString::number(size);
}

KdsSettings::KdsSettings()
{
    std::vector<Item> rows;
    for (const kds::SizePref& item : kds::settingsRows)
        rows.emplace_back(sizeRow(item));
    rows.emplace_back(textRow("Alert Duration", "alert duration", prefs::kdsAlertDuration));
    rows.emplace_back(textRow("Order relay", "Order relay", prefs::kdsOrderRelay));
    rows.emplace_back(switchRow("Reduced Screen", prefs::kdsReduced));
    rows.emplace_back(switchRow("Bumb Screen", prefs::kdsMiniMode));
    rows.emplace_back(switchRow("Alternative count", prefs::kdsAlternativeCount));
    rows.emplace_back(switchRow("Hold Visibility", prefs::kdsHoldVisibility));
    rows.emplace_back(
        button({.text = "Select category", .icon = Icon::ArrowDropDown, .alignStart = true},
               [this] { return chooseCategories(); }));
    if (navigator().offers<SettingsRoute>()) {
        rows.emplace_back(button({.text = "Settings", .icon = Icon::Settings, .alignStart = true},
                                 []() -> Task<> { co_await navigator().push(SettingsRoute{}); }));
    }
    auto* body = new ScrollArea(column(rows, {.between = gap, .around = padding}));
    setLayout(column({new AppBar("Settings"), grow(body)}, {.between = 0}));
}

Task<> KdsSettings::chooseCategories()
{
    std::optional<std::vector<KdsCategory>> categories;
    {
        // The inner block ends the wait before the snackbar or the dialog comes up.
        const Waiting waiting = utils::showLoadingDialog();
        categories = co_await fetchKdsCategories();
    }
    // No value means that the load failed; an empty list is a value and still opens the dialog.
    if (!categories) {
        showSnackbar({}, "The categories could not be loaded. Nothing was changed.");
        co_return;
    }
    std::vector<Selectable> entries;
    for (const KdsCategory& category : *categories)
        entries.push_back({category.id, category.name});
    const std::optional<std::vector<qint64>> chosen =
        co_await navigator().show<MultiSelectDialog>(entries, storedCategoryIds());
    // Without a choice the stored ids stay as they are, while an empty choice is stored like any
    // other.
    if (chosen)
        storeCategoryIds(*chosen);
}

} // namespace vanu
