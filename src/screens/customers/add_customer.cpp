/*
 * Puts one customer form into two settings, a page and a dialog, which differ mainly in what they
 * hand back. Both build the form with a saved callback that ends the view, bring up the touch
 * keyboard when opened and put it away when closed. Orientation changes go straight to the form,
 * which lays out its own fields.
 */
#include "screens/customers/add_customer.h"

#include "platform/touch_keyboard.h"
#include "screens/customers/customer_form.h"
#include "ui/app_bar.h"

namespace vanu {
namespace {

constexpr int cardWidth = 1120;

void startTyping(CustomerForm& form)
{
    // The form passes focus on to its phone field, so typing starts there.
    form.setFocus();
    UiUtil::bringWindowsKeyboard();
}

} // namespace

AddCustomer::AddCustomer(const AddCustomerRoute& route)
{
    using namespace ui;
    // Whether this is an edit is copied into the callback, which runs after the constructor and
    // its route reference are done with.
    const auto saved = [this,
                        editing = route.customerId.has_value()](const CustomerObject& stored) {
        // An edit closes without a result, while an addition gives the new customer's id to
        // whoever opened the page.
        if (editing)
            close();
        else
            finish(stored.customerId);
    };
    m_form = new CustomerForm(*this, {.customerId = route.customerId,
                                      .startName = route.startName,
                                      .buttonText = route.customerId ? "Update" : "Add",
                                      .saved = saved});
    auto* card = new Panel(column({m_form}, {.around = 24}));
    card->setMaximumWidth(cardWidth);
    // Empty when a new customer is being added, as the buttons need an id.
    const std::vector<QWidget*> account = m_form->makeAccountButtons();
    // At the top, where the touch keyboard does not reach.
    setLayout(
        column({new AppBar("Customer", {account.begin(), account.end()}),
                row({stretch(), grow(card, cardWidth), stretch()}, {.between = 0, .around = 24}),
                stretch()},
               {.between = 0}));
}

void AddCustomer::opened()
{
    startTyping(*m_form);
}

void AddCustomer::closed()
{
    WindowsOSK::close();
}

void AddCustomer::arrange(bool portrait)
{
    m_form->arrange(portrait);
}

PickCustomer::PickCustomer(const PickCustomerRoute& route)
    : WithResult({.title = "Customer", .width = cardWidth, .closeButton = true}),
      m_form(new CustomerForm(*this,
                              {.customerId = route.customerId,
                               .orderType = route.orderType,
                               .buttonText = "Proceed",
                               .saved = [this](const CustomerObject& stored) { finish(stored); }}))
{
    for (QWidget* button : m_form->makeAccountButtons())
        addTitleControl(button);
    addContent(m_form);
}

void PickCustomer::opened()
{
    startTyping(*m_form);
}

void PickCustomer::closed()
{
    WindowsOSK::close();
}

void PickCustomer::arrange(bool portrait)
{
    m_form->arrange(portrait);
}

} // namespace vanu
