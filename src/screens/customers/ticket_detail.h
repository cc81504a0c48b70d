// One ticket of an account or of the pay-later list: its lines, its money, and what staff can do.
#pragma once

#include "model/tickets_object.h"
#include "ui/action.h"
#include "ui/panel.h"

namespace vanu {

struct OrderModel;

namespace ui {
class Button;
class Label;
template <typename T>
class ListOf;
} // namespace ui

class TicketDetail : public ui::Panel {
public:
    /// An action left empty has no button.
    struct Actions {
        ui::Action print;
        ui::Action open;
        ui::Action pay;
    };

    explicit TicketDetail(Actions actions);

    /// The lines are those stored here: a ticket known only to the back office has none yet.
    void showTicket(const std::optional<TicketsObject>& ticket, bool offersPay);

private:
    ui::Label* m_heading;
    ui::Label* m_money;
    ui::ListOf<OrderModel>* m_lines;
    std::vector<ui::Button*> m_buttons;
    ui::Button* m_pay = nullptr;
};

} // namespace vanu
