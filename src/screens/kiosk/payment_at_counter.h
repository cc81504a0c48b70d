// What a kiosk customer reads when nobody knows yet whether their card or code was charged: the
// order number, to take to the counter, where the order is settled.
#pragma once

#include "ui/page.h"

namespace vanu {

/// Goes back to the start after 30 seconds, or at "Done".
class PaymentAtCounter : public ui::Page {
public:
    explicit PaymentAtCounter(const QString& orderNumber);

protected:
    void opened() override;
};

} // namespace vanu
