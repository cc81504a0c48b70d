/*
 * Shows a customer's entries as a grid of text fields and saves them through an editor that holds
 * the customer being worked on. One table of rows drives the building, filling, reading and
 * placing of the fields. Typing a phone number or name brings up stored customers, and choosing
 * one loads it into both editor and fields. The save button first asks the editor for a refusal,
 * then saves and passes the result to the owner's callback.
 */
#include "screens/customers/customer_form.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/customers/customer_suggestions.h"
#include "screens/customers/place_search_dialog.h"
#include "screens/shared/routes.h"
#include "ui/alert_box.h"
#include "ui/navigator.h"

#include <QGridLayout>

namespace vanu {
namespace {

using ui::Icon;

struct FieldRow {
    QString CustomerEntries::* entry;
    const char* hint;
    Icon icon;
    Qt::InputMethodHint keyboard = Qt::ImhNone;
};

// The order matters: a row's position here is also its index in m_fields and decides its cell in
// the grid.
constexpr auto fieldRows = std::to_array<FieldRow>({
    {&CustomerEntries::phone, "Phone", Icon::Phone, Qt::ImhDialableCharactersOnly},
    {&CustomerEntries::name, "Name", Icon::People},
    {&CustomerEntries::address, "Address", Icon::LocationCity},
    {&CustomerEntries::notes, "Notes", Icon::Map},
    {&CustomerEntries::zip, "Zip", Icon::Code, Qt::ImhDialableCharactersOnly},
    {&CustomerEntries::email, "Email", Icon::Email},
});

// Adds a button only if the navigator offers the route. The route is captured by value because the
// click comes after the argument is gone.
template <typename Route>
void offer(std::vector<QWidget*>& buttons, const QString& text, Icon icon, const Route& route)
{
    if (navigator().offers<Route>()) {
        buttons.push_back(
            ui::button({.text = text, .icon = icon}, [route] { return navigator().push(route); }));
    }
}

} // namespace

// The parameter has been moved from once m_options is set, so the editor is built from m_options,
// which must be initialised before it.
CustomerForm::CustomerForm(ui::View& view, CustomerFormOptions options)
    : m_options(std::move(options)),
      m_editor(Registry::find<DatabaseController>(), m_options.customerId, m_options.orderType),
      m_grid(new QGridLayout),
      m_suggestions(new CustomerSuggestions(view,
                                            [this](const CustomerObject& customer) {
                                                // The editor must switch customer along with the
                                                // fields, or a later save would still apply to the
                                                // previous one.
                                                m_editor.selectCustomer(customer);
                                                fill(CustomerEntries::of(customer));
                                            })),
      m_searchesPlaces(PlaceSearch::isSetUp())
{
    m_suggestions->hide();
    m_grid->setSpacing(12);
    for (std::size_t index = 0; index < fieldRows.size(); ++index) {
        const FieldRow& row = fieldRows[index];
        m_fields[index] = new ui::TextField({.hint = row.hint, .icon = row.icon, .textSize = 25});
        m_fields[index]->setInputMethodHints(row.keyboard);
        // The grid stays empty until arrange() runs, so the form takes ownership of the fields
        // here.
        m_fields[index]->setParent(this);
    }
    ui::Button* save = ui::button({.text = m_options.buttonText,
                                   .style = ui::ButtonStyle::Primary,
                                   .height = 70,
                                   .textSize = 28},
                                  [this] { return finalButtonClick(); });
    setLayout(ui::column({m_grid, save}, {.between = 24}));

    suggestWhileTyping(&CustomerEntries::phone, &CustomerObject::tel);
    suggestWhileTyping(&CustomerEntries::name, &CustomerObject::name);
    field(&CustomerEntries::address)->onTap([this] { return lookUpAddress(); });
    setFocusProxy(field(&CustomerEntries::phone));
    // The start name is used only without an id. If an id was given but the editor has no current
    // customer, the fields stay blank.
    if (m_editor.current())
        fill(CustomerEntries::of(*m_editor.current()));
    else if (!m_options.customerId)
        fill({.name = m_options.startName});
}

void CustomerForm::arrange(bool portrait)
{
    // Zip, at index 4, lands in row 2, column 0 in portrait and in row 1, column 1 otherwise.
    // Portrait leaves the third column without stretch.
    const int columns = portrait ? 2 : 3;
    for (int index = 0; index < std::ssize(m_fields); ++index) {
        // Each field leaves its old cell before it gets a new one, since this runs again on every
        // change of orientation.
        m_grid->removeWidget(m_fields[index]);
        m_grid->addWidget(m_fields[index], index / columns, index % columns);
    }
    // The address and the e-mail address, in the last of three columns, are the longest entries.
    for (int column = 0; column < 3; ++column)
        m_grid->setColumnStretch(column, column < 2 ? 2 : portrait ? 0 : 3);
}

std::vector<QWidget*> CustomerForm::makeAccountButtons() const
{
    std::vector<QWidget*> buttons;
    if (const std::optional<QString>& id = m_options.customerId) {
        offer(buttons, "Vouchers", Icon::CardGiftcard, CustomerVouchersRoute{*id});
        offer(buttons, "Transactions", Icon::ReceiptLong, CustomerTransactionsRoute{*id});
    }
    return buttons;
}

// The entry must be one listed in fieldRows; for any other, the search would yield an index past
// the last field.
ui::TextField* CustomerForm::field(Entry entry) const
{
    return m_fields[std::ranges::find(fieldRows, entry, &FieldRow::entry) - fieldRows.begin()];
}

CustomerEntries CustomerForm::entries() const
{
    CustomerEntries entries;
    for (const FieldRow& row : fieldRows)
        entries.*row.entry = field(row.entry)->text();
    return entries;
}

void CustomerForm::fill(const CustomerEntries& entries)
{
    for (const FieldRow& row : fieldRows) {
        field(row.entry)->setText(entries.*row.entry);
        // Setting text leaves the cursor at its end, so it goes back to the start to show the
        // beginning of a long entry.
        field(row.entry)->setCursorPosition(0);
    }
}

void CustomerForm::suggestWhileTyping(Entry entry, QString CustomerObject::* stored)
{
    field(entry)->onEdit([this, entry, stored](const QString& text) {
        m_suggestions->showUnder(*field(entry), m_editor.suggestions(stored, text));
    });
}

// A chosen place replaces the address, and its postal code, if there is one, replaces the zip. A
// dialog that ends without a result changes nothing.
Task<> CustomerForm::lookUpAddress()
{
    if (!m_searchesPlaces)
        co_return;
    const std::optional<PlaceSearchEnd> end = co_await navigator().show<PlaceSearchDialog>();
    ui::TextField* address = field(&CustomerEntries::address);
    address->setFocus();
    // An end without a chosen place turns off place search for the rest of this form's life. What
    // was typed in the dialog is kept only if the address is still empty.
    if (end && !end->chosen) {
        m_searchesPlaces = false;
        if (address->text().isEmpty())
            address->setText(end->typed);
    } else if (end && !end->chosen->placeId.isEmpty()) {
        if (const auto place = co_await PlaceSearch::details(end->chosen->placeId)) {
            address->setText(place->address);
            if (place->postalCode)
                field(&CustomerEntries::zip)->setText(*place->postalCode);
        }
    }
}

Task<> CustomerForm::finalButtonClick()
{
    // Kept outside the try block because a coroutine cannot co_await inside a catch handler; the
    // alert has to wait until after it.
    std::optional<QString> problem;
    try {
        problem = m_editor.refusal(entries());
        // The save is evaluated before the launch, so if it throws, the callback does not run and
        // the form stays open with its entries.
        if (!problem)
            m_options.saved.launch(*this, m_editor.save(entries()));
    } catch (const Error& error) {
        reportCurrentException();
        problem = "The customer could not be saved: " + messageOf(error);
    }
    if (problem)
        co_await AlertBox::showAlert(*problem, "Alert");
}

} // namespace vanu
