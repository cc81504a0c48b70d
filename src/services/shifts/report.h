// The figures of a period, from the local store: sales, dues, voids, payments by type, refunds,
// voucher sales, cash in and out and drawer openings, for one terminal and for all of them.
#pragma once

#include "data/payment_access.h"
#include "data/ticket_list_access.h"
#include "model/drawer_object.h"
#include "model/payment_record_object.h"
#include "model/period.h"
#include "model/tickets_object.h"

#include <QHash>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace vanu {

class DatabaseController;

/// Payment-type name to amount, in the order each name was first met.
using PaymentsByType = std::vector<std::pair<QString, double>>;

/// Nothing is rounded; whoever shows a figure rounds it. "terminal" figures are the named
/// terminal's, "all" figures every terminal's whose records are in the store.
struct ReportTotals {
    double terminalSales = 0;
    double allGrossSales = 0;
    double terminalSubtotal = 0;
    double allComboDiscount = 0;
    double allPayLaterDue = 0;
    double allUnpaidDue = 0;
    double allNetSales = 0;
    double terminalGratuity = 0;
    double allGratuity = 0;
    double terminalDiscount = 0;
    double allDiscount = 0;
    double terminalSurcharge = 0;
    double allSurcharge = 0;
    int allTicketCount = 0;
    double terminalUnpaidDue = 0;
    double terminalPayLaterDue = 0;
    double terminalCash = 0;
    double allCash = 0;
    double terminalEftpos = 0;
    double allEftpos = 0;
    double allEftposCashOut = 0;
    double terminalVoidValue = 0;
    double allVoidValue = 0;
    double terminalVoidCount = 0;
    double allVoidCount = 0;
    double terminalRefunds = 0;
    double terminalPayments = 0;
    double allPayments = 0;
    double allRefunds = 0;
    double terminalGuests = 0;
    std::vector<TicketsObject> terminalVoidTickets;
    PaymentsByType terminalOtherPayments;
    PaymentsByType allOtherPayments;
    std::vector<DrawerObject> drawerOpenings;
    int terminalTicketCount = 0;
    double cashInTotal = 0;
    double cashOutTotal = 0;
    double terminalCashIn = 0;
    double terminalCashOut = 0;
    double voucherSales = 0;
    /// Records with `refund` 1, of every terminal.
    int refundCount = 0;
};

struct CashMovements {
    double in = 0;
    /// A magnitude.
    double out = 0;
};

/// Negative amounts, minus zero included, are cash taken out.
[[nodiscard]] CashMovements sumOfMovements(const std::vector<PaymentRecordObject>& records);

namespace ticketFigures {
/// Subtotal with its surcharge and gratuity, less its discount.
[[nodiscard]] double total(const TicketsObject& ticket);
[[nodiscard]] double due(const TicketsObject& ticket);
} // namespace ticketFigures

/// Reads only. A store failure throws StoreError and gives no figures at all.
class Report {
public:
    explicit Report(DatabaseController& db) : m_db(db) {}

    /// Without a terminal, the terminal's ticket figures cover every terminal and no payment
    /// counts as the terminal's.
    [[nodiscard]] ReportTotals getRecords(const Period& period,
                                          std::optional<qint64> terminalId) const;
    /// The figures for each of those terminals, as `getRecords` gives them, from one reading of
    /// the period's tickets, lines and records.
    [[nodiscard]] std::vector<ReportTotals>
    getRecordsOf(const Period& period, const std::vector<std::optional<qint64>>& terminalIds) const;

private:
    /// What the period's figures are made of, read once: the tickets and their lines as sums.
    struct DayRecords {
        std::vector<TicketSums> tickets;
        std::vector<TicketsObject> voided;
        std::vector<PaymentSums> payments;
        std::vector<DrawerObject> drawerOpenings;
    };

    [[nodiscard]] DayRecords read(const Period& period) const;
    static void addAllFigures(ReportTotals& totals, const DayRecords& day);
    static void addTerminalFigures(ReportTotals& totals, const DayRecords& day,
                                   std::optional<qint64> terminalId);

    DatabaseController& m_db;
};

} // namespace vanu
