// Voiding, splitting and merging: the changes that take in a ticket's lines or several tickets.

#include "base/random.h"
#include "data/database_controller.h"
#include "data/edit_stamp.h"
#include "store/identity.h"

#include <algorithm>

namespace vanu {
namespace {

TicketsObject ticketSplitFrom(const TicketsObject& source, const QString& shortId)
{
    const qint64 terminalId = utils::getCurrentTerminal();
    const qint64 now = Clock::nowMs();
    return {
        .ticketId = newRecordKey(terminalId),
        .tableId = source.tableId,
        .guest = 1,
        .userId = UiUtil::getUser(),
        .terminalId = terminalId,
        .ticketType = source.ticketType,
        .ticketStatus = source.ticketStatus,
        .createBy = utils::getCurrentStaff(),
        .isSync = 0,
        .shortId = shortId,
        .createAt = now,
        .payAt = now,
        .updateAt = now,
        // This one transaction id begins with microseconds.
        .transId = QString::number(Clock::uniqueMs() * 1000) + QString::number(randomBelow(999)),
        .editedTerminal = terminalId,
        .deliveryTime = source.deliveryTime,
        .deliveryType = source.deliveryType,
        .trainingMode = UiUtil::trainingMode(),
    };
}

QString unpaidVoidText(const UnpaidVoid& done)
{
    if (done.kept.empty())
        return "All tickets are force void";
    QStringList kept;
    for (const TicketsObject& ticket : done.kept)
        kept << "#" + ticket.shortId.value_or(ticket.ticketId);
    return QString("%1 %2 voided. Kept, as they have taken money: %3. Refund them, or end the "
                   "shift with unpaid tickets.")
        .arg(done.voided)
        .arg(done.voided == 1 ? "ticket" : "tickets")
        .arg(kept.join(", "));
}

} // namespace

void TicketAccess::voidTicket(const QString& ticketId, const QString& voidReason)
{
    // A merged ticket is gone, its lines and its money with the ticket that it joined: voiding
    // it would keep the money that comes for it from going there.
    if (const std::optional<TicketsObject> ticket = getTicketById(ticketId);
        ticket && ticket->ticketStatus == ticketStatuses::merged)
        return;
    m_db.transaction([&] {
        edit(ticketId, [&](TicketsObject& ticket) {
            ticket.ticketStatus = ticketStatuses::voided;
            ticket.voidReason = voidReason;
        });
        // The lines of a withdrawn kiosk order say so: money taken for it elsewhere meanwhile
        // undoes the withdrawal where the two meet.
        const QString lineReason = voidReason == kioskNotTakenReason ? voidReason : QString();
        for (const OrderObject& line : m_db.lines().getOrdersByTicketId(ticketId)) {
            if (line.voidItem != 1)
                m_db.lines().voidOrder(line.orderId, lineReason);
        }
    });
}

bool TicketAccess::withdrawUnpaidKioskOrder(const QString& ticketId)
{
    const std::optional<TicketsObject> ticket = getTicketById(ticketId);
    if (!ticket || !ticket->ticketId.startsWith(kioskTicketPrefix)
        || ticket->ticketStatus != ticketStatuses::hold
        || m_db.payments().takenCents(ticketId) != 0)
        return false;
    voidTicket(ticketId, kioskNotTakenReason);
    return true;
}

Task<std::optional<bool>> TicketAccess::voidAllUnpaidTickets()
{
    std::optional<bool> answer;
    if (TicketPrompts* prompts = m_db.ticketPrompts())
        answer =
            co_await prompts->askOkOrCancel("Would you like to confirm void all unapid tickets?");
    if (answer == true) {
        const UnpaidVoid done = confirmVoid();
        co_await m_db.prompts().alertAlert(unpaidVoidText(done));
    }
    co_return answer ? std::optional(true) : std::nullopt;
}

UnpaidVoid TicketAccess::confirmVoid()
{
    UnpaidVoid done;
    m_db.transaction([&] {
        // A ticket that has taken money is left for a refund.
        for (const TicketsObject& ticket : m_db.ticketLists().getAllUnpaidTickets()) {
            if (m_db.payments().takenCents(ticket.ticketId) != 0) {
                done.kept.push_back(ticket);
                continue;
            }
            voidTicket(ticket.ticketId, "end shift trigger");
            ++done.voided;
        }
    });
    return done;
}

Task<QString> TicketAccess::splitBill(QString ticketId, LineSelection selection)
{
    const QString shortId = co_await getShortId();
    co_return m_db.transaction([&] {
        const std::optional<TicketsObject> source = getTicketById(ticketId);
        if (!source)
            throw Error("Ticket not found");
        // The new ticket takes over the status, and would be "PAID" without a payment.
        if (source->isClosed())
            throw Error("This ticket has been closed");
        TicketsObject split = ticketSplitFrom(*source, shortId);
        split.splitFrom = ticketId;
        std::vector<OrderModel> moving;
        for (const LineUnits& chosen : selection)
            moving.push_back(detachUnits(ticketId, chosen));
        split.subtotal = subtotalOf(moving);
        addTicket(split);
        for (const OrderModel& line : moving)
            m_db.lines().changeOrder(*line.id, split.ticketId);
        updateTicketPrice(ticketId, source->subtotal - split.subtotal);
        return split.ticketId;
    });
}

// Goes by the stored line, which a peer may have changed since staff chose its units.
OrderModel TicketAccess::detachUnits(const QString& ticketId, const LineUnits& chosen)
{
    const std::optional<OrderObject> stored =
        m_db.lines().getOrderByIdOrder(chosen.line.id.value_or(QString()));
    if (!stored || stored->ticketId != ticketId || chosen.units <= 0
        || chosen.units > stored->productCount - stored->paidcount)
        throw Error("The chosen items are no longer on this ticket");
    OrderModel line = m_db.cartLines().fromStored(*stored);
    if (chosen.units == line.count)
        return line;
    m_db.lines().createNewOrderUpdate(line, line.count - chosen.units);
    return m_db.lines().createNewOrder(line, chosen.units).value();
}

std::optional<TicketsObject> TicketAccess::mergeTable(qint64 tableId)
{
    const std::vector<TicketsObject> open = m_db.ticketLists().getUnpaidTicketsbyTable(tableId);
    if (open.size() < 2)
        return open.empty() ? std::nullopt : std::optional(open.front());
    // Two tills that merge the table at once take the same ticket: the one made first, by the
    // stamp that every copy of it carries, whatever order the tickets arrived in here.
    const TicketsObject& target = *std::ranges::min_element(open, {}, &TicketsObject::createAt);
    m_db.transaction([&] {
        TicketParams params{.adjustments = adjustmentsOf(target),
                            .discountReason = target.discountReason.value_or(QString()),
                            .subtotal = 0};
        for (const TicketsObject& ticket : open) {
            // A ticket whose lines are all still on their way here, as one that a split made on
            // another till, stays as it is: merged now, they would come to a ticket that is gone.
            if (ticket.id != target.id && m_db.lines().getOrdersByTicketId(ticket.ticketId).empty())
                continue;
            // Only the lines that move are changed: the target's own, stamped anew, would undo
            // an edit of them that another till made meanwhile.
            if (ticket.id != target.id) {
                for (const OrderObject& line : m_db.lines().getOrdersByTicketId(ticket.ticketId))
                    m_db.lines().changeOrder(line.orderId, target.ticketId);
                // The money goes with the lines that it paid for.
                m_db.payments().moveRecords(ticket.ticketId, target.ticketId);
                mergedTicket(ticket.ticketId);
                // A ticket split here, made first by a clock set back, may take in the one
                // that it was split from: money that comes late for that one follows it here.
                tookLineFrom(target.ticketId, ticket.ticketId);
            }
            *params.subtotal += ticket.subtotal;
        }
        updateTicketParams(target.ticketId, params);
        m_db.payments().writePaidFromRecords(target.ticketId);
    });
    return getTicketById(target.ticketId);
}

void TicketAccess::tookLineFrom(const QString& ticketId, const QString& fromTicketId)
{
    // Local columns: no copy and no edit stamp is made of them.
    if (std::optional<TicketsObject> from = getTicketById(fromTicketId);
        from && from->linesWentTo != ticketId) {
        from->linesWentTo = ticketId;
        m_db.box<TicketsObject>().put(*from);
    }
    std::optional<TicketsObject> ticket = getTicketById(ticketId);
    if (!ticket || ticket->splitFrom != fromTicketId)
        return;
    ticket->splitFrom.reset();
    m_db.box<TicketsObject>().put(*ticket);
}

void TicketAccess::mergedTicket(const QString& ticketId)
{
    edit(ticketId, [](TicketsObject& ticket) {
        ticket.ticketStatus = ticketStatuses::merged;
        ticket.payAt = ticket.updateAt;
    });
}

} // namespace vanu
