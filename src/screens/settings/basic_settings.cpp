// The everyday settings of one terminal.
#include "base/number_text.h"
#include "base/registry.h"
#include "config/config.h"
#include "data/database_controller.h"
#include "model/entry_fields.h"
#include "screens/settings/settings_pages.h"
#include "screens/shared/choice_dialogs.h"
#include "screens/shared/settings_hub.h"
#include "services/backoffice/sync_controller.h"
#include "services/links/global_state_controller.h"
#include "store/identity.h"
#include "store/pref_keys.h"
#include "ui/alert_box.h"
#include "ui/label.h"
#include "ui/number_dialog.h"
#include "ui/panel.h"

namespace vanu::settings {

using namespace ui;

namespace {

using Terminals = std::shared_ptr<std::vector<TerminalObject>>;

// Falls back to 15 when the stored text cannot be read as a number. The settings row and the start
// value of the dialog both use this, so they show the same rate.
double taxRate()
{
    return parseDouble(Pref::get(prefs::taxPercent)).value_or(15);
}

/// The dialog takes only a rate within bounds, as the payment code reckons with it.
Task<> editTax()
{
    // The dialog starts from the rate with two decimals, so 15 is offered as "15.00". Leaving it
    // without a result stores nothing; otherwise the text is stored as the dialog returned it.
    if (const std::optional<QString> typed = co_await navigator().show<NumberDialog>(NumberRequest{
            .title = "Tax", .start = fixedText(taxRate(), 2), .bounds = entryFields::tax}))
        Pref::set(prefs::taxPercent, *typed);
}

bool isPositiveWholeNumber(const QString& text)
{
    // "30" passes, while "0", "-5" and text that does not parse as a whole number are refused.
    const std::optional<int> number = parseInt(text);
    return number && *number > 0;
}

/// Both modifier rules need the modifier pop-up.
Task<bool> needsModifierPopUp(bool on)
{
    // Only switching on is held to the condition; a rule can be switched off whether or not the
    // pop-up is enabled.
    if (on && !Pref::getPrefBool("AUTO_MODIFIER")) {
        co_await AlertBox::showAlert("please enable modifier auto popup to continue", "Alert");
        co_return false;
    }
    co_return true;
}

// Makes a tick row that runs needsModifierPopUp before storing, so a rule added through this
// helper gets the same check as the others.
SettingRow modifierRule(const QString& label, const QString& key)
{
    SettingRow row = tick(label, key);
    row.tick.beforeStore = needsModifierPopUp;
    return row;
}

SettingRow darkTheme()
{
    SettingRow row = tick("Dark Theme", prefs::darkTheme);
    // Storing goes through the controller's setTheme(), which replaces the row's own store step.
    row.tick.store = [](bool on) { Registry::find<GlobalStateController>().setTheme(on); };
    return row;
}

SettingRow trainingMode()
{
    SettingRow row = tick("Training Mode", prefs::trainingMode);
    // The alert only informs: the answer is true either way, so the change goes ahead once it has
    // been dismissed. Switching off shows no message.
    row.tick.beforeStore = [](bool on) -> Task<bool> {
        if (on)
            co_await AlertBox::showAlert("Training data wont be saved ?", "Alert");
        co_return true;
    };
    // Reads the preference back, so it depends on running after the new value has been stored.
    // Once training mode is off, the training data is deleted.
    row.afterChange = [] {
        if (!Pref::get(prefs::trainingMode))
            Registry::find<DatabaseController>().housekeeping().deleteTrainingData();
    };
    return row;
}

Task<> clearKitchenDisplay()
{
    const std::optional<int> answer = co_await ask({.title = "Are you sure",
                                                    .text = "Would you like to clear all ?",
                                                    .buttons = {"Cancel", "Ok"},
                                                    .dismissible = true});
    // The answer is the position in the button list, so 1 is "Ok" and 0 is "Cancel". A dismissed
    // dialog gives an empty optional, which also differs from 1; reordering the buttons would
    // change what is confirmed.
    if (answer != 1)
        co_return;
    // The action is looked up again when it is needed and may be null, in which case nothing
    // happens.
    if (const settingsHub::Action* clear = settingsHub::action(settingsHub::clearKitchenDisplay))
        co_await (*clear)();
}

// Capitalises the first letter and lowers the rest: "DINING" and "dining" both become "Dining". An
// empty text stays empty.
QString typeWord(const QString& type)
{
    return type.left(1).toUpper() + type.mid(1).toLower();
}

// Builds one card for each configured order type. A card gets its name, telephone and address
// ticks only if the type's own tick is on while the panel is being built, so a change shows there
// after a rebuild.
QWidget* customerMandatory(SettingsPage& page)
{
    QBoxLayout* cards = column({label("Customer Mandatory Option", text::strong)}, {.around = gap});
    for (const QString& type : Config::getOrderTypes()) {
        const QString key = type + "_CUSTOMER_INFO_MANDATORY";
        SettingRow card = tick(typeWord(type), key).unconfirmed();
        if (Pref::getPrefBool(key)) {
            // The key is captured by value because the function can be called after the loop has
            // ended. The field keys are the card's key with a suffix and no separator, such as
            // "..._MANDATORYName".
            card.tick.subRow = [key](SettingsPage& owner) {
                SettingRow items = tickGroup("", {{"Name", key + "Name"},
                                                  {"Telephone", key + "Telephone"},
                                                  {"Address", key + "Address"}});
                items.tick.confirm = false;
                return rowView(items, owner);
            };
        }
        append(*cards, new Panel(column({rowView(card, page)}, {.between = 0}), Tone::Raised,
                                 cornerRadius));
    }
    return group(cards);
}

std::vector<Selectable> entriesOf(const std::vector<TerminalObject>& terminals)
{
    std::vector<Selectable> entries;
    for (const TerminalObject& terminal : terminals)
        entries.push_back({terminal.id, terminal.name});
    return entries;
}

/// Only "OK" stores; any other way out keeps the stored list.
Task<> editCashUpSkip(Terminals terminals)
{
    // The list is read at the moment the dialog opens, so it is empty if the terminals have not
    // been loaded by then. The shared pointer is taken by value, which keeps the list alive for as
    // long as this task runs.
    const std::optional<Ids> chosen = co_await navigator().show<MultiSelectDialog>(
        entriesOf(*terminals), utils::getSkippingTerminals());
    if (chosen)
        Pref::set(prefs::cashUpSkipTerminals, joinedIds(*chosen));
}

Task<> editExcludedTerminals()
{
    // Unlike the cash-up list, this one is loaded anew each time the dialog is opened, then sorted
    // by name for display.
    std::vector<TerminalObject> terminals =
        co_await Registry::find<GlobalStateController>().loadTerminals();
    std::ranges::sort(terminals, {}, &TerminalObject::name);
    const std::optional<Ids> chosen = co_await navigator().show<TerminalSelection>(
        UiUtil::getExcludedTerminals(), entriesOf(terminals));
    // An empty optional means that the dialog gave no answer and keeps the stored list, while an
    // empty selection is an answer and is stored.
    if (chosen)
        Pref::set(prefs::selectedExclusionTerminals, joinedIds(*chosen));
}

// The rows are built before the terminals have been loaded, so the cash-up row captures the shared
// pointer and not the entries. It sees whatever loadTerminals() has put there by the time it is
// pressed.
std::vector<SettingRow> rows(const Terminals& terminals)
{
    std::vector<TickGroupItem> pagers;
    // These words are part of the stored keys, for example "retailPAGER_ON_POS" with the label
    // "Retail", so changing their spelling or case would lose the saved choices.
    for (const QString type : {"retail", "takeout", "bar", "dining", "delivery"})
        pagers.push_back({typeWord(type), type + "PAGER_ON_POS"});

    return {
        tick("Auto Logout", prefs::autoLogout),
        tick("Auto logout after specified duration", "AUTO_LOCK_SCREEN"),
        textRow("Promo excluded size", "PROMO_EXCLUSIONS", "", {.lowerCase = true}),
        textRow("Auto logout duration", "AUTO_LOCK_DURATION", "",
                {.beneath = true,
                 .emptyRemoves = true,
                 .accepts = isPositiveWholeNumber,
                 .refusal = "a whole number above 0"}),
        darkTheme(),
        trainingMode(),
        tick("Display Pos Name", "DISPLAY_POS_NAME"),
        modifierRule("Modifier Validation", "MODIFIER_VALIDATION"),
        tick("Show user logout button on order screen", "SHOW_LOGOUT_BUTTON"),
        valueInDialog(
            "Tax", [] { return fixedText(taxRate(), 2) + '%'; }, editTax),
        textRow("Terminal Short Code", prefs::terminalShortCode),
        tick("Discount to be shown in combo", "DISCOUNT_SHOWN_IN_COMBBO", true),
        tick("Prevent manual discount", "PREVENT_MANUAL_DISCOUNT"),
        tick("Central short id", prefs::centralShortId),
        tick("Bar Mode", "bar_mode"),
        tick("Can process zero price order or item", prefs::canProcessZeroOrder),
        tick("Force Responsive", "FORCE_RESPONSIVE"),
        tick("Enable Pager", "PAGER_ON_POS"),
        tick("Disable Customer Search on add customer", "DISABLE_CUSTOMER_SEARCH_ON_ADD_CUSTOMER"),
        action("Clear All Kds Orders", clearKitchenDisplay).shownWhen([] {
            // Hides the row while no clearing action is registered, the same condition that
            // clearKitchenDisplay() tests before it runs.
            return settingsHub::action(settingsHub::clearKitchenDisplay) != nullptr;
        }),
        tickGroup("Retail Delivery Dining Bar Takeout", pagers).shownWhen([] {
            // Depends on the "Enable Pager" tick, whose key has no type in front of it.
            return Pref::getPrefBool("PAGER_ON_POS");
        }),
        tick("Enable CAS barcode mode", "CAS_BARCODE"),
        modifierRule("Modifier Force Selection", "MODIFIER_FORCE_SELECTION"),
        tick("Turn off promo auto apply", "PROMO_AUTO_APPLY_OFF"),
        panel("Customer Mandatory Option", customerMandatory).withDivider(),
        valueInDialog("Select Terminals To Skip Cash up", {},
                      [terminals] { return editCashUpSkip(terminals); })
            .named("cashUpSkip"),
        stepper("KIOSK category height", "KIOSK_CATEGORY_HEIGHT", "60",
                {.lowest = 50, .highest = 150})
            .withDivider(),
        tick("Hide modifiers in kiosk under customise button",
             "CUSTOMISE_BUTTON_IN_KIOSK_PRODUCTS"),
        tick("Kiosk Buffer Time ", "KIOSK_BUFFER_TIME_USAGE").confirmAs("Kiosk Buffer Time"),
        textRow("Kiosk Buffer Label", "KIOSK_BUFFER_LABEL", "Aprox Ready Time@"),
        textRow("Disclaimer Heading", "DISCAILMER_HEADING", ""),
        textRow("Disclaimer Body", "DISCAILMER_BODY", "", {.beneath = true, .lines = 3}),
        valueInDialog("Skip Terminals", {}, editExcludedTerminals),
    };
}

} // namespace

// Creates the list once and hands it to the other constructor, so that the rows and m_terminals
// share a single vector.
BasicSettings::BasicSettings() : BasicSettings(std::make_shared<std::vector<TerminalObject>>()) {}

// The base class is initialised before the member, so rows() copies the pointer before it is moved
// from. Moving it any earlier would give the rows a null pointer.
BasicSettings::BasicSettings(std::shared_ptr<std::vector<TerminalObject>> terminals)
    : SettingsPage({.title = "Basic settings", .page = Pages::Basic}, rows(terminals)),
      m_terminals(std::move(terminals))
{}

void BasicSettings::opened()
{
    SettingsPage::opened();
    // Loading is launched and not awaited, so the page can be used while the terminals are still
    // on their way.
    launch([this] { return loadTerminals(); });
}

// Fills the existing vector in place. Assigning a new pointer to m_terminals would leave the rows
// with the old, empty list. If the request yields nothing, the list becomes empty.
Task<> BasicSettings::loadTerminals()
{
    const auto terminals = co_await Registry::find<SyncController>().getAllTerminals();
    *m_terminals = terminals.value_or(std::vector<TerminalObject>());
}

} // namespace vanu::settings
