/*
 * Reads a period's sums from the store once and adds them up into one set of figures per requested
 * terminal. `getRecordsOf` fills the figures for all terminals first, then copies them for each
 * terminal and adds that terminal's own. Both adding steps only accumulate, so they rely on the
 * zeros that `ReportTotals` starts with and must run once for each set.
 */
#include "services/shifts/report.h"

#include "data/database_controller.h"
#include "model/payment_record_object.h"
#include "model/ticket_status.h"

#include <algorithm>
#include <iterator>

namespace vanu {
namespace {

/// The name that moves money the other way in the terminal's own payment total.
constexpr char refundName[] = "REFUND";

// Refunded tickets are missing here but present in `allSaleStatuses`, so they add to the count and
// sales of all terminals and not to those of a single one.
const QStringList terminalSaleStatuses{ticketStatuses::unpaid, ticketStatuses::paid,
                                       ticketStatuses::later, ticketStatuses::hold};
const QStringList allSaleStatuses{ticketStatuses::unpaid, ticketStatuses::paid,
                                  ticketStatuses::later, ticketStatuses::refund,
                                  ticketStatuses::hold};
const QStringList laterStatuses{ticketStatuses::later};
const QStringList voidStatuses{ticketStatuses::voided};

void addTo(PaymentsByType& payments, const QString& name, double amount)
{
    // A linear search in a vector keeps the names in the order they were first met, which a hash
    // would lose.
    const auto found = std::ranges::find(payments, name, &PaymentsByType::value_type::first);
    if (found == payments.end())
        payments.emplace_back(name, amount);
    else
        found->second += amount;
}

/// Every status that some figure reads.
const QStringList reportedStatuses{ticketStatuses::unpaid, ticketStatuses::paid,
                                   ticketStatuses::later,  ticketStatuses::refund,
                                   ticketStatuses::hold,   ticketStatuses::voided};

} // namespace

CashMovements sumOfMovements(const std::vector<PaymentRecordObject>& records)
{
    CashMovements sum;
    for (const PaymentRecordObject& record : records) {
        // Amounts of 50, -20 and -5 give 50 in and 25 out. The sign bit is tested because -0.0 < 0
        // is false.
        if (std::signbit(record.amount))
            sum.out += -record.amount;
        else
            sum.in += record.amount;
    }
    return sum;
}

namespace ticketFigures {

// The percentages are added together and taken of the same subtotal, not compounded: 200 with
// surcharge 10, gratuity 5 and discount 20 is 200 + 200 * -5 / 100 = 190.
double total(const TicketsObject& ticket)
{
    return ticket.subtotal
           + ticket.subtotal * (ticket.surcharge + ticket.gratuity - ticket.discount) / 100;
}

// Negative when more was paid than the total: 190 with 200 paid gives -10.
double due(const TicketsObject& ticket)
{
    return total(ticket) - ticket.paid;
}

} // namespace ticketFigures

ReportTotals Report::getRecords(const Period& period, std::optional<qint64> terminalId) const
{
    // One id in gives one set out, an empty id included, so `front` has an element to return. It
    // is moved into the result before the temporary vector goes away.
    return std::move(getRecordsOf(period, {terminalId}).front());
}

std::vector<ReportTotals>
Report::getRecordsOf(const Period& period,
                     const std::vector<std::optional<qint64>>& terminalIds) const
{
    // Every set comes from this one reading, so the figures of several terminals agree with each
    // other.
    const DayRecords day = read(period);
    ReportTotals common;
    common.drawerOpenings = day.drawerOpenings;
    addAllFigures(common, day);

    std::vector<ReportTotals> figures;
    figures.reserve(terminalIds.size());
    // Each set starts as a copy of `common`, so `addTerminalFigures` may touch only the "terminal"
    // fields; adding to an "all" field there would make the sets differ.
    for (const std::optional<qint64>& terminalId : terminalIds)
        addTerminalFigures(figures.emplace_back(common), day, terminalId);
    return figures;
}

Report::DayRecords Report::read(const Period& period) const
{
    DayRecords day;
    // The store sums the tickets and their lines; only the voided tickets are listed, for print.
    day.tickets = m_db.ticketLists().sumsByStatusAndTerminal(period, reportedStatuses);
    day.voided = m_db.ticketLists().filterTicketsByDateAllTickets(period, voidStatuses);
    // This thins out only the list of voided tickets; the sums in `day.tickets` are not changed by
    // it.
    std::erase_if(day.voided, isUnplacedKioskOrder);
    day.payments = m_db.payments().sumsOf(period);
    day.drawerOpenings = m_db.payments().getDrawerRecord(period);
    return day;
}

void Report::addAllFigures(ReportTotals& totals, const DayRecords& day)
{
    for (const PaymentSums& record : day.payments) {
        // The cash movements are among the records, as `withdrawCashRecord` finds them.
        if (record.cashMovement) {
            totals.cashInTotal += record.putIn;
            totals.cashOutTotal += record.takenOut;
            continue;
        }
        const double amount = record.amount;
        // The voucher and refund marks count on top of the payment type: a voucher sale of 50 in
        // cash adds 50 to `voucherSales`, to `allCash` and to `allPayments`.
        if (record.voucherSale)
            totals.voucherSales += amount;
        if (record.refund)
            totals.refundCount += record.count;
        if (record.name == paymentNames::cash) {
            totals.allCash += amount;
        } else if (record.name == paymentNames::card) {
            totals.allEftpos += amount;
            totals.allEftposCashOut += record.cashOut;
        } else if (record.name == refundName) {
            totals.allRefunds += amount;
        } else {
            addTo(totals.allOtherPayments, record.name, amount);
        }
        totals.allPayments += amount;
        if (record.refund)
            totals.allRefunds += amount;
    }

    const QStringList open = openStatuses();
    double salesPart = 0;
    double grossPart = 0;
    for (const TicketSums& sums : day.tickets) {
        // The tests on the status are separate, since one status can feed several figures: a
        // ticket to be paid later is a sale and also a due. Sale and void statuses must stay
        // apart, or voids would be counted twice.
        if (allSaleStatuses.contains(sums.status)) {
            totals.allTicketCount += sums.count;
            salesPart += sums.total;
            totals.allDiscount += sums.discount + sums.lineDiscount;
            // The line discounts are put back for the gross figure: a subtotal of 90 with 10 off
            // its lines counts as 100.
            grossPart += sums.subtotal + sums.lineDiscount;
            totals.allComboDiscount += sums.comboDiscount;
            totals.allVoidCount += sums.voidCount;
            totals.allVoidValue += sums.voidValue;
            totals.allSurcharge += sums.surcharge;
            totals.allGratuity += sums.gratuity;
        }
        if (open.contains(sums.status))
            totals.allUnpaidDue += sums.total - sums.paid;
        if (laterStatuses.contains(sums.status))
            totals.allPayLaterDue += sums.total - sums.paid;
        // A voided ticket adds to the ticket count and, through its void value, to gross sales,
        // but nothing to net sales.
        if (voidStatuses.contains(sums.status)) {
            totals.allTicketCount += sums.count;
            totals.allVoidCount += sums.voidCount;
            totals.allVoidValue += sums.voidValue;
        }
    }
    // Must follow the loop, as it needs the finished surcharge, gratuity and void sums. With 100
    // from the tickets, surcharge 5 and voids of 20, gross sales are 125.
    totals.allGrossSales =
        grossPart + totals.allSurcharge + totals.allGratuity + totals.allVoidValue;
    // The refunds are added, so they lower net sales when their amounts are negative: 500 and -30
    // give 470.
    totals.allNetSales = salesPart + totals.allRefunds;
}

void Report::addTerminalFigures(ReportTotals& totals, const DayRecords& day,
                                std::optional<qint64> terminalId)
{
    if (terminalId) {
        // The payments of the whole period are walked again for each terminal, as `day` is shared
        // and not divided by terminal.
        for (const PaymentSums& record : day.payments) {
            if (record.terminalId != *terminalId)
                continue;
            if (record.cashMovement) {
                totals.terminalCashIn += record.putIn;
                totals.terminalCashOut += record.takenOut;
                continue;
            }
            const double amount = record.amount;
            if (record.name == paymentNames::cash) {
                totals.terminalCash += amount;
                totals.terminalPayments += amount;
            } else if (record.name == paymentNames::card) {
                totals.terminalEftpos += amount;
                totals.terminalPayments += amount;
            } else if (record.name == refundName) {
                totals.terminalRefunds += amount;
                totals.terminalPayments -= amount;
            } else {
                addTo(totals.terminalOtherPayments, record.name, amount);
                totals.terminalPayments += amount;
            }
            if (record.refund)
                totals.terminalRefunds += amount;
        }
    }

    const QStringList open = openStatuses();
    for (const TicketSums& sums : day.tickets) {
        if (terminalId && sums.terminalId != *terminalId)
            continue;
        if (terminalSaleStatuses.contains(sums.status)) {
            totals.terminalTicketCount += sums.count;
            totals.terminalSubtotal += sums.subtotal;
            totals.terminalSales += sums.total;
            totals.terminalGratuity += sums.gratuity;
            // Line discounts are left out here and included in `allDiscount`: 10 off the ticket
            // and 5 off its lines count as 10 here and as 15 there.
            totals.terminalDiscount += sums.discount;
            totals.terminalSurcharge += sums.surcharge;
            totals.terminalGuests += sums.guests;
            totals.terminalVoidCount += sums.voidCount;
            totals.terminalVoidValue += sums.voidValue;
        }
        if (open.contains(sums.status))
            totals.terminalUnpaidDue += sums.total - sums.paid;
        if (laterStatuses.contains(sums.status))
            totals.terminalPayLaterDue += sums.total - sums.paid;
        // Guests of a voided ticket come from `statedGuests`, whereas tickets with a sale status
        // use `guests`.
        if (voidStatuses.contains(sums.status)) {
            totals.terminalTicketCount += sums.count;
            totals.terminalGuests += sums.statedGuests;
            totals.terminalVoidCount += sums.voidCount;
            totals.terminalVoidValue += sums.voidValue;
        }
    }
    // The tickets are copied and not moved, because the next terminal reads the same `day`.
    for (const TicketsObject& ticket : day.voided) {
        if (!terminalId || ticket.terminalId == *terminalId)
            totals.terminalVoidTickets.push_back(ticket);
    }
}

} // namespace vanu
