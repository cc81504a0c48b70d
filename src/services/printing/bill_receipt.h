// The layout of the customer's receipt, which is also the bill of an open ticket.
#pragma once

#include "model/printer_object.h"
#include "services/printing/prepared_ticket.h"

namespace vanu::BillReceipt {

/// Throws Error when the printer's font or the shop's tax rate is no number.
[[nodiscard]] QByteArray getBillReceipt(const PrinterObject& printer, const PreparedTicket& sale);

} // namespace vanu::BillReceipt
