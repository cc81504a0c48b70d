/*
 * Shows the stored customers in a list and reads them again after changes. Edits of the search
 * field swap the list's items between all customers and the filtered ones. Adding and changing
 * happen on a pushed page, while deleting happens here once a question has been answered.
 */
#include "screens/customers/customer_screen.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/customers/customer_list.h"
#include "screens/shared/routes.h"
#include "ui/alert_box.h"
#include "ui/app_bar.h"
#include "ui/field.h"
#include "ui/navigator.h"

namespace vanu {

CustomerScreen::CustomerScreen()
    : m_db(Registry::find<DatabaseController>()),
      m_search(new ui::TextField({.hint = "Search ..", .icon = ui::Icon::Search})),
      m_list(new CustomerList({.deletes = true}))
{
    m_search->onEdit([this](const QString& text) {
        // As typed: a single space finds the customers with a space.
        if (text.isEmpty())
            loadData();
        else
            loadWithFilter(text);
    });
    m_list->onEdit([this](CustomerObject customer) { return edit(std::move(customer)); });
    m_list->onDelete([this](CustomerObject customer) { return remove(std::move(customer)); });
    ui::Button* addButton = ui::button(
        {.text = "Add", .icon = ui::Icon::Add, .style = ui::ButtonStyle::Primary, .name = "+"},
        [this] { return add(); });

    setLayout(ui::column({new ui::AppBar("Customer"),
                          ui::grow(ui::group(ui::column(
                              {m_search, ui::grow(m_list), ui::row({ui::stretch(), addButton})},
                              {.around = ui::padding})))},
                         {.between = 0}));
}

void CustomerScreen::opened()
{
    loadData();
    m_search->setFocus();
}

void CustomerScreen::loadData()
{
    m_list->setItems(m_db.customers().getAllCustomer());
}

void CustomerScreen::loadWithFilter(const QString& text)
{
    m_list->setItems(m_db.customers().filterCustomer(text));
}

Task<> CustomerScreen::edit(CustomerObject customer)
{
    // The push is awaited until that page is left, so the reload below sees what was saved there.
    // Its result is not used: the list is read again whether or not anything changed.
    co_await navigator().push(AddCustomerRoute{.customerId = customer.customerId});
    loadData();
}

Task<> CustomerScreen::add()
{
    co_await navigator().push(AddCustomerRoute{});
    loadData();
}

Task<> CustomerScreen::remove(CustomerObject customer)
{
    const std::optional<int> answer =
        co_await ui::ask({.title = "Alert",
                          .text = "Are you sure you want to delete this customer ?",
                          .buttons = {"Cancel", "Ok"},
                          .dismissible = true});
    // The answer is the button's index: 0 for Cancel, 1 for Ok. A dismissed question holds no
    // value, which also differs from 1, so only Ok deletes.
    if (answer != 1)
        co_return;
    // co_await is not allowed inside a catch block, so the message is kept here and shown after
    // it. The list is reloaded first and is already current when the alert appears.
    std::optional<QString> failure;
    try {
        // As stored now, so that a change made meanwhile is not undone; and unsynced, so that the
        // back office hears of it.
        m_db.customers().deleteCustomer(customer);
    } catch (const std::exception& error) {
        failure = "The customer could not be deleted: " + messageOf(error);
    }
    loadData();
    if (failure)
        co_await AlertBox::showAlert(*failure, "Alert");
}

} // namespace vanu
