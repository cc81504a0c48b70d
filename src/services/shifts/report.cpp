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

const QStringList terminalSaleStatuses{ticketStatuses::unpaid, ticketStatuses::paid,
                                       ticketStatuses::later, ticketStatuses::hold};
const QStringList allSaleStatuses{ticketStatuses::unpaid, ticketStatuses::paid,
                                  ticketStatuses::later, ticketStatuses::refund,
                                  ticketStatuses::hold};
const QStringList laterStatuses{ticketStatuses::later};
const QStringList voidStatuses{ticketStatuses::voided};

void addTo(PaymentsByType& payments, const QString& name, double amount)
{
    const auto found = std::ranges::find(payments, name, &PaymentsByType::value_type::first);
    if (found == payments.end())
        payments.emplace_back(name, amount);
    else
        found->second += amount;
}

double percentOf(const TicketsObject& ticket, double percent)
{
    return percent * ticket.subtotal / 100;
}

// The figures read the stored lines alone: a report of a busy day would otherwise look up the
// product, price tag and modifiers of every line.
double lineDiscount(const LineFigures& line)
{
    const double rate = line.rateOfDiscount;
    return rate > 0 ? rate * line.tempRate / 100 * line.productCount : 0;
}

/// Every status that some figure reads.
const QStringList reportedStatuses{ticketStatuses::unpaid, ticketStatuses::paid,
                                   ticketStatuses::later,  ticketStatuses::refund,
                                   ticketStatuses::hold,   ticketStatuses::voided};

bool isIn(const QStringList& statuses, const std::optional<QString>& status)
{
    return status && statuses.contains(*status);
}

double sumOfDues(const std::vector<const TicketsObject*>& tickets)
{
    double sum = 0;
    for (const TicketsObject* ticket : tickets)
        sum += ticketFigures::due(*ticket);
    return sum;
}

} // namespace

CashMovements sumOfMovements(const std::vector<PaymentRecordObject>& records)
{
    CashMovements sum;
    for (const PaymentRecordObject& record : records) {
        if (std::signbit(record.amount))
            sum.out += -record.amount;
        else
            sum.in += record.amount;
    }
    return sum;
}

namespace ticketFigures {

double total(const TicketsObject& ticket)
{
    return ticket.subtotal
           + ticket.subtotal * (ticket.surcharge + ticket.gratuity - ticket.discount) / 100;
}

double due(const TicketsObject& ticket)
{
    return total(ticket) - ticket.paid;
}

} // namespace ticketFigures

ReportTotals Report::getRecords(const Period& period, std::optional<qint64> terminalId) const
{
    return std::move(getRecordsOf(period, {terminalId}).front());
}

std::vector<ReportTotals>
Report::getRecordsOf(const Period& period,
                     const std::vector<std::optional<qint64>>& terminalIds) const
{
    const DayRecords day = read(period);

    // The same sets, in the same order, as a query for each would give, so that every sum adds
    // up in the same order and comes to the same figure.
    const QStringList open = openStatuses();
    const auto sortInto = [&](TicketSets& sets, const TicketsObject& ticket,
                              const QStringList& saleStatuses) {
        if (isIn(saleStatuses, ticket.ticketStatus))
            sets.sales.push_back(&ticket);
        if (isIn(open, ticket.ticketStatus))
            sets.open.push_back(&ticket);
        if (isIn(laterStatuses, ticket.ticketStatus))
            sets.later.push_back(&ticket);
        if (isIn(voidStatuses, ticket.ticketStatus))
            sets.voided.push_back(&ticket);
    };
    TicketSets all;
    std::vector<TicketSets> terminals(terminalIds.size());
    for (const TicketsObject& ticket : day.tickets) {
        sortInto(all, ticket, allSaleStatuses);
        for (std::size_t index = 0; index < terminalIds.size(); ++index) {
            if (!terminalIds[index] || ticket.terminalId == *terminalIds[index])
                sortInto(terminals[index], ticket, terminalSaleStatuses);
        }
    }

    ReportTotals common;
    common.drawerOpenings = day.drawerOpenings;
    const CashMovements movements = sumOfMovements(day.cashMovements);
    common.cashInTotal = movements.in;
    common.cashOutTotal = movements.out;
    addAllFigures(common, day, all);

    std::vector<ReportTotals> figures;
    figures.reserve(terminalIds.size());
    for (std::size_t index = 0; index < terminalIds.size(); ++index) {
        ReportTotals& totals = figures.emplace_back(common);
        addTerminalFigures(totals, day, terminals[index], terminalIds[index]);
    }
    return figures;
}

Report::DayRecords Report::read(const Period& period) const
{
    DayRecords day;
    day.tickets = m_db.ticketLists().filterTicketsByDateAllTickets(period, reportedStatuses);
    std::erase_if(day.tickets, isUnplacedKioskOrder);
    QStringList ticketIds;
    ticketIds.reserve(static_cast<qsizetype>(day.tickets.size()));
    for (const TicketsObject& ticket : day.tickets)
        ticketIds << ticket.ticketId;
    if (!ticketIds.isEmpty()) {
        for (LineFigures& line : m_db.lines().lineFiguresOf(ticketIds))
            day.lines[line.ticketId].push_back(std::move(line));
    }
    day.payments = m_db.payments().filterPaymentsByDate(period);
    // The cash movements are among the records, as `withdrawCashRecord` finds them.
    std::ranges::copy_if(day.payments, std::back_inserter(day.cashMovements),
                         &PaymentRecordObject::isCashMovement);
    day.drawerOpenings = m_db.payments().getDrawerRecord(period);
    return day;
}

const std::vector<LineFigures>& Report::DayRecords::linesOf(const TicketsObject& ticket) const
{
    static const std::vector<LineFigures> none;
    const auto found = lines.constFind(ticket.ticketId);
    return found == lines.cend() ? none : *found;
}

void Report::addAllFigures(ReportTotals& totals, const DayRecords& day, const TicketSets& all)
{
    totals.allTicketCount = static_cast<int>(all.sales.size() + all.voided.size());
    for (const PaymentRecordObject& record : day.payments) {
        if (record.isCashMovement())
            continue;
        const double amount = record.amount;
        if (record.recordId.startsWith(voucherSalePrefix))
            totals.voucherSales += amount;
        if (record.refund == 1)
            ++totals.refundCount;
        if (record.name == paymentNames::cash) {
            totals.allCash += amount;
        } else if (record.name == paymentNames::card) {
            totals.allEftpos += amount;
            totals.allEftposCashOut += record.cashOut.value_or(0);
        } else if (record.name == refundName) {
            totals.allRefunds += amount;
        } else {
            addTo(totals.allOtherPayments, record.name, amount);
        }
        totals.allPayments += amount;
        if (record.refund == 1)
            totals.allRefunds += amount;
    }

    double salesPart = 0;
    double grossPart = 0;
    for (const TicketsObject* ticket : all.sales) {
        if (ticket->ticketStatus != ticketStatuses::voided)
            salesPart += ticketFigures::total(*ticket);
        totals.allDiscount += percentOf(*ticket, ticket->discount);
        grossPart += ticket->subtotal;
        for (const LineFigures& line : day.linesOf(*ticket)) {
            if (line.voidItem == 1) {
                totals.allVoidCount += line.productCount;
                totals.allVoidValue += line.tempRate * line.productCount;
            }
            if (line.rateOfDiscount > 0) {
                const double discount = lineDiscount(line);
                totals.allDiscount += discount;
                grossPart += discount;
                if (line.inCombo)
                    totals.allComboDiscount += discount;
            }
        }
        totals.allSurcharge += percentOf(*ticket, ticket->surcharge);
        totals.allGratuity += percentOf(*ticket, ticket->gratuity);
    }

    totals.allUnpaidDue = sumOfDues(all.open);
    totals.allPayLaterDue = sumOfDues(all.later);
    for (const TicketsObject* ticket : all.voided)
        addVoidedLines(day.linesOf(*ticket), totals.allVoidCount, totals.allVoidValue);

    totals.allGrossSales =
        grossPart + totals.allSurcharge + totals.allGratuity + totals.allVoidValue;
    totals.allNetSales = salesPart + totals.allRefunds;
}

void Report::addTerminalFigures(ReportTotals& totals, const DayRecords& day,
                                const TicketSets& terminal, std::optional<qint64> terminalId)
{
    totals.terminalTicketCount = static_cast<int>(terminal.sales.size() + terminal.voided.size());
    if (terminalId) {
        for (const PaymentRecordObject& record : day.payments) {
            if (record.isCashMovement() || record.terminalId != *terminalId)
                continue;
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
            if (record.refund == 1)
                totals.terminalRefunds += amount;
        }
    }

    for (const TicketsObject* ticket : terminal.sales) {
        totals.terminalSubtotal += ticket->subtotal;
        totals.terminalSales += ticketFigures::total(*ticket);
        totals.terminalGratuity += percentOf(*ticket, ticket->gratuity);
        totals.terminalDiscount += percentOf(*ticket, ticket->discount);
        totals.terminalSurcharge += percentOf(*ticket, ticket->surcharge);
        totals.terminalGuests += ticket->guest.value_or(1);
        addVoidedLines(day.linesOf(*ticket), totals.terminalVoidCount, totals.terminalVoidValue);
    }

    totals.terminalUnpaidDue = sumOfDues(terminal.open);
    totals.terminalPayLaterDue = sumOfDues(terminal.later);

    totals.terminalVoidTickets.reserve(terminal.voided.size());
    for (const TicketsObject* ticket : terminal.voided) {
        totals.terminalGuests += ticket->guest.value_or(0);
        addVoidedLines(day.linesOf(*ticket), totals.terminalVoidCount, totals.terminalVoidValue);
        totals.terminalVoidTickets.push_back(*ticket);
    }
}

void Report::addVoidedLines(const std::vector<LineFigures>& lines, double& count, double& value)
{
    for (const LineFigures& line : lines) {
        if (line.voidItem == 1) {
            count += line.productCount;
            value += line.tempRate * line.productCount;
        }
    }
}

} // namespace vanu
