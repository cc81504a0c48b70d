/*
 * Holds two lists of lines, those stored on the ticket and those still to be sent, and works out
 * totals and selection across both. Edits touch the unsent list and end in finishEdit, which
 * numbers new lines and then signals. The sent list is replaced in switchTo, which reads it from
 * the database. A line gets its price in makeLine, and a new size or price tag can move it later.
 * Selection goes by line id, so it can outlast a reread of the ticket.
 */
#include "services/ordering/cart.h"

#include "base/money.h"
#include "data/database_controller.h"
#include "model/pricing.h"
#include "services/ordering/modifier_choice.h"
#include "services/ordering/ordering_prefs.h"
#include "services/promotions/promotion_matcher.h"
#include "store/identity.h"

#include <algorithm>

namespace vanu {
namespace {

// Gives a const pointer for a const list. The pointer goes stale once lines are added to or
// removed from that list.
template <typename Lines>
auto* lineIn(Lines& lines, const QString& lineId)
{
    const auto found = std::ranges::find(lines, lineId, &OrderModel::id);
    return found == lines.end() ? nullptr : &*found;
}

// Lines that carry anything of their own must not be folded into another by raising its count. As
// modifiers count too, a product that gets a preselected one starts a new line each time.
bool isPlain(const OrderModel& line)
{
    return line.modifiers.empty() && !line.kitchenNote && line.notePrice.value_or(0) == 0
           && line.rateOfDiscount.value_or(0) == 0 && !line.promoId && !line.customerPromoUsed
           && !line.isInCombo() && !line.menu.isWeighed();
}

bool canMerge(const OrderModel& a, const OrderModel& b)
{
    const auto tagOf = [](const OrderModel& line) { return line.tag ? line.tag->id : 0; };
    return a.menu.id == b.menu.id && a.sizeId == b.sizeId && tagOf(a) == tagOf(b)
           && toCents(a.tempRate) == toCents(b.tempRate) && isPlain(a) && isPlain(b);
}

void applySize(OrderModel& line, const SizesObject& size)
{
    line.sizeId = size.id;
    line.size = size.sizeName;
}

// A size with no amount of its own sells at the product's price: 0 on a product of 8.50 gives
// 8.50.
double priceIn(const SizesObject& size, const ProductObject& product)
{
    return size.sizeAmount > 0 ? size.sizeAmount : product.salePrice;
}

// An empty text is stored as no note, or isPlain would see one and the line could not merge.
void applyNote(OrderModel& line, const KitchenNote& note)
{
    line.kitchenNote = note.text.isEmpty() ? std::nullopt : std::optional(note.text);
    line.notePrice = note.price;
}

OrderHeader headerOf(const TicketsObject& ticket)
{
    return {.orderType = ticket.ticketType,
            .tableId = ticket.tableId == 0 ? std::nullopt : ticket.tableId,
            .guests = ticket.guest,
            .customerId = ticket.customerId == QString() ? std::nullopt : ticket.customerId,
            .note = ticket.co_ref_note.value_or("")};
}

} // namespace

bool isReward(const OrderModel& line)
{
    return line.customerPromoUsed && line.tempRate == 0;
}

Cart::Cart(DatabaseController& db, OrderHeader header, const std::optional<QString>& ticketId)
    : m_db(db), m_header(std::move(header)), m_prices(db, {})
{
    // The ticket comes first because its header may replace the given one, and the order type in
    // force decides the default price tag. The list made in the initialiser only fills the member
    // until then.
    switchTo(ticketId);
    m_prices = PriceList(db, PriceList::defaultTagId(m_header.orderType));
}

const OrderModel* Cart::unsentLine(const QString& lineId) const
{
    return lineIn(m_unsent, lineId);
}

const OrderModel* Cart::line(const QString& lineId) const
{
    const OrderModel* found = unsentLine(lineId);
    return found ? found : lineIn(m_sent, lineId);
}

bool Cart::isEmpty() const
{
    return m_unsent.empty() && !m_ticket;
}

double Cart::itemCount() const
{
    double items = 0;
    for (const auto* lines : {&m_sent, &m_unsent}) {
        for (const OrderModel& line : *lines) {
            if (!line.isVoid())
                items += line.menu.isWeighed() ? 1 : line.count;
        }
    }
    return items;
}

double Cart::subtotal() const
{
    return roundToCents(subtotalOf(m_sent) + subtotalOf(m_unsent));
}

double Cart::due() const
{
    if (!m_ticket)
        return subtotal();
    // The subtotal includes unsent lines, so they are owed before they are stored. A total of
    // 42.00 with 20.00 paid leaves 22.00.
    return roundToCents(ticketTotal(subtotal(), adjustmentsOf(*m_ticket)) - m_ticket->paid);
}

void Cart::reload()
{
    if (m_ticket)
        switchTo(QString(m_ticket->ticketId));
}

void Cart::switchTo(const std::optional<QString>& ticketId)
{
    m_ticket = ticketId ? m_db.tickets().getTicketById(*ticketId) : std::nullopt;
    m_sent = m_ticket ? m_db.tickets().getTicketLines(*ticketId) : std::vector<OrderModel>();
    if (m_ticket)
        m_header = headerOf(*m_ticket);

    // Must run after the new lines are in place. Dropping ids whose line is void or no longer
    // there is what lets chosenUnits use line() without a null check.
    const auto isGone = [this](const QString& lineId) {
        return !line(lineId) || line(lineId)->isVoid();
    };
    std::erase_if(m_chosenUnits, [&](const auto& chosen) { return isGone(chosen.first); });
    if (isGone(m_selectedId))
        m_selectedId.clear();
    emit changed();
    emit linesChanged();
}

void Cart::markSent(const QString& ticketId)
{
    // Cleared before the signals go out, or the lines just stored would show twice, as unsent and
    // as sent.
    m_unsent.clear();
    switchTo(ticketId);
}

void Cart::setHeader(OrderHeader header)
{
    const std::optional<qint64> oldDefault =
        PriceList(m_db, PriceList::defaultTagId(m_header.orderType)).tagId();
    // Worked out while m_header still has the old order type. A tag that differs from that type's
    // default is taken as chosen by staff and stays.
    const bool takesNewTag =
        header.orderType != m_header.orderType && m_prices.tagId() == oldDefault;
    m_header = std::move(header);
    if (takesNewTag)
        setPriceTag(PriceList::defaultTagId(m_header.orderType));
    else
        emit changed();
}

void Cart::setPriceTag(std::optional<qint64> tagId)
{
    // The old list shows which lines are still at list price. If a product goes from 4.00 to 3.50,
    // a line at 4.00 is repriced, while one typed in at 3.00 stays. Sized, combo and reward lines
    // keep their prices.
    const PriceList before = std::exchange(m_prices, PriceList(m_db, tagId));
    for (OrderModel& line : m_unsent) {
        if (!line.isInCombo() && !isReward(line) && !line.sizeId
            && line.tempRate == before.priceOf(line.menu))
            m_prices.price(line);
    }
    finishEdit();
}

QString Cart::add(const ProductObject& product, const ItemChoice& choice)
{
    OrderModel line = makeLine(product, choice);
    const auto same = std::ranges::find_if(
        m_unsent, [&](const OrderModel& other) { return canMerge(line, other); });
    if (same == m_unsent.end() || !Pref::get(prefs::mergeOrder))
        return *append(std::move(line)).id;
    // A line of 2 entered again with 1 becomes 3; the line built for the comparison is dropped and
    // never gets an id.
    same->count += line.count;
    focusOn(*same->id);
    finishEdit();
    return *same->id;
}

OrderModel& Cart::addNewOrder(const ProductObject& product, const ItemChoice& choice)
{
    return append(makeLine(product, choice));
}

OrderModel Cart::makeLine(const ProductObject& product, const ItemChoice& choice) const
{
    OrderModel line{.count = choice.count,
                    .rateOfDiscount = 0,
                    .menu = product,
                    .refund = 0,
                    .createBy = utils::getCurrentStaff()};
    if (choice.size)
        applySize(line, *choice.size);
    // A typed or label price wins over the size's, and the size's over the price list's. With 6.20
    // typed for a size of 5.00, the line costs 6.20.
    if (choice.price > 0)
        line.tempRate = choice.price;
    else if (choice.size)
        line.tempRate = priceIn(*choice.size, product);
    else
        m_prices.price(line);
    applyNote(line, choice.note);
    // Comes after the size is set, since the modifier groups are looked up by size as well.
    addPreselected(line, modifierGroups(line));
    return line;
}

OrderModel& Cart::append(OrderModel line)
{
    line.id = QString::number(m_nextLineNumber++);
    // Done before the move below, after which line.id can no longer be relied on.
    focusOn(*line.id);
    m_unsent.push_back(std::move(line));
    finishEdit();
    return m_unsent.back();
}

void Cart::addCombo(ComboLines combo)
{
    if (combo.lines.empty())
        return;
    for (OrderModel& line : combo.lines)
        line.id = QString::number(m_nextLineNumber++);
    focusOn(*combo.lines.front().id);
    putComboInCart(m_unsent, std::move(combo));
    finishEdit();
}

void Cart::edit(const QString& lineId, const std::function<void(OrderModel&)>& change)
{
    if (OrderModel* line = lineIn(m_unsent, lineId)) {
        change(*line);
        finishEdit();
    }
}

void Cart::setCount(const QString& lineId, double count)
{
    if (count <= 0)
        return deleteOrder(lineId);
    edit(lineId, [&](OrderModel& line) {
        setCountWithModifiers(line, count);
        fitModifiers(line, modifierGroups(line));
    });
}

void Cart::setSize(const QString& lineId, const SizesObject& size)
{
    edit(lineId, [&](OrderModel& line) {
        applySize(line, size);
        // This also replaces a price that was typed in for the line.
        line.tempRate = priceIn(size, line.menu);
        fitModifiers(line, modifierGroups(line));
    });
}

void Cart::setNote(const QString& lineId, const KitchenNote& note)
{
    edit(lineId, [&](OrderModel& line) { applyNote(line, note); });
}

void Cart::deleteOrder(const QString& lineId)
{
    if (!unsentLine(lineId))
        return;
    // A copy, because removeLines changes the list that the found line lives in.
    const OrderModel deleted = *unsentLine(lineId);
    removeLines(m_unsent, [&](const OrderModel& line) {
        return line.id == deleted.id
               || (deleted.comboBatch && line.comboBatch == deleted.comboBatch);
    });
    finishEdit();
}

void Cart::removePromo(const QString& lineId)
{
    edit(lineId,
         [this](OrderModel& line) { removePromotion(m_unsent, line.promoId.value_or("")); });
}

void Cart::clearUnsent()
{
    m_unsent.clear();
    finishEdit();
}

void Cart::finishEdit()
{
    // Lines added through editableLines may come without an id, yet the rest of the class finds
    // lines by it. Numbers only count up, so a deleted line's id is not given out again.
    for (OrderModel& line : m_unsent) {
        if (!line.id)
            line.id = QString::number(m_nextLineNumber++);
    }
    emit changed();
    emit linesChanged();
}

std::vector<ModifierGroup> Cart::modifierGroups(const OrderModel& line) const
{
    return m_db.modifiers().getModifierGroups(
        {.categoryId = line.menu.categoryId, .productId = line.menu.id, .sizeId = line.sizeId});
}

void Cart::focusOn(const QString& lineId)
{
    m_selectedId = lineId;
    // try_emplace keeps an earlier choice: with 2 of 3 units chosen, selecting the line again
    // leaves 2. An id that is not a sent line's drops all choices.
    if (const OrderModel* sentLine = lineIn(m_sent, lineId))
        m_chosenUnits.try_emplace(lineId, sentLine->count);
    else
        m_chosenUnits.clear();
}

void Cart::select(const QString& lineId)
{
    focusOn(lineId);
    emit changed();
}

void Cart::toggle(const QString& lineId)
{
    if (!line(lineId) || line(lineId)->isVoid())
        return;
    if (lineId != m_selectedId && !m_chosenUnits.contains(lineId))
        return select(lineId);
    m_chosenUnits.erase(lineId);
    // Letting go of the selected line passes the selection to the first line still chosen, in id
    // order, or to none. Letting go of another chosen line leaves the selection alone.
    if (lineId == m_selectedId)
        m_selectedId = m_chosenUnits.empty() ? QString() : m_chosenUnits.begin()->first;
    emit changed();
}

double Cart::chosenUnits(const QString& lineId) const
{
    const auto chosen = m_chosenUnits.find(lineId);
    // Capped again on reading, because a reread ticket may hold fewer: 3 chosen on a line that now
    // has 2 gives 2.
    return chosen == m_chosenUnits.end() ? 0 : std::min(chosen->second, line(lineId)->count);
}

void Cart::chooseUnits(const QString& lineId, double units)
{
    if (const OrderModel* sentLine = lineIn(m_sent, lineId)) {
        // The line's count is applied last, so it wins over the minimum of 1. On a line of 3, 0
        // gives 1 and 5 gives 3; on a weighed line of 0.4, the result is 0.4.
        m_chosenUnits[lineId] = std::min(std::max(units, 1.0), sentLine->count);
        emit changed();
    }
}

LineSelection Cart::chosen() const
{
    LineSelection selection;
    for (const OrderModel& line : m_sent) {
        if (const double units = chosenUnits(*line.id); units > 0)
            selection.push_back({line, units});
    }
    return selection;
}

void Cart::follow(const QObject& viewer, const std::function<void()>& show) const
{
    // With the viewer as context, Qt drops the connection when the viewer is destroyed. Errors in
    // these later calls are reported, while one in the first call below reaches the caller.
    connect(this, &Cart::changed, &viewer, [show] { runReportingErrors(show); });
    show();
}

void Cart::clearSelection()
{
    select({});
}

} // namespace vanu
