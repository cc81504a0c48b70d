// A table's or the kiosk's call for staff. It stays until some terminal acknowledges it.
#pragma once

#include "services/links/shop_events.h"
#include "ui/dialog.h"

namespace vanu {

class CustomerAlert : public ui::Dialog {
public:
    explicit CustomerAlert(const WaiterAction& request);
};

} // namespace vanu
