// Sending a stored ticket elsewhere: to a customer as an invoice, or again to the other terminals.
#pragma once

#include "base/json.h"
#include "model/tickets_object.h"

namespace vanu {

class DatabaseController;

struct InvoiceRecipient {
    QString name;
    QString email;
    QString address;

    [[nodiscard]] static InvoiceRecipient of(const CustomerObject& customer);
};

/// The request from which the back office writes its e-mail.
[[nodiscard]] Json invoiceRequest(DatabaseController& db, TicketsObject ticket,
                                  const InvoiceRecipient& recipient);

/// With its customer, payment records, lines and modifiers.
void relayWholeTicket(DatabaseController& db, const TicketsObject& ticket);

} // namespace vanu
