/*
 * Tells the customer to take the order number to the counter while the payment is still
 * unconfirmed. The page is built once from the number, and opened() starts the wait that ends it
 * if "Done" has not been pressed.
 */
#include "screens/kiosk/payment_at_counter.h"

#include "base/completer.h"
#include "screens/kiosk/kiosk_look.h"
#include "services/payment/payment_texts.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace vanu {

using namespace ui;

PaymentAtCounter::PaymentAtCounter(const QString& orderNumber)
{
    // Leaving is left to "Done" and to the timer in opened(), so that the number is not dismissed
    // before it is noted.
    setDismissible(false);
    ui::Button* done =
        kiosk::button("Done", ButtonStyle::Primary, [] { kiosk::returnToLanding(); });
    done->setMinimumWidth(280);
    setLayout(
        column({stretch(),
                aligned(new IconLabel(Icon::HourglassTop, Tone::AccentText, 120), Qt::AlignHCenter),
                paragraph(paymentText::notConfirmedYet, kiosk::text::headline, Qt::AlignHCenter),
                paragraph("Please take your order number to the counter.", kiosk::text::title,
                          Qt::AlignHCenter),
                label("Your Order Number is", kiosk::text::title, Qt::AlignHCenter),
                label(orderNumber, kiosk::text::huge, Qt::AlignHCenter),
                paragraph("Your order goes to the kitchen as soon as your payment is found.",
                          kiosk::text::body.in(Tone::Muted), Qt::AlignHCenter),
                space(16), aligned(done, Qt::AlignHCenter), stretch()},
               {.between = 24, .around = 40}));
}

void PaymentAtCounter::opened()
{
    launch([this]() -> Task<> {
        // Longer than the thanks of a paid order: the customer has a number to note.
        co_await delay(30s);
        // "Done" may have ended the page during the wait, and a late return could then disturb
        // whatever the kiosk shows next.
        if (!isClosed())
            kiosk::returnToLanding();
    });
}

} // namespace vanu
