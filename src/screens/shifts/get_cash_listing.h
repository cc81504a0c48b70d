// "Get Cash": cash put into or taken out of the drawer outside a sale, and the list of such
// movements over a period, of every terminal.
#pragma once

#include "model/payment_record_object.h"
#include "model/period.h"
#include "screens/shifts/columns.h"
#include "ui/page.h"

namespace vanu {

namespace ui {
class Button;
}

class GetCashListing : public ui::Page {
public:
    GetCashListing();

private:
    void loadData();
    void showPeriod();
    [[nodiscard]] Task<> choose(bool from);
    [[nodiscard]] Task<> move(QString mode);

    Period m_period;
    ui::Button* m_from;
    ui::Button* m_to;
    ui::ListOf<PaymentRecordObject>* m_list;
};

} // namespace vanu
