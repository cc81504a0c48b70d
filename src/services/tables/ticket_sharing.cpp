/*
 * Prepares a ticket for others: as an invoice request for the back office, or record by record
 * through the relay to other terminals.
 */
#include "services/tables/ticket_sharing.h"

#include "data/database_controller.h"

namespace vanu {

InvoiceRecipient InvoiceRecipient::of(const CustomerObject& customer)
{
    QStringList address;
    for (const auto& part : {customer.addressLine1, customer.addressLine2, customer.zipCode})
        address << part.value_or(QString());
    // Qt treats null and empty strings as equal, so blank parts go as well as missing ones, and
    // the join leaves no stray commas.
    address.removeAll(QString());
    return {customer.name, customer.email, address.join(", ")};
}

Json invoiceRequest(DatabaseController& db, TicketsObject ticket, const InvoiceRecipient& recipient)
{
    // The ticket is a copy, so the caller's own is unchanged. Its lines must be loaded before it
    // is turned into JSON below.
    ticket.orders = db.tickets().getTicketLines(ticket.ticketId);
    Json invoice = db.cartLines().toJsonN(ticket);
    invoice["payment_records"] = toJson(db.payments().getPaymentRecordByTicket(ticket.ticketId));
    invoice["customer_email"] = recipient.email;
    invoice["customer_name"] = recipient.name;
    invoice["customer_adddress"] = recipient.address; // The back office spells this key so.
    return {{"data", std::move(invoice)}};
}

void relayWholeTicket(DatabaseController& db, const TicketsObject& ticket)
{
    PeerRelay& relay = db.relay();
    // The customer goes ahead of the ticket, and each line ahead of its modifiers.
    if (ticket.customerId)
        relay.relayCustomerToOtherPos(*ticket.customerId);
    relay.relayTicketToOtherPos(ticket.ticketId);
    for (const PaymentRecordObject& record :
         db.payments().getPaymentRecordByTicket(ticket.ticketId))
        relay.relayPaymentRecordToOtherPos(record.recordId);
    for (const OrderObject& line : db.lines().getOrdersByTicketId(ticket.ticketId)) {
        relay.relayOrderToOtherPos(line.orderId);
        for (const OrderModifierObject& modifier : db.lines().getModifiersOf(line.orderId))
            relay.relayOrderModifiersToOtherPos(modifier.ordermodifierId);
    }
}

} // namespace vanu
