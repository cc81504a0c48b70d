// What staff are asked about a table that has several open tickets.
#pragma once

#include "base/task.h"
#include "model/tickets_object.h"

namespace vanu {

/// Asks whether to merge the table's open tickets, and gives the one that then holds them all.
/// Nothing when staff decline, and, without asking, when there are fewer than two.
[[nodiscard]] Task<std::optional<TicketsObject>> offerMerge(qint64 tableId);

/// The table's only open ticket, the merge of its tickets, or the one that staff choose.
[[nodiscard]] Task<std::optional<TicketsObject>> pickTicketAt(qint64 tableId);

} // namespace vanu
