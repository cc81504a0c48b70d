// The pages and dialogs of kiosk checkout: the payment choice, the suggested items, the coupons,
// the disclaimer, and the thanks with the order number.
#pragma once

#include "model/order_model.h"
#include "model/tickets_object.h"
#include "ui/dialog.h"
#include "ui/page.h"

namespace vanu {

class KioskGrid;

/// 0 "Cancel", 1 "Pay by EFTPOS", 2 "Pay at Counter", 3 "Pay with crypto".
class PaymentSelection : public ui::PageOf<int> {
public:
    PaymentSelection();
};

/// The lines picked, in the order picked; an empty list for "Skip".
class SuggesionDialog : public ui::DialogOf<std::vector<OrderModel>> {
public:
    explicit SuggesionDialog(std::vector<OrderModel> offered);

private:
    void showTiles();

    std::vector<OrderModel> m_offered;
    std::vector<int> m_picked;
    KioskGrid* m_grid;
    ui::Button* m_add;
};

/// "DISCAILMER_HEADING" and "DISCAILMER_BODY", until "Confirm".
class DisclaimerDialog : public ui::Dialog {
public:
    DisclaimerDialog();
};

/// Thanks the customer, shows the order number, and goes back to the start after 10 seconds.
class OrderPlaced : public ui::Page {
public:
    OrderPlaced(QString shortId, TicketsObject ticket);

protected:
    void opened() override;
};

/// "in 15 minutes from now", as the order-placed screen tells a ready time.
[[nodiscard]] QString readyInWords(qint64 readyAt, qint64 now);

} // namespace vanu
