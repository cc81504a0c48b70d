/*
 * Sells a voucher in three steps: find the buyer, take the money, have the back office make the
 * voucher. Giving up in the first two steps returns no customer. Once the money is taken,
 * sellVoucher() returns the customer looked up for the payment, whether or not a voucher came of
 * it. makeVoucher() handles the last step and repeats it with the same sale until it succeeds or
 * staff stop.
 */
#include "screens/customers/voucher_sale.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/customers/customer_select.h"
#include "screens/customers/payment_flow_screen.h"
#include "services/customers/voucher_controller.h"
#include "services/printing/print_controller.h"
#include "ui/alert_box.h"
#include "ui/navigator.h"

namespace vanu {
namespace {

/// Until a voucher is made, or staff give up. The same code and payment go with every attempt.
Task<bool> makeVoucher(VoucherSale sale)
{
    auto& vouchers = Registry::find<VoucherController>();
    for (;;) {
        const VoucherCreation made = co_await vouchers.createVoucher(sale);
        if (made.outcome == VoucherCreation::Outcome::Created) {
            Registry::find<PrintController>().printVoucher(made.reply->voucherId);
            utils::alertAlert("Voucher added succesfully");
            co_return true;
        }
        // Each outcome other than Created and Refused is reported as a missing answer.
        const QString why = made.outcome == VoucherCreation::Outcome::Refused
                                ? "The back office refused the voucher."
                                : "The back office did not answer.";
        const std::optional<int> answer =
            co_await ui::ask({.title = "Alert",
                              .text = "The money was taken, but no voucher was made. " + why
                                      + "\nTry again, without charging again?",
                              .buttons = {"Close", "Try again"}});
        // Only "Try again", index 1, goes round the loop again; "Close" or no answer ends it
        // without a voucher.
        if (answer != 1)
            co_return false;
    }
}

} // namespace

Task<std::optional<CustomerObject>> sellVoucher(ui::View& owner,
                                                std::optional<CustomerObject> buyer)
{
    std::ignore = owner;
    if (!buyer)
        buyer = co_await navigator().show<CustomerSelect>();
    if (!buyer)
        co_return std::nullopt;
    const std::optional<PaymentResponse> paid =
        co_await navigator().show<PaymentFlowScreen>(buyer->customerId);
    if (!paid)
        co_return std::nullopt;

    auto& db = Registry::find<DatabaseController>();
    // The payment may name a customer, who then takes precedence over the buyer passed in. If that
    // id is not stored here, the result is empty although the money was taken.
    std::optional<CustomerObject> customer =
        paid->customerId ? db.customers().getCustomerById(paid->customerId) : buyer;
    // Without a stored sale there is nothing to hand to makeVoucher(), so the attempt is left for
    // later.
    if (!paid->sale) {
        co_await AlertBox::showAlert("The money was taken, but the sale could not be stored. It "
                                     "is stored, and its voucher made, at the next start.",
                                     "Alert");
        co_return customer;
    }
    // The result is not looked at: the caller gets the customer in either case.
    co_await makeVoucher(*paid->sale);
    co_return customer;
}

} // namespace vanu
