/*
 * Takes an amount from staff, charges it by the chosen payment type and gives the outcome to
 * whoever opened the dialog. Two panels share one entry: the main panel starts payments and the
 * keypad edits the amount. Quick cash and the keypad's Ok both go to paymentUpdate(), which checks
 * the amount and lets one payment run at a time; takeMoney() then charges, announces the result
 * and ends the dialog or leaves it open. The customer can be looked up on opening or picked later.
 */
#include "screens/customers/payment_flow_screen.h"

#include "base/money.h"
#include "base/number_text.h"
#include "base/registry.h"
#include "config/deployment.h"
#include "data/database_controller.h"
#include "model/entry_fields.h"
#include "platform/uuid.h"
#include "screens/shared/routes.h"
#include "screens/shared/staff_gate.h"
#include "services/links/event_controller.h"
#include "services/payment/payment_controller.h"
#include "services/payment/payment_texts.h"
#include "services/printing/print_controller.h"
#include "services/printing/print_prefs.h"
#include "ui/alert_box.h"
#include "ui/choice_dialog.h"
#include "ui/key_pad.h"
#include "ui/label.h"
#include "ui/navigator.h"

namespace vanu {
namespace {

constexpr char errorTitle[] = "Error";
// Plain number text, as it is passed to setTendered(); the currency symbol is added only to the
// button labels. Both panels use this list.
const QStringList quickAmounts{"50", "20", "10", "5"};

} // namespace

PaymentFlowScreen::PaymentFlowScreen(std::optional<QString> customerId)
    : WithResult({.title = "Payment", .width = 720, .closeButton = true}),
      m_customerId(std::move(customerId)),
      m_tendered(new ui::Label({}, ui::text::headline.sized(50))),
      m_keypadAmount(new ui::Label({}, ui::text::headline.sized(40))),
      m_keypadTitle(new ui::Label({}, ui::text::title)),
      m_customerButton(ui::button({.text = "Customer", .icon = ui::Icon::Person},
                                  [this] { return selectCustomer(); }))
{
    // Both panels are built around the labels and the customer button, so those must exist by now.
    m_paymentPanel = makePaymentPanel();
    m_keypad = makeKeypad();
    m_keypad->hide();
    addContent(m_paymentPanel);
    addContent(m_keypad);
    showAmount();
}

QWidget* PaymentFlowScreen::makePaymentPanel()
{
    using namespace ui;
    std::vector<Item> quick;
    for (const QString& amount : quickAmounts) {
        quick.push_back(
            grow(button({.text = QString(currencySymbol) + ' ' + amount}, [this, amount] {
                // Here a quick amount is charged as cash at once; the same buttons on the keypad
                // only fill in the amount.
                m_entry.setTendered(amount);
                showAmount();
                return paymentUpdate(paymentNames::cash);
            })));
    }
    return group(
        column({aligned(new Label("Tendered Amount", text::title.sized(25)), Qt::AlignHCenter),
                aligned(m_tendered, Qt::AlignHCenter),
                aligned(new Label("Total Amount to Pay", text::title.sized(25)), Qt::AlignHCenter),
                row({grow(button({.text = "CASH", .style = ButtonStyle::Primary, .height = 64},
                                 [this] { openKeypad(paymentNames::cash); })),
                     grow(button({.text = "EFTPOS", .style = ButtonStyle::Primary, .height = 64},
                                 [this] { openKeypad(paymentNames::card); })),
                     grow(button({.text = "OTHERS", .icon = Icon::ArrowDropDown, .height = 64},
                                 [this] { return chooseOther(); }))}),
                aligned(new Label("Quick Cash Payments", text::body), Qt::AlignHCenter), row(quick),
                row({grow(m_customerButton), grow(button({.text = "Drawer", .icon = Icon::Inbox},
                                                         [this] { return openDrawer(); }))})},
               {.between = gap * 3}));
}

QWidget* PaymentFlowScreen::makeKeypad()
{
    using namespace ui;
    std::vector<Item> quick;
    for (const QString& amount : quickAmounts) {
        quick.push_back(grow(button({.text = QString(currencySymbol) + amount}, [this, amount] {
            m_entry.setTendered(amount);
            showAmount();
        })));
    }
    auto* keys = new KeyGrid(
        {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"00", "0", "."}, {"⌫", "clear", "Ok"}},
        [this](const QString& key) -> Task<> {
            // "Ok" must be kept out of incrementPay(), which gets the digits, "00" and the point
            // as they are on the keys.
            if (key == "⌫")
                m_entry.clearOneStep();
            else if (key == "clear")
                m_entry.clear();
            else if (key != "Ok")
                m_entry.incrementPay(key);
            showAmount();
            if (key == "Ok") {
                // Read before the entry is closed, and kept as a copy for the call below. The main
                // panel is back before the payment runs.
                const QString type = m_entry.paymentName();
                m_entry.close();
                m_keypad->hide();
                m_paymentPanel->show();
                co_await paymentUpdate(type);
            }
        });
    Button* close = iconButton(Icon::ArrowBack, "Close keypad", [this] {
        m_entry.close();
        m_keypad->hide();
        m_paymentPanel->show();
    });
    return group(column({row({m_keypadTitle, stretch(), close}),
                         aligned(m_keypadAmount, Qt::AlignHCenter), row(quick), keys},
                        {.between = gap * 2}));
}

void PaymentFlowScreen::opened()
{
    // If no customer is found, m_customer stays empty and the button keeps its first text; the
    // payment then carries no customer id, as takeMoney() reads m_customer and not m_customerId.
    m_customer = Registry::find<DatabaseController>().customers().getCustomerById(m_customerId);
    if (m_customer)
        m_customerButton->setText(m_customer->name);
    // Set last: paymentUpdate() does nothing until then, so no payment starts before the lookup
    // above.
    m_loaded = true;
}

void PaymentFlowScreen::back()
{
    Registry::find<EventController>().fireCustomerDisplay(Json::array());
    Dialog::back();
}

void PaymentFlowScreen::openKeypad(const QString& paymentType)
{
    // The keypad starts from the amount already shown, so "20" opens as 20; text that is no number
    // opens as 0.
    m_entry.open(paymentType, parseDouble(m_entry.tendered()).value_or(0));
    m_keypadTitle->setText(paymentType);
    m_paymentPanel->hide();
    m_keypad->show();
    showAmount();
}

void PaymentFlowScreen::showAmount()
{
    // To be called after each change to m_entry, since the labels hold copies of its text. Both
    // are set, so either panel is current when it is shown.
    const QString shown = currencySymbol + m_entry.tendered();
    m_tendered->setText(shown);
    m_keypadAmount->setText(shown);
}

Task<std::optional<QString>> chooseOtherPayment(QString title)
{
    QStringList names;
    for (const PaymentTypeObject& type :
         Registry::find<DatabaseController>().payments().getAllPaymentType())
        names << type.name;
    const std::optional<int> chosen = co_await ui::choose(title, names);
    // The chosen index counts in names, which lives on in the coroutine while the question is
    // open. Without a choice the result is nothing.
    co_return chosen ? std::optional(names.at(*chosen)) : std::nullopt;
}

Task<> PaymentFlowScreen::chooseOther()
{
    if (const std::optional<QString> name = co_await chooseOtherPayment("OTHERS"))
        openKeypad(*name);
}

Task<> PaymentFlowScreen::selectCustomer()
{
    if (auto picked = co_await navigator().push(PickCustomerRoute{})) {
        m_customer = *std::move(picked);
        m_customerButton->setText(m_customer->name);
    }
}

Task<> PaymentFlowScreen::openDrawer()
{
    if (!co_await UiUtil::validateLockScreenPin({.permission = permissions::openDrawer}))
        co_return;
    const Deployment& defaults = Deployment::current();
    QString address = Pref::get(prefs::drawerIp, defaults.drawerAddress);
    QString port = Pref::get(prefs::drawerPort, defaults.drawerPort);
    if (const auto printer = Registry::find<DatabaseController>().setUp().getPrinterByType();
        printer && address.isEmpty()) {
        // Address and port are taken from the printer together, even if a port was set for the
        // drawer, so that the two belong to one device. A printer without a port leaves it empty,
        // which leads to the warning.
        address = printer->ipAddress;
        port = printer->portNum.value_or("");
    }
    if (address.isEmpty() || port.isEmpty()) {
        co_await AlertBox::showAlert("Please Set up drawer config", "Warning");
        // Launched and not awaited, so the call below does not wait for the settings page to be
        // left.
        if (navigator().offers<DrawerSettingsRoute>())
            launch([]() -> Task<> { co_await navigator().push(DrawerSettingsRoute{}); });
    }
    // The drawer is asked all the same: the print service has settings of its own.
    Registry::find<PrintController>().openDrawer(true);
}

Task<> PaymentFlowScreen::paymentUpdate(QString paymentType)
{
    if (!m_loaded || m_running || isClosed())
        co_return;
    // Set before the first co_await, so a second tap during an alert or a charge finds it true.
    // The guard clears it on every way out, exceptions included.
    m_running = true;
    const auto ended = qScopeGuard([this] { m_running = false; });
    // The amount is checked before anything, a wallet or checkout included, is started.
    const std::optional<double> typed = parseDouble(m_entry.tendered());
    // Text that is no number counts as zero here, so for a card it gets this message and not the
    // next. Both close the dialog, while an amount that checkEntry() turns down leaves it open to
    // be corrected.
    if (paymentType == paymentNames::card && toCents(typed.value_or(0)) == 0) {
        co_await AlertBox::showAlert("Cant process zero in EFTPOS", errorTitle);
        co_return close();
    }
    if (!typed) {
        co_await AlertBox::showAlert("Cant process this transaction", errorTitle);
        co_return close();
    }
    // Nothing is recorded of an amount of nothing, nor of one beyond the till's limit.
    const Entry amount = checkEntry(*typed, entryFields::sale);
    if (!amount.ok()) {
        co_await AlertBox::showAlert(amount.problem, errorTitle);
        co_return;
    }
    co_await takeMoney(paymentType, roundToCents(*amount));
}

Task<> PaymentFlowScreen::takeMoney(QString paymentType, double amount)
{
    auto& payments = Registry::find<PaymentController>();
    PaymentTaker& taker = payments.taker();
    const ChargeOptions options;
    // Fixed before the first co_await, so the charge and the response name the same customer even
    // if another is picked meanwhile.
    const std::optional<QString> customerId =
        m_customer ? std::optional(m_customer->customerId) : std::nullopt;
    if (!co_await payments.resolveOpenDevice(paymentType, options))
        co_return;
    // Filled only when takeSale() returns; an attempt still open leaves it empty, and the alert
    // waits until after the catch block, where co_await is allowed. Other exceptions pass on to
    // the caller.
    std::optional<SaleCharge> charge;
    QString stillOpen;
    try {
        charge = co_await Registry::find<VoucherController>().takeSale(customerId, amount,
                                                                       paymentType, options);
    } catch (const AttemptStillOpen& open) {
        stillOpen = stillOpenText(open.open);
    }
    if (!charge) {
        co_await AlertBox::showAlert(stillOpen, errorTitle);
        co_return;
    }
    const ChargeResult& result = charge->result;
    // The drawer is asked to open before the announcement is awaited, so that staff can reach the
    // change meanwhile.
    if (result.isTaken() && paymentType == paymentNames::cash)
        Registry::find<PrintController>().openDrawer(false);
    co_await taker.announce(result, paymentType, options);
    // The dialog may have been closed during the announcement, and is then not finished or closed
    // a second time.
    if (isClosed())
        co_return;
    switch (result.outcome) {
    case ChargeResult::Outcome::Taken:
        finish({.paymentType = paymentType,
                .customerId = customerId,
                .amount = amount,
                .sale = charge->sale});
        m_entry.setTendered("0");
        break;
    case ChargeResult::Outcome::Cancelled:
        // Staff may try again, with the amount still entered.
        break;
    case ChargeResult::Outcome::Refused:
    case ChargeResult::Outcome::Unknown:
        // Ends the dialog without a response, so the caller gets nothing.
        close();
        break;
    }
}

} // namespace vanu
