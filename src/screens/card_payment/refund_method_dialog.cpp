/*
 * Shows the refund total with three ways to pay it back. Card and cash finish the dialog with
 * their fixed names, while "Others" first asks for one of the names passed in.
 */
#include "screens/card_payment/refund_method_dialog.h"

#include "base/money.h"
#include "config/config.h"
#include "model/payment_record_object.h"
#include "ui/choice_dialog.h"
#include "ui/label.h"

namespace vanu {

using namespace ui;

RefundMethodDialog::RefundMethodDialog(double amount, QStringList others)
    : WithResult({.title = "Refund", .closeButton = true}), m_others(std::move(others))
{
    addContent(row({grow(label("Total Refund Amount : ")),
                    label(Config::currency() + amountText(amount), text::headline)}));
    addButton({.text = "Others"}, [this] { return chooseOther(); });
    addButton({.text = paymentNames::card, .style = ButtonStyle::Danger},
              [this] { finish(paymentNames::card); });
    addButton({.text = paymentNames::cash, .style = ButtonStyle::Success},
              [this] { finish(paymentNames::cash); });
}

Task<> RefundMethodDialog::chooseOther()
{
    // The choice is an index into m_others. Leaving the list without one gives no value, so this
    // dialog stays open for another try.
    if (const std::optional<int> chosen = co_await choose("Others", m_others))
        finish(m_others[*chosen]);
}

} // namespace vanu
