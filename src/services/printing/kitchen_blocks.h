// The blocks above and below the lines, which the three kitchen layouts share.
#pragma once

#include "model/printer_object.h"
#include "protocol/escpos/generator.h"
#include "services/printing/prepared_ticket.h"

namespace vanu {

/// A block prints nothing when the printer's switches hide it or the ticket has nothing for it.
class KitchenBlocks {
public:
    static constexpr escpos::Size tall{.height = 2, .width = 1};

    struct CustomerLook {
        bool withAddress = true;
        /// Bold and centred throughout.
        bool prominent = true;
    };

    /// In twelfths of the paper.
    struct PriceColumns {
        int label;
        int amount;
    };

    KitchenBlocks(escpos::Generator& printout, const PrinterObject& printer,
                  const PreparedTicket& order)
        : m_printout(printout), m_printer(printer), m_order(order), m_ticket(order.ticket)
    {}

    /// Logo and header.
    void head() const;
    void pager() const;
    /// Ends with a rule.
    void shortId() const;
    void reprintBanner() const;
    /// The table and its guests for a dine-in ticket, else `otherType`.
    void orderType(const QString& diningPrefix, const QString& otherType) const;
    void departmentLine(const QString& text) const;
    void paymentStatus() const;
    /// How an online order is paid and when it is wanted.
    void onlineOrder() const;
    /// The same in brief, for slips.
    void onlineSummary() const;
    void readyTime() const;
    void priceTag() const;
    void customer(CustomerLook look) const;
    /// Invoice, date, staff and notes. Ends with a rule.
    void particulars() const;
    /// Starts with a rule.
    void itemCount(escpos::Size size) const;
    void prices(PriceColumns columns) const;
    /// From the rule above the footer to the cut.
    void foot(std::optional<int> logoHeight = {}) const;

private:
    [[nodiscard]] escpos::Style department() const;
    void priceRow(const QString& label, double amount, PriceColumns columns) const;

    escpos::Generator& m_printout;
    const PrinterObject& m_printer;
    const PreparedTicket& m_order;
    const TicketsObject& m_ticket;
};

} // namespace vanu
