// What really happened to a customer's account and to the tickets of a sequence of steps: the
// money put on the account and taken from it on either till and by the back office's staff, and
// what each ticket took, wherever its money went. Terminals are checked against it, never against
// their own rules.
#pragma once

#include "base/money.h"
#include "model/order_model.h"
#include "model/order_object.h"
#include "model/payment_record_object.h"
#include "model/pricing.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace vanu::test {

/// A ticket as the steps that changed it left it.
struct TicketTruth {
    /// By order id.
    std::map<QString, OrderModel> lines;
    Adjustments adjustments;
    bool voided = false;
    std::optional<QString> mergedInto;
    /// The stamp of the merge that `mergedInto` names, by the clock of the till that made it.
    qint64 mergedAt = 0;
    /// Money given back on it.
    bool refunded = false;
    /// Some till settled it: the money that one till knew of covered it once.
    bool wasCovered = false;
    /// The most that its lines came to on a till that settled it, or that gave money back while
    /// it had it settled: a settle covers no more than that till knew of, as lines merged in
    /// elsewhere, and none once a till put the ticket on an account to owe, knowing of all the
    /// money given back where it was settled. Put there before such a refund, or crossing it,
    /// the ticket was settled all the same.
    std::optional<qint64> settledCents;
    /// Money was given back on it by a till that had it settled then, by what that till knew:
    /// what that took it below its total is over-refunded. Money given back where it still owed
    /// leaves it owing, as a refund leaves the status that its till had.
    bool givenBackSettled = false;
    /// The records of money given back on it by a till that had it settled then.
    std::set<QString> givenBackSettledIds;
    /// The least that its lines came to, on a till that gave money back while it had it settled,
    /// once that till had given it back: the settle covers no more. What the ticket came to owe
    /// beyond it, by a change that till had not heard of or made later, is owed.
    std::optional<qint64> settledUpToCents;
    /// A till's payment screen loaded it, or took cash on it, while its lines there owed nothing,
    /// voided or returned, and it had taken nothing: the screen takes it as paid.
    bool paidOwingNothing = false;
    bool kiosk = false;
    /// A refund left it refunded on the till that made it: no copy and no money opens it again.
    bool refundClosed = false;
};

struct MoneyTruth {
    /// What the customer's account holds.
    qint64 creditCents = 0;
    /// Every record that a step wrote, by id, as the till that wrote it stored it then: the money
    /// that it moved, on the ticket and the account that it moved it for.
    std::map<QString, PaymentRecordObject> records;
    std::map<QString, TicketTruth> tickets;
    /// The stamp of each line's latest move, by order id, as the till that moved it stamped it.
    std::map<QString, qint64> movedAt;

    /// The ticket that money taken for that one belongs to, once merges have moved it.
    [[nodiscard]] QString owner(QString ticketId) const
    {
        for (auto found = tickets.find(ticketId);
             found != tickets.end() && found->second.mergedInto; found = tickets.find(ticketId))
            ticketId = *found->second.mergedInto;
        return ticketId;
    }
    /// A line wherever it is now, as a merge or a split on either till has moved it.
    [[nodiscard]] OrderModel* line(const QString& orderId)
    {
        for (auto& [ticketId, ticket] : tickets) {
            if (const auto found = ticket.lines.find(orderId); found != ticket.lines.end())
                return &found->second;
        }
        return nullptr;
    }
    /// A till moved the line to that ticket, stamping the move by its clock. Of two moves of one
    /// line made on two tills, neither knowing of the other (a split on one, a merge on the
    /// other), the later stands on both, as their clocks put them in order; of two of the same
    /// moment, either may, as long as both tills agree: the one to the greater ticket id. A line
    /// known here moves as the steps left it, returned or voided wherever it was. A line moved to
    /// a ticket that a merge took elsewhere is on the ticket that the merge kept.
    void lineMoved(OrderModel line, const QString& movedTo, qint64 stamp)
    {
        const QString ticketId = owner(movedTo);
        const QString orderId = line.id.value_or("");
        const auto on = std::ranges::find_if(
            tickets, [&](const auto& ticket) { return ticket.second.lines.contains(orderId); });
        if (movedAt[orderId] > stamp
            || (movedAt[orderId] == stamp && on != tickets.end() && on->first > ticketId))
            return;
        movedAt[orderId] = stamp;
        if (const OrderModel* known = this->line(orderId))
            line = *known;
        for (auto& [id, ticket] : tickets)
            ticket.lines.erase(orderId);
        tickets[ticketId].lines[orderId] = line;
    }
    /// A line that a till made of units taken off another, or that line itself where the till
    /// moved it whole: units taken off a line stand however many tills take them, so the line
    /// keeps what none of them took, and the new line has what it was given, voided or not, and
    /// none of the returns or paid units. A line moved whole goes where the later of its moves took
    /// it.
    void unitsTakenOff(const OrderObject& made, const QString& from, qint64 movedAt)
    {
        OrderModel* source = line(from);
        if (!source)
            return;
        if (made.orderId == from) {
            lineMoved(*source, made.ticketId, movedAt);
            return;
        }
        source->count -= made.productCount;
        unitsReturned(*source, 0);
        OrderModel part = *source;
        part.id = made.orderId;
        part.count = made.productCount;
        part.voidItem = made.voidItem;
        part.refund.reset();
        part.paidCount = 0;
        lineMoved(part, made.ticketId, movedAt);
    }
    /// It keeps money, yet in some order of their coming its records brought it to nothing after
    /// money was given back, where it was settled or kept nothing that it came to: a till that had
    /// them in that order found it refunded, as one refund of all that was taken leaves it, and
    /// the money that came after, as a payment confirmed late, leaves it so, overpaid by all it
    /// took. In another order it stays paid: overpaid the same where its lines all went back,
    /// and otherwise as its money and lines make it.
    [[nodiscard]] bool mayEndRefunded(const QString& ticketId) const
    {
        const TicketTruth& ticket = tickets.at(ticketId);
        if (!ticket.refunded || takenCents(ticketId) <= 0
            || (!ticket.wasCovered && totalCents(ticketId) != 0))
            return false;
        std::vector<qint64> amounts;
        for (const auto& [recordId, record] : records) {
            if (record.ticketId && owner(*record.ticketId) == ticketId && record.amount != 0)
                amounts.push_back(toCents(record.amount));
        }
        if (amounts.size() > 20)
            return false;
        for (std::uint32_t subset = 1; subset < (1U << amounts.size()); ++subset) {
            qint64 sum = 0;
            bool in = false;
            bool out = false;
            for (std::size_t index = 0; index < amounts.size(); ++index) {
                if ((subset & (1U << index)) == 0)
                    continue;
                sum += amounts[index];
                (amounts[index] > 0 ? in : out) = true;
            }
            if (sum == 0 && in && out)
                return true;
        }
        return false;
    }
    /// What the ticket took, net of what was given back.
    [[nodiscard]] qint64 takenCents(const QString& ticketId) const
    {
        qint64 sum = 0;
        for (const auto& [recordId, record] : records) {
            if (record.ticketId && !record.ticketId->isEmpty()
                && owner(*record.ticketId) == ticketId)
                sum += toCents(record.amount);
        }
        return sum;
    }
    /// What was paid in for it, before anything was given back.
    [[nodiscard]] qint64 paidInCents(const QString& ticketId) const
    {
        qint64 sum = 0;
        for (const auto& [recordId, record] : records) {
            if (record.ticketId && !record.ticketId->isEmpty()
                && owner(*record.ticketId) == ticketId && record.amount > 0)
                sum += toCents(record.amount);
        }
        return sum;
    }
    /// Paid: the money it kept, paid in less given back, covers what it comes to.
    [[nodiscard]] bool isCovered(const QString& ticketId) const
    {
        return paidInCents(ticketId) > 0 && takenCents(ticketId) >= totalCents(ticketId);
    }
    /// Paid, though what it kept falls short: a till settled it as it now is, then a till that
    /// had it settled gave back money beyond what its lines kept there, and what was paid in
    /// still covers them. Over-refunded.
    [[nodiscard]] bool staysSettled(const QString& ticketId) const
    {
        const TicketTruth& ticket = tickets.at(ticketId);
        const qint64 total = totalCents(ticketId);
        return ticket.settledCents && *ticket.settledCents >= total && ticket.refunded
               && ticket.givenBackSettled && ticket.settledUpToCents.value_or(total) >= total
               && paidInCents(ticketId) >= total;
    }
    /// What money given back where the ticket was settled took it below what it came to there,
    /// as far as it still comes to that; below nothing where no till gave back over a settle.
    [[nodiscard]] qint64 belowSettleCents(const QString& ticketId) const
    {
        const TicketTruth& ticket = tickets.at(ticketId);
        const qint64 total = totalCents(ticketId);
        const qint64 upTo = ticket.givenBackSettled ? ticket.settledUpToCents.value_or(0) : 0;
        return std::min(total, upTo) - takenCents(ticketId);
    }
    /// Paid with nothing taken: a payment screen found that it owed nothing, and it still owes
    /// nothing and has taken nothing.
    [[nodiscard]] bool paidAsOwingNothing(const QString& ticketId) const
    {
        return tickets.at(ticketId).paidOwingNothing && totalCents(ticketId) == 0
               && paidInCents(ticketId) == 0;
    }
    /// What its lines and percentages come to: returned units were given back.
    [[nodiscard]] qint64 totalCents(const QString& ticketId) const
    {
        const TicketTruth& ticket = tickets.at(ticketId);
        double kept = 0;
        for (const auto& [orderId, line] : ticket.lines) {
            const double units = line.count - line.refund.value_or(0);
            if (!line.isVoid() && units > 0)
                kept += lineAmount(line, units);
        }
        return toCents(ticketTotal(kept, ticket.adjustments));
    }
    /// A refund that chose no lines returns every line whole, and a ticket's status stays what
    /// it was unless all that it took is given back. So a ticket that its money did not cover
    /// stays owing its lines, and money given back of no more than it took over its total is an
    /// overpayment returned: the customer keeps what they bought. Both as the till that gave it
    /// back knew the ticket then: staff give back what they see, not what is still on its way.
    /// The lines returned are those that the till had on the ticket (`linesThere`, their counts
    /// there by order id), so none that a merge on the other till has brought to it since, each
    /// wherever it is now and by the count that the till had: the greater of two copies' returns
    /// stands, though never more than the line has: units that the other till took off the line
    /// meanwhile went with the line made of them.
    void refundedWithoutLines(const std::map<QString, double>& linesThere, bool coveredBefore,
                              qint64 overpaidBefore, qint64 givenBackCents)
    {
        if (!coveredBefore || givenBackCents <= overpaidBefore)
            return;
        for (const auto& [orderId, count] : linesThere) {
            if (OrderModel* returned = line(orderId))
                unitsReturned(*returned, static_cast<int>(count));
        }
    }
    /// The line has `units` back, or more where a till returned more: no more than it has.
    static void unitsReturned(OrderModel& line, int units)
    {
        line.refund =
            std::min(std::max(line.refund.value_or(0), units), static_cast<int>(line.count));
    }
    /// What the card's surcharge, as the bank charged it, adds to the ticket's own surcharge: a
    /// percentage of what the lines that had reached the till that took the card (`linesThere`)
    /// kept then, returned units given back, so that its total there grew by the cents charged.
    /// Lines that a merge on the other till brought to the ticket meanwhile come under that
    /// percentage when they arrive, as a merge keeps the ticket's own percentages.
    void surchargeCharged(const QString& ticketId, qint64 cents,
                          const std::vector<OrderModel>& linesThere)
    {
        TicketTruth& ticket = tickets[ticketId];
        double subtotal = 0;
        for (const OrderModel& line : linesThere) {
            const double units = line.count - line.refund.value_or(0);
            if (!line.isVoid() && units > 0)
                subtotal += lineAmount(line, units);
        }
        if (cents == 0 || toCents(subtotal) == 0)
            return;
        const double own = roundToCents(ticket.adjustments.surcharge / 100 * subtotal);
        ticket.adjustments.surcharge = (fromCents(cents) + own) * 100 / subtotal;
    }
    /// Money put on the account or taken from it: a credit record of the customer, outside
    /// training.
    void recordWritten(const PaymentRecordObject& record, const QString& customerId)
    {
        if (record.trainingMode || !records.emplace(record.recordId, record).second)
            return;
        if (record.isCreditMovement() && record.customerId == customerId)
            creditCents += toCents(record.amount);
        if (record.ticketId && tickets.contains(owner(*record.ticketId))) {
            TicketTruth& ticket = tickets.at(owner(*record.ticketId));
            ticket.refunded = ticket.refunded || record.amount < 0;
        }
    }
};

} // namespace vanu::test
