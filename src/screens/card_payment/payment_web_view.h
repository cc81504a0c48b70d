// The page on which staff wait while a customer pays at the gateway in the system's browser.
#pragma once

#include "ui/page.h"

namespace vanu {

class PaymentWebView : public ui::Page {
public:
    /// `onLeave` runs however the page closes.
    PaymentWebView(QString checkoutAddress, std::function<void()> onLeave);

private:
    void opened() override;
    void closed() override { m_onLeave(); }

    QString m_checkoutAddress;
    std::function<void()> m_onLeave;
};

} // namespace vanu
