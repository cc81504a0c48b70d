// The search above the settled tickets: a range of days and, folded away, the finer filters.
#pragma once

#include "data/ticket_list_access.h"
#include "ui/field.h"
#include "ui/panel.h"

namespace vanu {

class PaidFilters : public ui::Panel {
public:
    PaidFilters(const ui::Action& search, const ui::Action& statusToggled);

    /// What the fields say for these days.
    [[nodiscard]] PaidTicketFilter filterFor(const Period& period) const;
    /// From the start of the first day to the start of the day after the last. Nothing, once staff
    /// have been told why, when the dates make no range.
    [[nodiscard]] std::optional<Period> checkedPeriod() const;

private:
    ui::TextField* m_start;
    ui::TextField* m_end;
    ui::TextField* m_customer;
    ui::TextField* m_invoice;
    ui::Toggle* m_withVoid;
    ui::Toggle* m_withRefund;
    ui::Toggle* m_withPaid;
};

} // namespace vanu
