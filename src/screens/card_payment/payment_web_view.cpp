/*
 * Opens the checkout address in the system's browser when the page opens and shows a spinner
 * meanwhile. It never learns how the payment went.
 */
#include "screens/card_payment/payment_web_view.h"

#include "base/log.h"
#include "ui/app_bar.h"
#include "ui/label.h"
#include "ui/progress.h"

#include <QDesktopServices>
#include <QUrl>

namespace vanu {

using namespace ui;

PaymentWebView::PaymentWebView(QString checkoutAddress, std::function<void()> onLeave)
    : m_checkoutAddress(std::move(checkoutAddress)), m_onLeave(std::move(onLeave))
{
    setLayout(column({new AppBar(QString()), stretch(), aligned(new Spinner(56), Qt::AlignHCenter),
                      label("Check browser for payment completion", text::title, Qt::AlignHCenter),
                      stretch()},
                     {.between = padding}));
}

void PaymentWebView::opened()
{
    // A failure is only logged and the page stays up. Success means a browser was asked, not that
    // anything was paid.
    if (!QDesktopServices::openUrl(QUrl(m_checkoutAddress)))
        qCWarning(logPayment) << "No browser opened the checkout page";
}

} // namespace vanu
