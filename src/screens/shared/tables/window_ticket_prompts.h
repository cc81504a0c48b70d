// The questions of ticket creation, asked in the window.
#pragma once

#include "data/data_neighbours.h"

namespace vanu {

class WindowTicketPrompts final : public TicketPrompts {
public:
    Task<std::optional<CustomerObject>> askCustomer(QString orderType) override;
    Task<std::optional<qint64>> askTable() override;
    Task<std::optional<int>> askGuests() override;
    Task<> showRefusal(QString message) override;
    Task<std::optional<bool>> askOkOrCancel(QString question) override;
};

} // namespace vanu
