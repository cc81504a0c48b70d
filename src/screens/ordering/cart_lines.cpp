/*
 * Shows the cart as rows and lays one strip of controls over the selected row. Taps and controls
 * change the cart or the session, not the rows; the cart then calls showCart, which rebuilds the
 * rows, restores the selection and fits the strip to the line. The strip is built once, and
 * m_offers holds the test that decides for which lines a control is visible. Quantity controls
 * change the count of an unsent line, but on a sent line they only choose how many of its units to
 * act on.
 */
#include "screens/ordering/cart_lines.h"

#include "screens/ordering/order_commands.h"
#include "services/ordering/order_session.h"
#include "ui/button.h"
#include "ui/layout.h"

namespace vanu {
namespace {

using namespace ui;

constexpr int controlsInset = 10;

std::vector<OrderRow> rowsOf(const Cart& cart)
{
    std::vector<OrderRow> rows = orderRows(cart.sent());
    for (OrderRow& row : rows) {
        const double units = cart.chosenUnits(*row.line.id);
        row.sent = true;
        row.highlighted = units > 0;
        const bool hasControls = cart.selected() && cart.selected()->id == row.line.id;
        // The row shows a partial choice only when it has no controls, since the quantity button
        // already shows it there. With 2 of 5 units chosen this is 2; with all 5 chosen, or on the
        // selected row, it is 0.
        row.chosenUnits = units < row.line.count && !hasControls ? units : 0;
    }
    std::ranges::move(orderRows(cart.unsent()), std::back_inserter(rows));
    return rows;
}

} // namespace

CartLines::CartLines(OrderSession& session, Actions actions)
    : OrderList("Tap a product to start the order", touchSize + gap),
      m_session(session),
      m_cart(session.cart()),
      m_actions(std::move(actions))
{
    // addControls copies handlers out of m_actions, so that has to be filled by now. It also comes
    // before follow, whose callback uses the strip and the quantity button.
    addControls();
    onTap([this](const OrderRow& row, int) {
        if (m_actions.mayReselect())
            m_cart.toggle(*row.line.id);
    });
    m_cart.follow(*this, [this] { showCart(); });
}

void CartLines::addControls()
{
    // Registers the control with its test and returns it, so that it can be placed in the row in
    // the same expression.
    const auto offer = [this](Button* control, std::function<bool(const OrderModel&)> when) {
        m_offers.emplace_back(control, std::move(when));
        return control;
    };
    const auto key = [](Icon icon, const char* name, Action action) {
        Button* made = iconButton(icon, name, std::move(action), ButtonStyle::Inset);
        if (icon == Icon::Delete || icon == Icon::Block)
            made->setIconTone(Tone::Danger);
        return made;
    };
    const auto wide = [](const char* text, Action action) {
        return button({.text = text, .style = ButtonStyle::Inset}, std::move(action));
    };
    const auto unsent = [this](const OrderModel& line) { return !!m_cart.unsentLine(*line.id); };
    const auto sent = std::not_fn(unsent);
    const auto promoted = [=](const OrderModel& line) { return unsent(line) && line.promoId; };
    const auto combo = [=](const OrderModel& line) {
        return unsent(line) && line.isInCombo() && !line.promoId;
    };
    // The count of a combo's, a promotion's or a reward's line is part of what priced it.
    const auto counted = [=](const OrderModel& line) {
        // A sent line of one unit leaves nothing to choose between, so it gets no quantity
        // controls.
        return !line.isInCombo()
               && (sent(line) ? line.count > 1 : !line.promoId && !isReward(line));
    };

    m_count = button({.name = "Quantity"}, [this] { return typeCount(); });
    m_controls = group(row(
        {offer(key(Icon::Remove, "Less", [this] { return step(-1); }), counted),
         offer(m_count, counted),
         offer(key(Icon::Add, "More", [this] { return step(1); }), counted),
         offer(wide("Remove Promo", [this] { m_cart.removePromo(selectedId()); }), promoted),
         offer(wide("Edit Combo", m_actions.editCombo), combo), stretch(),
         offer(key(Icon::Tune, "Options", m_actions.options), unsent),
         offer(key(Icon::EditNote, "Kitchen note",
                   [this] { return orderCommands::editKitchenNote(&m_session); }),
               unsent),
         offer(key(Icon::AttachMoney, "Change Price",
                   [this] { return orderCommands::changePrice(&m_session); }),
               sent),
         key(Icon::Percent, "Discount", [this] { return orderCommands::discountLine(&m_session); }),
         offer(key(Icon::Delete, "Delete", [this] { return m_session.deleteOrder(selectedId()); }),
               unsent),
         offer(key(Icon::Block, "Void Item", m_actions.voidLines), sent)},
        {.between = 4}));
    m_controls->setParent(viewport());
    // Without this, a click between the buttons would pass on to the viewport underneath, where it
    // could count as a tap on the row and toggle the selection.
    m_controls->setAttribute(Qt::WA_NoMousePropagation);
}

void CartLines::showCart()
{
    // Read before setItems replaces the rows, to tell below whether the selection moved.
    const int before = selectedIndex();
    setItems(rowsOf(m_cart));
    const OrderModel* selected = m_cart.selected();
    const auto row = std::ranges::find_if(
        items(), [&](const OrderRow& item) { return selected && item.line.id == selected->id; });
    setSelectedIndex(selected ? static_cast<int>(row - items().begin()) : -1);
    m_controls->setVisible(selected);
    if (!selected)
        return;
    showControls(*selected);
    // An unsent line is brought into view on every change. A sent one scrolls only when its index
    // changes, so that choosing units leaves the list where it is.
    if (selectedIndex() != before || m_cart.unsentLine(*selected->id))
        revealSelection();
    placeControls();
}

// With the rest of its combo, as far as there is room.
void CartLines::revealSelection()
{
    if (selectedIndex() < 0)
        return;
    const std::optional<QString>& combo = items()[selectedIndex()].line.comboBatch;
    int last = selectedIndex();
    while (combo && last + 1 < count() && items()[last + 1].line.comboBatch == combo)
        ++last;
    // The selected row is scrolled to last, so it wins when the combo does not fit. With row 3
    // selected in a combo of rows 3 to 5, the list goes to 5 and then back to 3.
    scrollToIndex(last);
    scrollToIndex(selectedIndex());
}

void CartLines::resizeEvent(QResizeEvent* event)
{
    OrderList::resizeEvent(event);
    // A smaller list may have pushed the selected row out of view.
    revealSelection();
}

void CartLines::showControls(const OrderModel& line)
{
    for (const auto& [control, when] : m_offers)
        control->setVisible(when(line));
    const QString count = quantityText(line.count);
    const double units = m_cart.chosenUnits(*line.id);
    // With 2 of 5 units chosen the button reads "2 of 5", otherwise just "5".
    m_count->setText(units > 0 ? quantityText(units) + " of " + count : count);
}

void CartLines::updateGeometries()
{
    OrderList::updateGeometries();
    // The strip is not part of the list's own layout, so it has to be moved whenever that is
    // recomputed.
    placeControls();
}

void CartLines::placeControls()
{
    // The strip may not exist yet, and the index may be outside the rows; there is no place for it
    // then.
    if (!m_controls || selectedIndex() < 0 || selectedIndex() >= count())
        return;
    QRect area = itemArea(selectedIndex()) - (QMargins() + controlsInset);
    // The strip takes the bottom touchSize pixels of the inset row. The + 1 is there because
    // bottom() is the last pixel inside the rectangle.
    area.setTop(area.bottom() - touchSize + 1);
    m_controls->setGeometry(area);
}

QString CartLines::selectedId() const
{
    return m_cart.selected() ? *m_cart.selected()->id : QString();
}

Task<> CartLines::step(int units)
{
    const QString lineId = selectedId();
    // On a sent line with 2 units chosen, a step of 1 chooses 3 and leaves the line's count alone.
    if (const OrderModel* line = m_cart.unsentLine(lineId))
        co_await m_session.setCount(lineId, line->count + units);
    else
        m_cart.chooseUnits(lineId, m_cart.chosenUnits(lineId) + units);
}

Task<> CartLines::typeCount()
{
    const QString lineId = selectedId();
    // A copy, because the cart may change while the quantity is being asked for. A line must be
    // selected when this runs.
    const OrderModel line = *m_cart.selected();
    const auto count =
        co_await m_session.entry().askQuantity(line.menu.name, quantityText(line.count));
    // A dismissed entry counts as 0, and neither it nor a negative number changes anything.
    if (count.value_or(0) <= 0)
        co_return;
    // Looked up again after the wait, since the line may have been sent in the meantime.
    if (m_cart.unsentLine(lineId))
        co_await m_session.setCount(lineId, *count);
    else
        m_cart.chooseUnits(lineId, *count);
}

} // namespace vanu
