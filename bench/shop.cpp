#include "shop.h"

#include "model/order_object.h"
#include "model/payment_record_object.h"
#include "till.h"

namespace vanu::bench {
namespace {

/// Repeats the one stored sale over the menu, the tables and the nine days that a terminal keeps.
void multiplySale(DatabaseController& db, int tickets)
{
    constexpr Milliseconds period = std::chrono::days(9);
    const std::vector<ProductObject> products = db.box<ProductObject>().all();
    TicketsObject ticket = db.box<TicketsObject>().all().at(0);
    std::vector<OrderObject> lines = db.box<OrderObject>().all();
    PaymentRecordObject payment = db.box<PaymentRecordObject>().all().at(0);
    std::size_t linesMade = 0;
    for (int number = 1; number < tickets; ++number) {
        const qint64 time = Clock::nowMs() - period.count() * (tickets - number) / tickets;
        const QString key = QString::number(ticket.terminalId) + QString::number(time);
        ticket.id = payment.id = 0;
        payment.ticketId = payment.recordId = ticket.ticketId = key;
        payment.date = ticket.payAt = ticket.createAt = ticket.updateAt = time;
        ticket.transId = key;
        ticket.tableId = 1 + number % 9;
        db.box<TicketsObject>().put(ticket);
        db.box<PaymentRecordObject>().put(payment);
        for (OrderObject& line : lines) {
            line.id = 0;
            line.batch = line.ticketId = key;
            line.transId = line.orderId = key + QString::number(++linesMade);
            line.productId = products[linesMade % products.size()].id;
            line.updateAt = time;
            db.box<OrderObject>().put(line);
        }
    }
}

} // namespace

Shop::Shop(const QString& folder, ShopSize size)
    : m_folder(folder), m_practice({.directory = folder, .products = size.products})
{
    // So that each tap of a product adds a line, and a table opens without a question.
    backOffice().setPreference("MERGE_ORDER", false);
    backOffice().setPreference("DISABLE_TABLE_COVER", true);

    Till till(folder);
    till.startOrder("Table 1", 5);
    till.screen.tap("$50");
    till.screen.tap("Close");
    till.catchUp();
    Till::db().transaction([&] { multiplySale(Till::db(), size.tickets); });

    for (int table = 1; table <= 4; ++table) {
        till.startOrder(QString("Table %1").arg(table), 5);
        till.screen.tap("Send");
        till.catchUp();
    }
}

} // namespace vanu::bench
