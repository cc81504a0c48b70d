// The settled tickets of a range of days, to reprint or refund.
#pragma once

#include "base/task.h"
#include "screens/tickets/ticket_tab.h"

namespace vanu {

class PaidFilters;
struct TicketRefund;

/// It opens on today. The list then changes only by a search; the selected ticket is kept current.
class PaidTab : public TicketTab {
public:
    PaidTab();

private:
    void storeChanged() override;
    void filterTicket();
    [[nodiscard]] Task<> refund(TicketRefund request);

    PaidFilters* m_filters;
};

} // namespace vanu
