// The notices that come from outside the terminal and only want acknowledging.
#pragma once

#include "services/links/shop_events.h"
#include "ui/dialog.h"

namespace vanu {

/// The kitchen has finished an order.
class TicketCompletedAlert : public ui::Dialog {
public:
    explicit TicketCompletedAlert(const CompletedOrder& order);
};

class KioskAlert : public ui::Dialog {
public:
    KioskAlert();
};

/// What the main terminal tells staff of one kiosk order, with the way to close it.
class KioskOrderNotice : public ui::Dialog {
public:
    KioskOrderNotice(const QString& title, const QString& text);
};

/// The back office's message. It stays above every screen until it is acknowledged or replaced.
class AdminAlert : public ui::Dialog {
public:
    explicit AdminAlert(const QString& message);
};

} // namespace vanu
