// The open tickets of one order type, or of all, to print, open or pay.
#pragma once

#include "base/task.h"
#include "screens/tickets/ticket_tab.h"

namespace vanu {

/// The two screens that list tickets.
enum class TicketScreenKind {
    /// Every reload selects the first ticket, and "Back" in portrait returns to the list.
    Orders,
    /// The selection stays while its ticket is open, and the online tab lists every online type.
    Unpaid,
};

class UnpaidTab : public TicketTab {
public:
    static constexpr char allTypes[] = "ALL";

    UnpaidTab(TicketScreenKind kind, QString orderType);

    [[nodiscard]] bool returnToList() override;

private:
    void storeChanged() override { loadData(); }
    void loadData();
    [[nodiscard]] std::vector<TicketsObject> openTickets() const;
    template <typename Route>
    [[nodiscard]] Task<> visit(Route route);

    TicketScreenKind m_kind;
    QString m_orderType;
};

} // namespace vanu
