/*
 * Shows a customer's vouchers, once as a page and once as a dialog for picking one. Both wrap the
 * same VoucherPanel, load it when they open and give it an "Add" button; only the dialog also acts
 * on a tapped card. The panel asks the controller for the vouchers of m_customerId and gets no
 * list back: the cards follow the controller's change signal. A new customer must therefore be set
 * before load() is called.
 */
#include "screens/customers/vouchers_screen.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/customers/customer_select.h"
#include "screens/customers/voucher_cards.h"
#include "screens/customers/voucher_sale.h"
#include "services/customers/voucher_controller.h"
#include "ui/app_bar.h"
#include "ui/navigator.h"

namespace vanu {

// The cards are built from m_vouchers, which works because that member is declared before m_cards.
// With an id that is not stored here, m_customer is empty and the button reads "Select Customer",
// yet load() still asks for that id.
VoucherPanel::VoucherPanel(ui::View& view, const std::optional<QString>& customerId)
    : m_view(view),
      m_vouchers(Registry::find<VoucherController>()),
      m_customer(Registry::find<DatabaseController>().customers().getCustomerById(customerId)),
      m_customerId(customerId.value_or(QString())),
      m_customerButton(ui::button({.icon = ui::Icon::Person, .name = "Customer"},
                                  [this] { return chooseCustomer(); })),
      m_cards(new VoucherCards(m_vouchers))
{
    showCustomer();
    setLayout(ui::column({ui::row({m_customerButton, ui::stretch()}), ui::grow(m_cards)},
                         {.between = ui::gap}));
}

Task<> VoucherPanel::load()
{
    co_await m_vouchers.getVouchers(m_customerId);
}

Task<> VoucherPanel::chooseCustomer()
{
    m_customer = co_await navigator().show<CustomerSelect>();
    // With no customer returned, the id becomes empty along with the button, so that the two do
    // not contradict each other.
    m_customerId = m_customer ? m_customer->customerId : QString();
    showCustomer();
    co_await load();
}

Task<> VoucherPanel::add()
{
    // A sale given up before payment returns no buyer and leaves the customer as it was; the list
    // is loaded again either way.
    if (const std::optional<CustomerObject> buyer = co_await sellVoucher(m_view, m_customer)) {
        // Whoever the voucher was sold to, so that it shows.
        m_customer = buyer;
        m_customerId = buyer->customerId;
        showCustomer();
    }
    co_await load();
}

void VoucherPanel::showCustomer()
{
    m_customerButton->setText(m_customer ? m_customer->name : "Select Customer");
}

VouchersScreen::VouchersScreen(const CustomerVouchersRoute& route)
    : m_panel(new VoucherPanel(*this, route.customerId))
{
    ui::Button* add =
        ui::button({.text = "Add", .icon = ui::Icon::Add, .style = ui::ButtonStyle::Primary},
                   [this] { return m_panel->add(); });
    setLayout(ui::column({new ui::AppBar("Vouchers", {add}),
                          ui::grow(ui::group(ui::column({m_panel}, {.around = ui::padding})))},
                         {.between = 0}));
}

void VouchersScreen::opened()
{
    launch([this] { return m_panel->load(); });
}

VoucherPicker::VoucherPicker(QString customerId)
    : WithResult({.title = "Vouchers", .width = 1200, .height = 640, .closeButton = true}),
      m_panel(new VoucherPanel(*this, customerId))
{
    // Taps on a card's copy and print buttons do not reach this handler, so they leave the dialog
    // open.
    m_panel->cards().onPick([this](const Voucher& voucher) { finish(voucher.voucherCode); });
    // A voucher sold here can be picked at once.
    addTitleControl(
        ui::button({.text = "Add", .icon = ui::Icon::Add, .style = ui::ButtonStyle::Primary},
                   [this] { return m_panel->add(); }));
    addContent(ui::grow(m_panel));
}

void VoucherPicker::opened()
{
    launch([this] { return m_panel->load(); });
}

} // namespace vanu
