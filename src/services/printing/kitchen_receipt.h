// The three layouts of a kitchen printout.
#pragma once

#include "model/printer_object.h"
#include "services/printing/prepared_ticket.h"

namespace vanu::KitchenReceipt {

/// The standard ticket: what to cook, listed or grouped by category.
[[nodiscard]] QByteArray getKitchenReceipt(const PrinterObject& printer,
                                           const PreparedTicket& order, bool reprint);

/// The ticket with prices and totals.
[[nodiscard]] QByteArray getKitchenBillReceipt(const PrinterObject& printer,
                                               const PreparedTicket& order, bool reprint);

/// A slip for each line, cut from the next. Empty when no line is to be printed.
[[nodiscard]] QByteArray groupedReceipt(const PrinterObject& printer, const PreparedTicket& order,
                                        bool reprint);

} // namespace vanu::KitchenReceipt
