#include "services/shifts/report.h"

#include "data/database_controller.h"
#include "model/payment_record_object.h"
#include "model/ticket_status.h"

#include <algorithm>

namespace vanu {
namespace {

/// The name that moves money the other way in the terminal's own payment total.
constexpr char refundName[] = "REFUND";
constexpr char voucherSalePrefix[] = "VA";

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
double lineDiscount(const OrderObject& line)
{
    const double rate = line.rateOfDiscount;
    return rate > 0 ? rate * line.tempRate / 100 * line.productCount : 0;
}

double sumOfDues(const std::vector<TicketsObject>& tickets)
{
    double sum = 0;
    for (const TicketsObject& ticket : tickets)
        sum += ticketFigures::due(ticket);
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
    const TicketListAccess& lists = m_db.ticketLists();
    const auto terminalSet = [&](const QStringList& statuses) {
        return lists.filterTicketsByDate(period, statuses, terminalId);
    };
    const auto allSet = [&](const QStringList& statuses) {
        return lists.filterTicketsByDateAllTickets(period, statuses);
    };
    const auto terminalSales = terminalSet(terminalSaleStatuses);
    const auto allSales = allSet(allSaleStatuses);
    const auto terminalOpen = terminalSet(openStatuses());
    const auto allOpen = allSet(openStatuses());
    const auto allLater = allSet(laterStatuses);
    auto terminalVoided = terminalSet(voidStatuses);
    const auto allVoided = allSet(voidStatuses);
    const auto terminalLater = terminalSet(laterStatuses);

    ReportTotals totals;
    totals.drawerOpenings = m_db.payments().getDrawerRecord(period);
    totals.allTicketCount = static_cast<int>(allSales.size() + allVoided.size());
    totals.terminalTicketCount = static_cast<int>(terminalSales.size() + terminalVoided.size());

    const CashMovements movements = sumOfMovements(m_db.payments().withdrawCashRecord(period));
    totals.cashInTotal = movements.in;
    totals.cashOutTotal = movements.out;
    addPayments(totals, period, terminalId);

    for (const TicketsObject& ticket : terminalSales) {
        totals.terminalSubtotal += ticket.subtotal;
        totals.terminalSales += ticketFigures::total(ticket);
        totals.terminalGratuity += percentOf(ticket, ticket.gratuity);
        totals.terminalDiscount += percentOf(ticket, ticket.discount);
        totals.terminalSurcharge += percentOf(ticket, ticket.surcharge);
        totals.terminalGuests += ticket.guest.value_or(1);
        addVoidedLines(ticket, totals.terminalVoidCount, totals.terminalVoidValue);
    }

    double salesPart = 0;
    double grossPart = 0;
    for (const TicketsObject& ticket : allSales) {
        if (ticket.ticketStatus != ticketStatuses::voided)
            salesPart += ticketFigures::total(ticket);
        totals.allDiscount += percentOf(ticket, ticket.discount);
        grossPart += ticket.subtotal;
        for (const OrderObject& line : m_db.lines().getOrdersByTicketId(ticket.ticketId)) {
            if (line.voidItem == 1) {
                totals.allVoidCount += line.productCount;
                totals.allVoidValue += line.tempRate * line.productCount;
            }
            if (line.rateOfDiscount > 0) {
                const double discount = lineDiscount(line);
                totals.allDiscount += discount;
                grossPart += discount;
                if (line.comboBatchId)
                    totals.allComboDiscount += discount;
            }
        }
        totals.allSurcharge += percentOf(ticket, ticket.surcharge);
        totals.allGratuity += percentOf(ticket, ticket.gratuity);
    }

    totals.terminalUnpaidDue = sumOfDues(terminalOpen);
    totals.allUnpaidDue = sumOfDues(allOpen);
    totals.allPayLaterDue = sumOfDues(allLater);
    totals.terminalPayLaterDue = sumOfDues(terminalLater);

    for (const TicketsObject& ticket : terminalVoided) {
        totals.terminalGuests += ticket.guest.value_or(0);
        addVoidedLines(ticket, totals.terminalVoidCount, totals.terminalVoidValue);
    }
    for (const TicketsObject& ticket : allVoided)
        addVoidedLines(ticket, totals.allVoidCount, totals.allVoidValue);

    totals.allGrossSales =
        grossPart + totals.allSurcharge + totals.allGratuity + totals.allVoidValue;
    totals.allNetSales = salesPart + totals.allRefunds;
    totals.terminalVoidTickets = std::move(terminalVoided);
    return totals;
}

void Report::addPayments(ReportTotals& totals, const Period& period,
                         std::optional<qint64> terminalId) const
{
    for (const PaymentRecordObject& record : m_db.payments().filterPaymentsByDate(period)) {
        if (record.isCashMovement())
            continue;
        const double amount = record.amount;
        if (record.recordId.startsWith(voucherSalePrefix))
            totals.voucherSales += amount;
        if (record.refund == 1)
            ++totals.refundCount;

        if (terminalId && record.terminalId == *terminalId) {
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
}

void Report::addVoidedLines(const TicketsObject& ticket, double& count, double& value) const
{
    for (const OrderObject& line : m_db.lines().getOrdersByTicketId(ticket.ticketId)) {
        if (line.voidItem == 1) {
            count += line.productCount;
            value += line.tempRate * line.productCount;
        }
    }
}

} // namespace vanu
