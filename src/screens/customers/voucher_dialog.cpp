/*
 * Asks for a voucher code and pays a ticket with it. VoucherDialog gives the code, either from its
 * field or by way of a customer and that customer's vouchers. RedeemVoucher then goes through a
 * fixed order: load the bill, check the voucher, ask staff, claim it at the back office, record
 * the payment here, print. Up to the claim it can stop without having changed anything; after a
 * successful claim the voucher is used, so a failure to record the payment has to be told to
 * staff.
 */
#include "screens/customers/voucher_dialog.h"

#include "base/money.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/customers/customer_list.h"
#include "screens/customers/vouchers_screen.h"
#include "screens/shared/leave_after_payment.h"
#include "services/customers/voucher_controller.h"
#include "services/payment/next_screen.h"
#include "services/payment/payment_texts.h"
#include "services/payment/ticket_payer.h"
#include "services/printing/print_controller.h"
#include "store/pref_keys.h"
#include "ui/alert_box.h"
#include "ui/field.h"
#include "ui/navigator.h"

namespace vanu {
namespace {

constexpr int codeLength = 11;

/// Gives the `customerId` of the tapped customer.
class VoucherCustomers : public ui::DialogOf<QString> {
public:
    explicit VoucherCustomers(std::vector<CustomerObject> customers)
        : WithResult({.title = "Select the customer", .width = 1100, .height = 600}),
          m_grid(new CustomerList({.emptyText = "No customer found"}))
    {
        // Closes without a result, which searchByCustomer() takes as no customer chosen.
        addTitleControl(ui::button({.text = "Close"}, [this] { close(); }));
        m_grid->setColumns(4);
        m_grid->setItems(std::move(customers));
        m_grid->onEdit([this](const CustomerObject& customer) { finish(customer.customerId); });
        addContent(ui::grow(m_grid));
    }

private:
    CustomerList* m_grid;
};

} // namespace

// Keeps the first 11 characters: "123456789012" becomes "12345678901", while "AB12" is returned
// whole.
QString voucherCodeOf(const QString& entry)
{
    return entry.left(codeLength);
}

VoucherDialog::VoucherDialog()
    : WithResult({.title = "Voucher", .width = 420, .dismissible = false, .closeButton = true}),
      m_entry(new ui::TextField({.hint = "Enter voucher code / customer name", .textSize = 25}))
{
    m_entry->setMinimumHeight(64);
    // A submitted entry goes through voucherCodeOf(), so a scanned number loses its check digit
    // here.
    m_entry->onSubmit([this] { finish(voucherCodeOf(m_entry->text())); });
    addContent(m_entry);
    addContent(
        ui::button({.text = "Use", .style = ui::ButtonStyle::Primary, .height = 64, .textSize = 21},
                   [this] { finish(m_entry->text()); }));
    addContent(ui::button({.text = "Search by customer", .height = 64, .textSize = 21},
                          [this] { return searchByCustomer(); }));
}

void VoucherDialog::opened()
{
    m_entry->setFocus();
}

// The text in the field serves as the search term. A picked code only replaces that text; staff
// still have to confirm it. Leaving the customer list ends the search, and leaving the voucher
// list keeps the entry as it was.
Task<> VoucherDialog::searchByCustomer()
{
    std::vector<CustomerObject> customers =
        Registry::find<DatabaseController>().customers().searchWithAddress(m_entry->text());
    const std::optional<QString> customerId =
        co_await navigator().show<VoucherCustomers>(std::move(customers));
    if (!customerId)
        co_return;
    if (const std::optional<QString> code = co_await navigator().show<VoucherPicker>(*customerId))
        m_entry->setText(*code);
    m_entry->setFocus();
}

RedeemVoucher::RedeemVoucher(const RedeemVoucherRoute& route)
    : Dialog({.transparent = true}), m_ticketId(route.ticketId)
{
    setDismissible(false);
}

void RedeemVoucher::opened()
{
    // The whole exchange runs inside this one task, and close() follows it. An early co_return in
    // getVoucherCode() is therefore enough to take this dialog away, which matters because it
    // cannot be dismissed by hand.
    launch([this]() -> Task<> {
        co_await getVoucherCode();
        close();
    });
}

Task<> RedeemVoucher::getVoucherCode()
{
    auto& db = Registry::find<DatabaseController>();
    auto& vouchers = Registry::find<VoucherController>();
    const std::optional<QString> code = co_await navigator().show<VoucherDialog>();
    if (!code || code->isEmpty()) {
        co_await utils::alertAlert("No voucher found");
        co_return;
    }
    // No claim for a ticket that owes nothing, or that a peer has withdrawn.
    const std::optional<Bill> bill = Bill::load(db, m_ticketId);
    if (!bill || bill->isWithdrawn() || bill->dueCents() <= 0)
        co_return;
    const double due = fromCents(bill->dueCents());
    const std::optional<Voucher> voucher = co_await vouchers.checkVoucher(*code);
    if (!voucher)
        co_return;
    const std::optional<int> answer =
        co_await ui::ask({.text = voucherQuestion(voucher->value, due), .buttons = {"No", "yes"}});
    // The answer is the index of the button: 0 for "No", 1 for "yes". No answer at all also
    // differs from 1 and stops here, before anything is claimed.
    if (answer != 1)
        co_return;

    const std::optional<QString>& customerId = bill->ticket.customerId;
    // Compared in whole cents, so that rounding in the doubles cannot invent a rest. A voucher of
    // 50.00 against 30.00 due leaves 20.00, and that needs a customer; one of 30.00 or less leaves
    // nothing and can be used without.
    const bool leavesRest = toCents(voucher->value) > toCents(due);
    if (leavesRest && customerId.value_or("").isEmpty()) {
        co_await utils::alertAlert("Please select customer to and try again.");
        co_return;
    }
    VoucherClaim claim;
    // C++ does not allow co_await inside a catch block, so the handler only keeps the text and the
    // alert is shown after it.
    QString stillOpen;
    try {
        claim = co_await vouchers.claimVoucher(*code, due, *voucher, customerId, m_ticketId);
    } catch (const AttemptStillOpen& open) {
        stillOpen = stillOpenText(open.open);
    }
    if (!stillOpen.isEmpty()) {
        co_await utils::alertAlert(stillOpen);
        co_return;
    }
    if (!claim.claimed)
        co_return;
    // Printed before the payment is recorded, so the customer gets the voucher for the rest even
    // if recording fails.
    if (claim.remainder)
        Registry::find<PrintController>().printVoucher(*claim.remainder);

    // Takes the smaller of voucher and amount due: 50.00 against 30.00 records 30.00, and 20.00
    // against 30.00 records 20.00. It stays empty when recording throws, which is what the test
    // after the catch block relies on.
    std::optional<VoucherPayment> paid;
    try {
        // What the claim asked the back office to take.
        paid = recordVoucherPayment(db, m_ticketId,
                                    fromCents(std::min(toCents(voucher->value), toCents(due))),
                                    claim.attemptId);
    } catch (const std::exception&) {
        reportCurrentException();
    }
    if (!paid) {
        // The back office has the claim; staff must know that the ticket does not.
        co_await AlertBox::showAlert("The voucher was claimed, but the payment could not be "
                                     "recorded.",
                                     "Alert");
        co_return;
    }
    auto& printer = Registry::find<PrintController>();
    // Kitchen and receipt printing wait until the ticket is settled. After a part payment neither
    // happens, and the payment screen stays for the rest.
    if (paid->settles) {
        printer.printToKitchen(m_ticketId);
        if (Pref::get(prefs::autoPrintReceipt))
            printer.printToPrinter(*db.tickets().getTicketById(m_ticketId));
    }
    // Not awaited, so the code goes on to leave the screen without waiting for this message.
    utils::alertAlert("Voucher claimed");
    if (paid->settles)
        leaveAfterPayment(*this, screenAfterPayment(paid->ticket.ticketType));
}

} // namespace vanu
