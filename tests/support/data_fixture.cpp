/*
 * Opens the stores and puts sales into them through the application's own data classes. cartLine
 * builds lines, sendTicket turns them into a stored ticket, and storedTicket reads it back.
 */
#include "support/data_fixture.h"

#include "data/edit_stamp.h"

namespace vanu::test {

DataFixture::DataFixture()
{
    db.initialiseDbs(folders);
}

OrderModel DataFixture::cartLine(const QString& productName, double unitPrice, double count)
{
    const Box<ProductObject> products = db.box<ProductObject>();
    // A product is written once per name. A later call with another price changes the line's
    // tempRate but not the stored product.
    if (!products.findBy(&ProductObject::name, productName)) {
        db.downSync().write(std::vector{ProductObject{.name = productName,
                                                      .salePrice = unitPrice,
                                                      .isDelete = 0,
                                                      .createdAt = Clock::now(),
                                                      .updatedAt = Clock::now()}});
    }
    return {.count = count,
            .tempRate = unitPrice,
            .menu = products.findBy(&ProductObject::name, productName).value()};
}

QString DataFixture::sendTicket(std::vector<OrderModel> lines, NewTicket draft)
{
    const Author author = Author::current();
    // Worked out before the lines are moved away.
    draft.subtotal = subtotalOf(lines);
    draft.orders = std::move(lines);
    if (draft.ticketType.isEmpty())
        draft.ticketType = draft.tableId ? orderTypes::dining : orderTypes::takeout;
    if (draft.terminalId == 0)
        draft.terminalId = author.terminalId;
    // The key is made from the terminal id, so the default for that must be filled in first.
    if (!draft.ticketId)
        draft.ticketId = newRecordKey(draft.terminalId);
    return finish(db.tickets().createTicket(std::move(draft))).value();
}

TicketsObject DataFixture::storedTicket(const QString& ticketId)
{
    return db.tickets().getTicketById(ticketId).value();
}

} // namespace vanu::test
