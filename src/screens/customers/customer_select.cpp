/*
 * Lets staff choose customers in two dialogs that hand over their result through finish(). In the
 * first, typing and tapping both lead to check(), which refills the list, shows or hides the add
 * button and marks the chosen row; Done gives the chosen customer or, with none chosen, goes on to
 * make a new one. The second is a grid whose taps only change a list of telephone numbers, handed
 * over on Done.
 */
#include "screens/customers/customer_select.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/customers/customer_list.h"
#include "ui/button.h"
#include "ui/field.h"
#include "ui/navigator.h"
#include "ui/painting.h"

namespace vanu {

CustomerSelect::CustomerSelect()
    : WithResult({.title = "Customer", .width = 520}),
      m_db(Registry::find<DatabaseController>()),
      m_search(new ui::TextField({.hint = "Search Customer", .icon = ui::Icon::Search})),
      m_add(ui::iconButton(ui::Icon::Add, "+", [this] { return addCustomer(); })),
      m_list(new CustomerList({.emptyText = "No customer found", .initials = true}))
{
    ui::Button* cross = ui::iconButton(ui::Icon::Close, "Close", [this] { close(); });
    cross->setIconTone(ui::Tone::Danger);
    ui::Button* done = ui::iconButton(ui::Icon::Check, "Done", [this] { return confirm(); });
    done->setIconTone(ui::Tone::Success);
    addTitleControl(cross);
    addTitleControl(done);
    m_search->onEdit([this](const QString& text) { check(text); });
    // This list has no bins, so every tap arrives as an edit, which here means choosing. Changing
    // a customer is left to the long press.
    m_list->onEdit([this](const CustomerObject& customer) { select(customer); });
    m_list->onLongPress([](CustomerObject customer, int) -> Task<> {
        co_await navigator().push(AddCustomerRoute{.customerId = customer.customerId});
    });
    m_list->setMinimumHeight(300);
    addContent(ui::row({ui::grow(m_search), m_add}));
    addContent(ui::grow(m_list));
}

void CustomerSelect::opened()
{
    check({});
    m_search->setFocus();
}

void CustomerSelect::check(const QString& text)
{
    if (text.isEmpty()) {
        // Only an empty text drops the choice; other text keeps it, even when the chosen row is
        // filtered out.
        m_selected.reset();
        m_list->setItems(m_db.customers().getAllCustomer());
    } else {
        m_list->setItems(m_db.customers().filterCustomer(text));
    }
    m_add->setVisible(!m_selected);
    const auto& items = m_list->items();
    // The items were just read anew, so the chosen customer is found by id. Third in the list
    // gives index 2; filtered out or none chosen gives -1.
    const auto shown =
        m_selected ? std::ranges::find(items, m_selected->id, &CustomerObject::id) : items.end();
    m_list->setSelectedIndex(shown == items.end() ? -1 : static_cast<int>(shown - items.begin()));
}

void CustomerSelect::select(const CustomerObject& customer)
{
    // Set before check(), which reads it to hide the add button and mark the row.
    m_selected = customer;
    m_search->setText(customer.name);
    check(customer.name);
}

Task<> CustomerSelect::addCustomer()
{
    // The page gives the new customer's id, or nothing, and then this dialog stays open. The
    // record is read back by that id, because finish() needs the whole customer.
    const std::optional<QString> id =
        co_await navigator().push(AddCustomerRoute{.startName = m_search->text()});
    if (!id)
        co_return;
    if (std::optional<CustomerObject> added = m_db.customers().getCustomerById(*id))
        finish(*std::move(added));
}

Task<> CustomerSelect::confirm()
{
    if (m_selected)
        finish(*m_selected);
    else
        co_await addCustomer();
}

PickCustomers::PickCustomers()
    : WithResult({.title = "Customers", .width = 1100, .height = 640, .closeButton = true})
{
    const auto ticked = [this](const CustomerObject& customer) {
        // The number is the identity here: customers who share one are ticked and unticked
        // together, and it is given once.
        return m_picked.contains(customer.tel);
    };
    m_grid = new ui::ListOf<CustomerObject>(
        {.name = "Customers",
         .emptyText = "No customers",
         .emptyIcon = ui::Icon::People,
         .itemHeight = 56,
         .columns = 4},
        {.describe =
             [ticked](const CustomerObject& customer) {
                 return customer.name + (ticked(customer) ? "\nticked" : "");
             },
         .paint =
             [ticked](QPainter& painter, const CustomerObject& customer, const ui::Cell& cell) {
                 ui::paintCard(painter, cell);
                 QRect box = cell.area;
                 box.setWidth(ui::touchSize);
                 ui::drawIcon(painter, box,
                              ticked(customer) ? ui::Icon::CheckBox
                                               : ui::Icon::CheckBoxOutlineBlank,
                              ticked(customer) ? ui::Tone::AccentText : ui::Tone::Muted);
                 ui::drawText(painter, cell.area.adjusted(ui::touchSize, 0, -ui::gap, 0),
                              customer.name, ui::text::body);
             }});
    m_grid->onTap([this](const CustomerObject& customer, int) {
        // Unticking and ticking again moves a number to the end: tapping A, B, A, A gives B, A.
        if (m_picked.contains(customer.tel))
            m_picked.removeOne(customer.tel);
        else
            m_picked.append(customer.tel);
        // The ticks are read from m_picked while painting, so a change shows only after a repaint.
        m_grid->refresh();
    });
    m_grid->setItems(Registry::find<DatabaseController>().customers().getAllCustomer());
    addTitleControl(ui::iconButton(ui::Icon::Done, "Done", [this] { finish(m_picked); }));
    addContent(ui::grow(m_grid));
}

} // namespace vanu
