/*
 * Keeps the stored rows of ticket lines and their modifiers: it writes cart lines as rows, edits
 * them, and divides one line into several. Each row passes through one of the two put overloads,
 * which save it and relay it to the other terminals in one transaction. Single changes go through
 * edit, which reads the row, alters it and puts it; price and discount changes add repriced around
 * that. Cutting a line takes two steps, createNewOrderUpdate for what stays and cutOff for what
 * leaves, and callers wrap both in an outer transaction so that no units are lost or doubled
 * between them.
 */
#include "data/order_line_access.h"

#include "base/json.h"
#include "base/log.h"
#include "data/database_controller.h"
#include "data/edit_stamp.h"
#include "model/copy_rule.h"
#include "store/database.h"
#include "store/identity.h"

#include <algorithm>
#include <cmath>

namespace vanu {
namespace {

// A cart line without an id is looked up as "0". Where no row bears that id, edit throws and
// cutOff returns nothing.
QString idOf(const OrderModel& line)
{
    return line.id.value_or("0");
}

// Copies what the cart decides and leaves the order id, batch, print mark, void mark, paid count
// and refund count alone. That is why UpdateOrders can run it over a stored row, and why
// storeBatch needs its finish step to set such marks.
void fillFromCart(OrderObject& stored, const OrderModel& line, const LineOrigin& origin)
{
    stored.ticketId = origin.ticketId;
    stored.userId = origin.userId;
    stored.terminalId = origin.terminalId;
    stored.createBy = origin.createBy;
    stored.productId = line.menu.id;
    stored.tagId = line.tag ? std::optional(line.tag->id) : std::nullopt;
    stored.productCount = line.count;
    // A missing rate overwrites a stored one with 0 here, whereas orderUpdateDiscount keeps the
    // stored rate.
    stored.rateOfDiscount = line.rateOfDiscount.value_or(0);
    // The back office tells by it which promotion gave the rate.
    stored.promoId = line.promoId;
    stored.tempRate = line.tempRate;
    stored.voidReason = line.voidReason.value_or(QString());
    stored.kitchenNote = line.kitchenNote;
    stored.notePrice = line.notePrice;
    stored.sizeId = line.sizeId;
    stored.size = line.size;
    stored.comboId = line.comboId;
    stored.comboBatchId = line.comboBatch;
    // A rewritten line counts as not completed again, even if it had been completed before.
    stored.marked_as_complete_by_kds = false;
    stored.trainingMode = UiUtil::trainingMode();
}

OrderModifierObject newModifier(const QString& id, const ModifierModel& modifier,
                                const OrderObject& line)
{
    return {.ordermodifierId = id,
            .orderId = line.orderId,
            .productId = line.productId,
            .modifierId = modifier.id,
            .modifierCount = modifier.quantity,
            .userId = Author::current().userId,
            .price = modifier.price,
            .modifier = modifier.name,
            .trainingMode = line.trainingMode,
            .createAt = Clock::nowMs(),
            .sharesTakenOff = takeOffs::none};
}

// The part gets a key of its own but keeps the batch and the print mark, so units that were
// already printed are not printed again unless finish clears the mark. Paid and refunded counts
// are not copied.
OrderObject partOf(const OrderObject& source, double quantity)
{
    return {.orderId = newRecordKey(source.terminalId),
            .ticketId = source.ticketId,
            .userId = source.userId,
            .productId = source.productId,
            .productCount = quantity,
            .terminalId = source.terminalId,
            .rateOfDiscount = source.rateOfDiscount,
            .tempRate = source.tempRate,
            .voidItem = source.voidItem,
            .voidReason = source.voidReason,
            .notePrice = source.notePrice,
            .createBy = source.createBy,
            .kotPrint = source.kotPrint,
            .sizeId = source.sizeId,
            .size = source.size,
            .batch = source.batch,
            .kitchenNote = source.kitchenNote,
            .tagId = source.tagId,
            .marked_as_complete_by_kds = false,
            .trainingMode = UiUtil::trainingMode(),
            .unitsTakenOff = takeOffs::none};
}

/// Takes a share off the modifier, by quantity where that divides evenly and else by price.
ModifierModel takeShare(OrderModifierObject& modifier, double share)
{
    // The share taken and the share left add up to the old value. With a share of 0.5, a modifier
    // of 4 at 1.00 gives 2 and keeps 2, both at 1.00. One of 3 at 1.00 would give 1.5, so both
    // sides keep the quantity 3 and the price becomes 0.50 on each.
    ModifierModel taken{.id = modifier.modifierId,
                        .quantity = modifier.modifierCount,
                        .name = modifier.modifier,
                        .price = modifier.price};
    const double quantity = modifier.modifierCount * share;
    // The tolerance absorbs floating-point error: a share such as one third, times 3, need not
    // come out as exactly 1.
    if (std::abs(quantity - std::round(quantity)) < 1e-9) {
        taken.quantity = qRound(quantity);
        modifier.modifierCount -= taken.quantity;
    } else {
        taken.price = modifier.price * share;
        modifier.price -= taken.price;
    }
    return taken;
}

} // namespace

std::vector<OrderObject> OrderLineAccess::getOrdersByTicketId(const QString& ticketId) const
{
    return m_db.box<OrderObject>().query().equal(&OrderObject::ticketId, ticketId).find();
}

std::optional<OrderObject> OrderLineAccess::getOrderByIdOrder(const QString& orderId) const
{
    return m_db.box<OrderObject>().findBy(&OrderObject::orderId, orderId);
}

std::optional<OrderModel> OrderLineAccess::getOrderById(const QString& orderId) const
{
    const std::optional<OrderObject> stored = getOrderByIdOrder(orderId);
    return stored ? std::optional(m_db.cartLines().fromStored(*stored)) : std::nullopt;
}

std::vector<OrderModifierObject> OrderLineAccess::getModifiersOf(const QString& orderId) const
{
    return m_db.box<OrderModifierObject>()
        .query()
        .equal(&OrderModifierObject::orderId, orderId)
        .find();
}

std::optional<OrderModifierObject>
OrderLineAccess::orderModifierid(const QString& ordermodifierId) const
{
    return m_db.box<OrderModifierObject>().findBy(&OrderModifierObject::ordermodifierId,
                                                  ordermodifierId);
}

void OrderLineAccess::createOrders(const std::vector<OrderModel>& orders, const LineOrigin& origin)
{
    storeBatch(orders, origin, [](OrderObject&) {});
}

// Unlike edit, this stores a line whose id is unknown as a new row under that id. A line without
// any id makes value() throw.
void OrderLineAccess::UpdateOrders(const std::vector<OrderModel>& orders, const LineOrigin& origin)
{
    m_db.transaction([&] {
        for (const OrderModel& line : orders) {
            const QString& orderId = line.id.value();
            OrderObject stored = getOrderByIdOrder(orderId).value_or(
                OrderObject{.orderId = orderId, .unitsTakenOff = takeOffs::none});
            // The row is changed in place, so noteCountChange needs this copy to compare the old
            // count with the new.
            const OrderObject before = stored;
            fillFromCart(stored, line, origin);
            copyRule::noteCountChange(before, stored, Clock::nowMs());
            stored.batch = line.batch;
            put(stored);
        }
    });
}

void OrderLineAccess::insertData(OrderModifierObject modifier)
{
    // Row id 0 makes the box insert, so a modifier copied from a stored one cannot overwrite that
    // row.
    modifier.id = 0;
    put(modifier);
}

void OrderLineAccess::changeOrder(const QString& orderId, const QString& ticketId)
{
    edit(orderId, [&](OrderObject& line) { copyRule::noteMove(line, ticketId, Clock::nowMs()); });
}

std::optional<QString> OrderLineAccess::ticketLeftBy(const QString& ticketId) const
{
    // A merge keeps the ticket made first, while a split, here or on another till, makes a new
    // one: a ticket split from this one here, one made after it, or one not yet here, is no
    // ticket that it was merged into. Only a split made here says so whatever the clocks did,
    // until a merge or another's move brings it more of this one's lines.
    const std::optional<TicketsObject> merged = m_db.tickets().getTicketById(ticketId);
    // Equal creation times pass. When the ticket itself is not stored there is no time to compare,
    // and only splitFrom can rule out a target that is here.
    const auto mayBeTarget = [&](const QString& id) {
        const std::optional<TicketsObject> into = m_db.tickets().getTicketById(id);
        return into && into->splitFrom != ticketId
               && (!merged || into->createAt <= merged->createAt);
    };
    for (const OrderObject& moved :
         m_db.box<OrderObject>().query().equal(&OrderObject::leftTicketId, ticketId).find()) {
        if (mayBeTarget(moved.ticketId))
            return moved.ticketId;
    }
    // Its lines have all moved on again, as a second merge takes them: where they went first.
    if (merged && merged->linesWentTo && mayBeTarget(*merged->linesWentTo))
        return merged->linesWentTo;
    return std::nullopt;
}

// Lines voided for another reason stay void. receiveRecordsOf calls this once the payment records
// show that the order is no longer withdrawn.
void OrderLineAccess::undoWithdrawal(const QString& ticketId)
{
    for (const OrderObject& line : getOrdersByTicketId(ticketId)) {
        if (line.voidItem != 0 && line.voidReason == kioskNotTakenReason) {
            edit(line.orderId, [](OrderObject& withdrawn) {
                withdrawn.voidItem = 0;
                withdrawn.voidReason.reset();
            });
        }
    }
}

void OrderLineAccess::changePrice(const QString& orderId, double tempRate)
{
    repriced(orderId, [&](OrderObject& line) { line.tempRate = tempRate; });
}

void OrderLineAccess::discountOrder(const QString& orderId, double rateOfDiscount)
{
    repriced(orderId, [&](OrderObject& line) { line.rateOfDiscount = rateOfDiscount; });
}

void OrderLineAccess::orderUpdateDiscount(const OrderModel& line)
{
    repriced(idOf(line), [&](OrderObject& stored) {
        stored.rateOfDiscount = line.rateOfDiscount.value_or(stored.rateOfDiscount);
    });
}

// The way for changes of unit price or discount alone. The copy taken before the change lets
// notePriceChange see what differs, so a new setter of either value belongs here and not directly
// on edit.
void OrderLineAccess::repriced(const QString& orderId, const Change& change)
{
    edit(orderId, [&](OrderObject& line) {
        const OrderObject before = line;
        change(line);
        copyRule::notePriceChange(before, line, Clock::nowMs());
    });
}

void OrderLineAccess::setOrderPrinted(const std::vector<OrderModel>& lines)
{
    m_db.transaction([&] {
        // A line that is no longer stored makes edit throw, which ends the whole batch.
        for (const OrderModel& line : lines) {
            edit(idOf(line), [&](OrderObject& stored) {
                // A void made while the line was at the printer has yet to reach the kitchen.
                if (stored.voidItem == line.voidItem)
                    stored.kotPrint = 1;
            });
        }
    });
}

void OrderLineAccess::updateOrderModifier(const QString& ordermodifierId, double price)
{
    std::optional<OrderModifierObject> modifier = orderModifierid(ordermodifierId);
    if (!modifier)
        throw Error("No stored order modifier has the id " + ordermodifierId);
    // splitLine lowers modifier prices through here too, so the drop is noted against the old
    // price as a share taken off.
    const OrderModifierObject before = *modifier;
    modifier->price = price;
    copyRule::noteShareTakenOff(before, *modifier, utils::getCurrentTerminal(), Clock::nowMs());
    put(*modifier);
}

void OrderLineAccess::updateToSplit(const LineSelection& paidUnits)
{
    m_db.transaction([&] {
        for (const LineUnits& paid : paidUnits) {
            // Part of a unit counts as a whole paid one: with 1 paid before and 1.5 paid now, the
            // count becomes 1 + 2 = 3. The sum starts from the cart line's paidCount, not the
            // stored one, so the selection must carry the count from before this payment.
            const int units = static_cast<int>(std::ceil(paid.units));
            qCDebug(logStore) << "Paid Count value" << units;
            edit(idOf(paid.line),
                 [&](OrderObject& line) { line.paidcount = paid.line.paidCount + units; });
        }
    });
}

void OrderLineAccess::setOrderRefund(const QString& orderId, double quantity)
{
    setOrderRefundCount(orderId, static_cast<int>(quantity));
}

void OrderLineAccess::setOrderRefundCount(const QString& orderId, int units)
{
    // The count replaces the earlier one. A caller that refunds in steps has to add the earlier
    // count itself, as markRefundedLines does for selected units.
    edit(orderId, [&](OrderObject& line) { line.refund = units; });
}

void OrderLineAccess::voidOrder(const QString& orderId, const QString& voidReason)
{
    edit(orderId, [&](OrderObject& line) {
        line.voidItem = 1;
        line.voidReason = voidReason;
        line.kotPrint = 0;
    });
}

void OrderLineAccess::voidUnits(const QString& orderId, double units, const QString& voidReason)
{
    // The row is loaded before the units are checked, so an unknown id throws even when there is
    // nothing to void.
    OrderModel line = m_db.cartLines().fromStored(require(orderId));
    if (units <= 0)
        return;
    if (units >= line.count || line.isInCombo())
        return voidOrder(orderId, voidReason);
    line.voidReason = voidReason;
    m_db.transaction([&] {
        // The cart copy keeps the old count through both steps, because cutOff divides by it.
        // Voiding 2 of 5 leaves 3 on the line, and the void part takes 2/5 of the modifiers.
        createNewOrderUpdate(line, line.count - units);
        createNewVoidOrder(line, units);
    });
}

bool OrderLineAccess::splitLine(const QString& orderId, int parts)
{
    const OrderObject stored = require(orderId);
    // Fewer than one part would divide by zero or ask for a negative number of copies. One part
    // passes: it makes no copies, but the line still gets the split note.
    if (parts < 1 || stored.paidcount > 0)
        return false;
    OrderModel part = m_db.cartLines().fromStored(stored);
    // Everything charged is divided, so the parts together cost what the line did. Six units with
    // a note price of 3.00, split in three, become lines of 2 units with 1.00 each.
    part.count /= parts;
    if (part.notePrice)
        *part.notePrice /= parts;
    part.kitchenNote = part.kitchenNote.value_or(QString()) + "/-Splitted";
    const LineOrigin origin{.ticketId = stored.ticketId,
                            .createBy = utils::getCurrentStaff(),
                            .terminalId = utils::getCurrentTerminal(),
                            .userId = UiUtil::getUser()};
    m_db.transaction([&] {
        // This comes before storeBatch so that the copies carry the lowered prices. The stored
        // modifiers are written here as well, since UpdateOrders does not touch modifiers.
        for (ModifierModel& modifier : part.modifiers) {
            modifier.price /= parts;
            updateOrderModifier(*modifier.ordermodifierId, modifier.price);
        }
        // The stored line stays as one of the parts, so one copy fewer is made. The copies take
        // its print and void marks, as new rows would otherwise start without them and the kitchen
        // would get the same food again.
        storeBatch(std::vector(parts - 1, part), origin, [&](OrderObject& copy) {
            copy.kotPrint = stored.kotPrint;
            copy.voidItem = stored.voidItem;
        });
        // The smaller quantity is first noted as units taken off. UpdateOrders then finds the
        // count already lowered and writes the rest, such as the kitchen note and the divided note
        // price.
        createNewOrderUpdate(part, part.count);
        UpdateOrders({part}, origin);
    });
    return true;
}

void OrderLineAccess::createNewOrderUpdate(const OrderModel& line, double quantity)
{
    edit(idOf(line), [&](OrderObject& stored) {
        copyRule::noteUnitsTakenOff(stored, quantity, utils::getCurrentTerminal(), Clock::nowMs());
    });
}

std::optional<OrderModel> OrderLineAccess::createNewOrder(const OrderModel& line, double quantity)
{
    qCDebug(logStore) << "Order update new order relay to slaves";
    return cutOff(line, quantity, [](OrderObject&) {});
}

std::optional<OrderModel> OrderLineAccess::createNewVoidOrder(const OrderModel& line,
                                                              double quantity)
{
    // Runs after partOf has copied the source, so it overrides that copy. The print mark has to be
    // cleared here because the source may already be printed. Without a reason on the cart line,
    // the part keeps the source's.
    return cutOff(line, quantity, [&](OrderObject& part) {
        part.voidItem = 1;
        part.kotPrint = 0;
        if (line.voidReason)
            part.voidReason = line.voidReason;
        part.kitchenNote = line.kitchenNote.value_or(QString());
        // The units that stay are still made to the note, so they still pay for it.
        part.notePrice = 0;
        part.rateOfDiscount = line.rateOfDiscount.value_or(0);
        part.tagId.reset();
        part.marked_as_complete_by_kds.reset();
    });
}

OrderObject OrderLineAccess::require(const QString& orderId) const
{
    std::optional<OrderObject> line = getOrderByIdOrder(orderId);
    if (!line)
        throw Error("No stored order line has the id " + orderId);
    return *std::move(line);
}

// The row is read afresh for each change, so successive edits build on each other. The transaction
// in put covers only the write and the relay; several edits that belong together need one around
// them.
void OrderLineAccess::edit(const QString& orderId, const Change& change)
{
    OrderObject line = require(orderId);
    change(line);
    put(line);
}

void OrderLineAccess::put(OrderObject& line)
{
    // Remembered before stampEdit replaces it. If the row was stamped 1000 and the clock now gives
    // 900, the new stamp becomes 1001.
    const qint64 known = line.updateAt;
    copyRule::keepReturnsWithinCount(line);
    stampEdit(line);
    // An edit follows the copy that it changes, whatever the clocks say: a peer's copy from a
    // clock ahead, or one of this terminal's from before its clock was set back, is older.
    line.updateAt = std::max(line.updateAt, known + 1);
    m_db.transaction([&] {
        m_db.box<OrderObject>().put(line);
        m_db.relay().relayOrderToOtherPos(line.orderId);
    });
}

void OrderLineAccess::put(OrderModifierObject& modifier)
{
    modifier.isSync = 0;
    m_db.transaction([&] {
        m_db.box<OrderModifierObject>().put(modifier);
        m_db.relay().relayOrderModifiersToOtherPos(modifier.ordermodifierId);
    });
}

void OrderLineAccess::storeBatch(const std::vector<OrderModel>& orders, const LineOrigin& origin,
                                 const Change& finish)
{
    // One value for the whole call, so the lines stored together share a batch.
    const QString microseconds = QString::number(Clock::uniqueMs() * 1000);
    // Lines and modifiers draw from one counter, which keeps their ids distinct within the call: a
    // line with two modifiers takes 0, 1 and 2 after the key, and the next line takes 3.
    auto nextId = [key = newRecordKey(origin.terminalId), index = 0]() mutable {
        return key + QString::number(index++);
    };
    m_db.transaction([&] {
        for (const OrderModel& line : orders) {
            OrderObject stored{
                .orderId = nextId(), .batch = microseconds, .unitsTakenOff = takeOffs::none};
            fillFromCart(stored, line, origin);
            // Runs after the cart values are filled in, so it can override them, and before put,
            // so the row is saved and relayed once with its final marks.
            finish(stored);
            put(stored);
            for (const ModifierModel& modifier : line.modifiers)
                insertData(newModifier(nextId(), modifier, stored));
        }
    });
}

std::optional<OrderModel> OrderLineAccess::cutOff(const OrderModel& line, double quantity,
                                                  const Change& finish)
{
    std::optional<OrderObject> source = getOrderByIdOrder(idOf(line));
    if (!source)
        return std::nullopt;
    OrderObject part = partOf(*source, quantity);
    finish(part);
    m_db.transaction([&] {
        put(part);
        // The share is measured against the count before the cut. Passing a line whose count was
        // already lowered would move too much: 1 of 4 is 0.25, but 1 of the remaining 3 is a
        // third.
        shareModifiers(*source, part, quantity / line.count);
        // The part took over the whole note price, so the source must drop it or it would be
        // charged twice. A void part has set its own to 0 and leaves the source as it is. The put
        // writes the row as read at the top, so an edit of the source in between would be lost.
        if (part.notePrice.value_or(0) != 0) {
            source->notePrice = 0;
            put(*source);
        }
    });
    return m_db.cartLines().fromStored(part);
}

void OrderLineAccess::shareModifiers(const OrderObject& source, const OrderObject& part,
                                     double share)
{
    for (int index = 0; OrderModifierObject & modifier : getModifiersOf(source.orderId)) {
        // Must be copied before takeShare, which lowers the modifier in place; noteShareTakenOff
        // compares the two.
        const OrderModifierObject before = modifier;
        OrderModifierObject copy =
            newModifier(part.orderId + QString::number(index++), takeShare(modifier, share), part);
        copyRule::noteShareTakenOff(before, modifier, utils::getCurrentTerminal(), Clock::nowMs());
        put(modifier);
        // newModifier enters the current user, but a modifier that is merely divided stays with
        // the user of the line it came from.
        copy.userId = source.userId;
        insertData(copy);
    }
}

} // namespace vanu
