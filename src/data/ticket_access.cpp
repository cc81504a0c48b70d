/*
 * Reads stored tickets with their lines and changes them one ticket at a time. The ordinary
 * setters hand a lambda to `edit`, which reads the stored copy, stamps it, applies the lambda,
 * checks the new total against the money taken, then stores, relays and announces the ticket.
 * `editWithMoney` takes the same path without the money check. Kitchen marks go by a route of
 * their own, which neither stamps the ticket nor announces a change.
 */
#include "data/ticket_access.h"

#include "data/database_controller.h"
#include "data/edit_stamp.h"
#include "model/copy_rule.h"
#include "store/identity.h"

#include <algorithm>

namespace vanu {
namespace {

// An absent value leaves the target alone, so a caller cannot empty an optional field by leaving
// it out; a table, for one, is freed by giving 0.
template <typename Target, typename Value>
void assignIfGiven(Target& target, const std::optional<Value>& value)
{
    if (value)
        target = *value;
}

void clearKitchenMarks(TicketsObject& ticket)
{
    ticket.marked_as_complete_by_kds = false;
    ticket.writeKds.clear();
}

} // namespace

std::optional<TicketsObject> TicketAccess::getTicketById(const QString& ticketId) const
{
    return m_db.box<TicketsObject>().findBy(&TicketsObject::ticketId, ticketId);
}

std::vector<OrderModel> TicketAccess::getTicketLines(const QString& ticketId) const
{
    std::vector<OrderModel> lines;
    for (const OrderObject& stored : m_db.lines().getOrdersByTicketId(ticketId))
        lines.push_back(m_db.cartLines().fromStored(stored));
    return lines;
}

std::vector<OrderModel> TicketAccess::getPricedLines(const QString& ticketId) const
{
    std::vector<OrderModel> lines;
    for (const OrderObject& stored : m_db.lines().getOrdersByTicketId(ticketId))
        lines.push_back(m_db.cartLines().pricedFromStored(stored));
    return lines;
}

double TicketAccess::ticketPrice(const TicketsObject& ticket) const
{
    return utils::ticketPrice(ticket, getPricedLines(ticket.ticketId));
}

void TicketAccess::addTicket(TicketsObject ticket)
{
    const std::optional<TicketsObject> stored = getTicketById(ticket.ticketId);
    // With the stored row's id the put replaces that row; with 0 it adds a new one.
    ticket.id = stored ? stored->id : 0;
    put(ticket);
}

void TicketAccess::updateTicket(const TicketUpdate& update)
{
    // The new subtotal and the lines that it counts are stored in one transaction, so that neither
    // is kept without the other.
    m_db.transaction([&] {
        const bool found = edit(update.ticketId, [&](TicketsObject& ticket) {
            ticket.subtotal = update.subtotal;
            assignIfGiven(ticket.tableId, update.tableId);
            assignIfGiven(ticket.customerId, update.customerId);
            assignIfGiven(ticket.guest, update.guest);
            assignIfGiven(ticket.co_ref_note, update.co_ref_note);
            // New lines still have to be made, so a ticket that the kitchen displays had finished
            // loses its marks. An update without lines leaves them.
            if (!update.orders.empty())
                clearKitchenMarks(ticket);
        });
        if (!found)
            throw Error("Ticket not found");
        m_db.lines().createOrders(update.orders, {.ticketId = update.ticketId,
                                                  .createBy = update.createBy,
                                                  .terminalId = update.terminalId,
                                                  .userId = update.userId});
    });
}

void TicketAccess::updateTicketParams(const QString& ticketId, const TicketParams& params)
{
    edit(ticketId, [&](TicketsObject& ticket) {
        // These three are written whatever they hold, so a caller that means to keep one must pass
        // its present value. Only the optional values below can be left out.
        ticket.surcharge = params.adjustments.surcharge;
        ticket.discount = params.adjustments.discount;
        ticket.gratuity = params.adjustments.gratuity;
        assignIfGiven(ticket.discountReason, params.discountReason);
        assignIfGiven(ticket.paid, params.paid);
        assignIfGiven(ticket.subtotal, params.subtotal);
        // The stamp is already on the ticket when this runs, so `editedTerminal` and `updateAt`
        // are those of this edit, not of the one before.
        ticket.terminalId = ticket.editedTerminal;
        ticket.payAt = ticket.updateAt;
    });
}

void TicketAccess::updateTicketPrice(const QString& ticketId, double subtotal)
{
    edit(ticketId, [&](TicketsObject& ticket) {
        ticket.subtotal = subtotal;
        ticket.payAt = ticket.updateAt;
    });
}

void TicketAccess::updateTicketStatus(const QString& ticketId, const QString& ticketStatus,
                                      const std::optional<QString>& customerId)
{
    edit(ticketId, [&](TicketsObject& ticket) {
        ticket.ticketStatus = ticketStatus;
        assignIfGiven(ticket.customerId, customerId);
        ticket.payAt = ticket.updateAt;
    });
}

void TicketAccess::changeTicketStatus(const QString& ticketId, const QString& orderState)
{
    const bool found = edit(ticketId, [&](TicketsObject& ticket) {
        ticket.order_state = orderState;
        ticket.editedTerminal = utils::getCurrentTerminal();
        // A settled sale must stay in the report of the day on which it was paid.
        if (ticket.isOpen())
            ticket.payAt = ticket.updateAt;
    });
    if (!found)
        m_db.prompts().alertAlert("Ticket not found");
}

void TicketAccess::updateTicketTicketTypeAndTableIdAndSeatCount(const QString& ticketId,
                                                                const TicketSeating& seating)
{
    edit(ticketId, [&](TicketsObject& ticket) {
        assignIfGiven(ticket.ticketType, seating.ticketType);
        assignIfGiven(ticket.tableId, seating.tableId);
        assignIfGiven(ticket.guest, seating.guest);
    });
}

void TicketAccess::updateTicketCustomer(const QString& ticketId, const QString& customerId)
{
    edit(ticketId, [&](TicketsObject& ticket) {
        ticket.customerId = customerId;
        // The ticket passes to the terminal of this edit, but `payAt` is left alone, as choosing a
        // customer moves no money.
        ticket.terminalId = ticket.editedTerminal;
    });
}

void TicketAccess::updateTicketNew(const TicketsObject& ticket)
{
    // Only `writeKds` is taken from the caller's ticket, so an outdated copy cannot overwrite
    // money or a status that has changed since it was read.
    editKitchenMarks(ticket.ticketId,
                     [&](TicketsObject& stored) { stored.writeKds = ticket.writeKds; });
}

bool TicketAccess::resetKitchenMarks(const QString& ticketId)
{
    return editKitchenMarks(ticketId, clearKitchenMarks);
}

bool TicketAccess::edit(const QString& ticketId, const std::function<void(TicketsObject&)>& change)
{
    return changeStored(ticketId, change, true);
}

bool TicketAccess::editWithMoney(const QString& ticketId,
                                 const std::function<void(TicketsObject&)>& change)
{
    return changeStored(ticketId, change, false);
}

// `guarded` governs two steps: the check of the total before the ticket is stored, and the second
// look at the money of a ticket that was paid before the change. `editWithMoney` leaves out both.
bool TicketAccess::changeStored(const QString& ticketId,
                                const std::function<void(TicketsObject&)>& change, bool guarded)
{
    std::optional<TicketsObject> ticket = getTicketById(ticketId);
    if (!ticket) {
        // Whatever offered this ticket is out of date.
        m_db.announce(&DatabaseController::ticketsChanged);
        return false;
    }
    // The whole earlier copy is kept because the steps below compare it with the result; it must
    // be taken before the stamp overwrites `updateAt`.
    const TicketsObject before = *ticket;
    // The stamp comes before `change`, whose lambdas copy its time and terminal into other fields.
    // If the stored `updateAt` is 5000 and the clock says 4000, a lambda sets `payAt` to 4000, and
    // `updateAt` is then raised to 5001. With the clock at 6000 both are 6000.
    stampEdit(*ticket);
    change(*ticket);
    // An edit follows the copy that it changes, whatever the clocks say: one made in the same
    // moment, a peer's copy from a clock ahead, or one of this terminal's from before its clock
    // was set back, is older. When it was paid stays the clock's.
    ticket->updateAt = std::max(ticket->updateAt, before.updateAt + 1);
    copyRule::noteEdit(before, *ticket);
    // This may throw, so it must come before `put`: until then only the local copy has changed.
    if (guarded)
        m_db.payments().checkTotalChange(before, *ticket);
    put(*ticket);
    // A paid ticket whose total rose, as a gratuity or a dearer line makes it, owes again what
    // its money no longer covers, here as on the tills that its copy reaches.
    if (guarded && before.ticketStatus == ticketStatuses::paid)
        m_db.payments().receiveRecordsOf(ticketId);
    return true;
}

// Leaves `updateAt` as it was, unlike `changeStored`, so a display's mark does not make the ticket
// a newer edit. A ticket that is not stored gives false, without an announcement.
bool TicketAccess::editKitchenMarks(const QString& ticketId,
                                    const std::function<void(TicketsObject&)>& change)
{
    std::optional<TicketsObject> ticket = getTicketById(ticketId);
    if (!ticket)
        return false;
    change(*ticket);
    m_db.transaction([&] {
        m_db.box<TicketsObject>().put(*ticket);
        m_db.relay().relayTicketToOtherPos(ticketId);
    });
    return true;
}

void TicketAccess::put(TicketsObject& ticket)
{
    // The row and its relay share a transaction, so that a ticket is not stored without being
    // passed on to the other tills.
    m_db.transaction([&] {
        m_db.box<TicketsObject>().put(ticket);
        m_db.relay().relayTicketToOtherPos(ticket.ticketId);
    });
    m_db.announce(&DatabaseController::ticketsChanged);
}

} // namespace vanu
