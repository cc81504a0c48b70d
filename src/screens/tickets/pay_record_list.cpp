/*
 * Reads a ticket's payment records once, when constructed, and lays out a row for each. It does
 * not follow later changes, so the owner builds a new list to show them.
 */
#include "screens/tickets/pay_record_list.h"

#include "base/money.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace vanu {

PayRecordList::PayRecordList(const QString& ticketId)
{
    QBoxLayout* rows = ui::column({}, {.between = 4});
    const auto add = [rows](const QString& name, double amount) {
        // Negative amounts are money given back and stand out in the danger colour.
        const ui::Tone tone = amount < 0 ? ui::Tone::Danger : ui::Tone::Text;
        rows->addLayout(
            ui::row({ui::grow(ui::label(name, ui::text::caption)),
                     ui::label(moneyText(amount), ui::text::strong.sized(14).in(tone))}));
    };
    auto& db = Registry::find<DatabaseController>();
    for (const PaymentRecordObject& record : db.payments().getPaymentRecordByTicket(ticketId)) {
        add(record.name, record.amount);
        // Cash handed out with a payment gets a row of its own: a record of 50 with 10 in cash out
        // shows 50, then Cashout 10. An absent value counts as zero.
        if (record.cashOut.value_or(0) > 0)
            add("Cashout", *record.cashOut);
    }
    setLayout(rows);
}

} // namespace vanu
