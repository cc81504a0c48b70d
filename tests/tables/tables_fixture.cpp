#include "tables_fixture.h"

namespace vanu::test {

TicketsObject TablesFixture::stored(const QString& ticketId)
{
    return db().tickets().getTicketById(ticketId).value();
}

void TablesFixture::order(const Sale& sale)
{
    std::vector<OrderModel> lines;
    for (const auto& [productId, count] : sale.items) {
        const ProductObject product = db().box<ProductObject>().get(productId).value();
        lines.push_back({.count = count, .tempRate = product.salePrice, .menu = product});
    }
    const qint64 made = Clock::nowMs() - sale.age.count();
    db().tickets().addTicket({.ticketId = sale.ticketId,
                              .tableId = sale.tableId,
                              .guest = sale.guests,
                              .userId = sandbox::cafe::accountId,
                              .terminalId = sandbox::cafe::frontCounterId,
                              .ticketType = sale.type,
                              .ticketStatus = ticketStatuses::unpaid,
                              .subtotal = subtotalOf(lines),
                              .createBy = sandbox::cafe::cashierId,
                              .isSync = 1,
                              .shortId = "#" + sale.ticketId,
                              .createAt = made,
                              .payAt = made,
                              .updateAt = made});
    db().lines().createOrders(lines, {.ticketId = sale.ticketId});
}

void TablesFixture::pay(const QString& ticketId)
{
    const TicketsObject ticket = stored(ticketId);
    const double total = db().tickets().ticketPrice(ticket);
    db().payments().updateTicketPayment({.ticketId = ticketId,
                                         .ticketStatus = ticketStatuses::paid,
                                         .subtotal = ticket.subtotal,
                                         .paid = total,
                                         .adjustments = adjustmentsOf(ticket),
                                         .amount = total,
                                         .name = paymentNames::cash});
}

} // namespace vanu::test
