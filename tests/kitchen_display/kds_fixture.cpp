/*
 * Puts tickets into the display's store, reads back which ones it holds as pending or completed,
 * and sends it key presses. Tickets go through the database and a reload, not through the screen,
 * so a test sees what the display makes of stored rows.
 */
#include "kds_fixture.h"

#include "data/database_controller.h"
#include "ui/navigator.h"

#include <QApplication>
#include <QTest>

namespace vanu::test {

void KdsFixture::arrive(const Ticket& ticket)
{
    std::vector<OrderModel> lines;
    for (const Line& line : ticket.lines) {
        // The product has to exist in the store: value() throws on an empty result, which ends the
        // test at the wrong id.
        const ProductObject product = db().box<ProductObject>().get(line.productId).value();
        lines.push_back({.count = line.count,
                         .voidItem = line.voidItem,
                         .kitchenNote = line.note,
                         .tempRate = product.salePrice,
                         .menu = product,
                         .size = line.size,
                         .modifiers = line.modifiers,
                         .comboId = line.comboId,
                         .comboBatch = line.comboBatch});
    }
    // The age is turned into a time of creation: a ticket aged 65min is stamped 3,900,000 ms
    // before the test clock's now. The update time stays at now.
    const qint64 made = Clock::nowMs() - ticket.age.count();
    db().tickets().addTicket({.ticketId = ticket.ticketId,
                              .tableId = ticket.tableId,
                              .guest = 2,
                              .userId = sandbox::cafe::accountId,
                              .terminalId = ticket.terminalId,
                              .customerId = ticket.customerId,
                              .ticketType = ticket.type,
                              .ticketStatus = ticket.status,
                              .subtotal = 10,
                              .createBy = sandbox::cafe::cashierId,
                              .isSync = 1,
                              .shortId = "#" + ticket.ticketId,
                              .createAt = made,
                              .payAt = made,
                              .updateAt = Clock::nowMs(),
                              .co_ref_note = ticket.note,
                              .kioskBufferTime = ticket.readyAt,
                              .pagerNo = ticket.pagerNo,
                              .writeKds = ticket.writeKds});
    // The lines are tied to the ticket by its id. The reload comes after both writes, so the
    // display meets the ticket together with its lines.
    db().lines().createOrders(lines, {.ticketId = ticket.ticketId});
    kds().loadData();
}

namespace {

QStringList idsOf(const std::vector<KdsTicket>& tickets)
{
    // The order of the list is kept, so that tests can check the sorting as well as the contents.
    QStringList ids;
    for (const KdsTicket& held : tickets)
        ids << held.ticketId();
    return ids;
}

} // namespace

QStringList KdsFixture::pendingIds()
{
    return idsOf(kds().pendingTickets());
}

QStringList KdsFixture::completedIds()
{
    return idsOf(kds().completedTickets());
}

void KdsFixture::press(Qt::Key key, bool keypad)
{
    // A key goes to the widget that has the focus, as a real one would, or to the page on top when
    // nothing has it. The keypad modifier is all that tells the two Enter or 5 keys apart.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : navigator().top();
    QTest::keyClick(target, key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
}

} // namespace vanu::test
