/*
 * Turns tickets into order tiles and fits the grid of them to the window. OrderTileTexts::of works
 * out a tile's texts, and both describeTile and paintTile take them from there, so the description
 * and the painting agree. OrderGrid hands these two functions to its list base and opens the
 * order's detail on a tap. It starts with 4 columns and tiles 180 high, and fitTo replaces both.
 */
#include "screens/online_orders/order_grid.h"

#include "base/clock.h"
#include "base/date_text.h"
#include "base/money.h"
#include "model/pricing.h"
#include "screens/online_orders/online_order_detail.h"
#include "screens/shared/record_labels.h"
#include "ui/painting.h"

#include <algorithm>

namespace vanu {
namespace {

using namespace ui;

// A stamp of 0 counts as not set, the same as an absent one.
bool present(const std::optional<qint64>& stamp)
{
    return stamp && *stamp != 0;
}

QString describeTile(const TicketsObject& ticket)
{
    const OrderTileTexts texts = OrderTileTexts::of(ticket);
    QStringList lines{texts.customer, texts.type, texts.schedule};
    // These three may be empty and are then left out, so that the description has no blank lines
    // for them.
    for (const QString& optional : {texts.time, texts.table, texts.agreed}) {
        if (!optional.isEmpty())
            lines << optional;
    }
    lines << texts.total << texts.status << QString::number(texts.minutesLeft);
    return lines.join('\n');
}

void paintTile(QPainter& painter, const TicketsObject& ticket, const Cell& cell)
{
    const OrderTileTexts texts = OrderTileTexts::of(ticket);
    fillRounded(painter, cell.area, Tone::Surface);
    const QRect inner = cell.area.adjusted(12, 10, -12, -10);
    const int line = 24;
    QRect top(inner.left(), inner.top(), inner.width(), line);
    // The order type keeps its whole word where it can, and its icon stays beside it; the
    // customer's name takes the rest.
    const int iconRoom = 28;
    // With 276 inside the margins, the type gets at most 276 * 2 / 3 - 28 = 156. The name is then
    // left 276 - 188 = 88, which keeps it clear of the icon.
    const int typeWidth =
        std::min(textWidth(texts.type, text::body), inner.width() * 2 / 3 - iconRoom);
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 that makes the type end
    // flush with the tile's inner edge.
    const QRect typeArea(top.right() - typeWidth + 1, top.top(), typeWidth, line);
    drawText(painter, top.adjusted(0, 0, -(typeWidth + iconRoom + 4), 0), texts.customer,
             text::strong);
    drawText(painter, typeArea, texts.type, text::body, alignEnd);
    drawIcon(painter, QRect(typeArea.left() - iconRoom, typeArea.top(), 24, line), Icon::Fastfood,
             Tone::Muted, 20);
    if (ticket.uber_order == true)
        drawIcon(painter, QRect(top.center().x() - 12, top.top(), 24, line), Icon::DeliveryDining,
                 Tone::AccentText, 22);

    QRect middle(inner.left(), inner.top() + line + 8, inner.width(), line);
    drawText(painter, middle, texts.schedule, text::body);
    for (const QString& extra : {texts.time, texts.table, texts.agreed}) {
        if (extra.isEmpty())
            continue;
        // Moving down only for texts that are drawn closes the gap a hidden row would leave.
        middle.translate(0, line);
        drawText(painter, middle, extra, extra == texts.table ? text::title : text::muted);
    }

    const QRect foot(inner.left(), inner.bottom() - line, inner.width(), line);
    drawText(painter, foot, texts.total, text::title);
    const Tone statusTone = texts.status == "UNPAID" ? Tone::Danger : Tone::Success;
    drawText(painter, foot, texts.status, text::strong.in(statusTone), Qt::AlignCenter);
    const Tone leftTone = texts.minutesLeft < 0 ? Tone::Danger : Tone::Success;
    const QString left = QString::number(texts.minutesLeft);
    drawText(painter, foot, left, text::strong.in(leftTone), alignEnd);
    // The icon is placed by the measured width of the number, so it stays just left of it however
    // many digits there are.
    drawIcon(painter,
             QRect(foot.right() - textWidth(left, text::strong) - 26, foot.top(), 24, line),
             Icon::AccessTime, leftTone, 20);
    if (cell.selected)
        outlineRounded(painter, cell.area, Tone::AccentText);
}

} // namespace

OrderTileTexts OrderTileTexts::of(const TicketsObject& ticket)
{
    // "ONLINE_DELIVERY" becomes "Delivery".
    QString type = QString(ticket.ticketType).remove("ONLINE_");
    type = type.left(1).toUpper() + type.mid(1).toLower();
    const bool asap = ticket.deliveryType == "ASAP";
    // The delivery time shows for scheduled orders and for those with no agreed time yet. An ASAP
    // order with an agreed time shows only that one, in texts.agreed.
    const bool showTime = ticket.deliveryType == "SCHEDULED" || !present(ticket.agreedDeliveryTime);
    // A missing time becomes 0, which the time row, where shown, turns into "Invalid Time".
    const qint64 deliveryTime = present(ticket.deliveryTime) ? *ticket.deliveryTime : 0;
    OrderTileTexts texts{
        .customer = ticket.customer ? ticket.customer->name : "Tablside",
        .type = type,
        .schedule = ticket.deliveryType.value_or("-"),
        .total = moneyText(utils::ticketPrice(ticket, ticket.orders)),
        .status = ticket.ticketStatus.value_or(QString()),
        .minutesLeft = (deliveryTime - Clock::nowMs()) / 60000,
    };
    if (showTime)
        texts.time = deliveryTime ? dateText(deliveryTime, "dd-MM @ hh:mm aa") : "Invalid Time";
    if (ticket.tableId)
        texts.table = FutureTableName::textOf(ticket.tableId);
    if (present(ticket.agreedDeliveryTime) && asap) {
        const bool delivery = ticket.ticketType.toLower().contains("delivery");
        texts.agreed = (delivery ? "Delivery @ " : "Takeout @ ")
                       + dateText(*ticket.agreedDeliveryTime, "hh:mm aa");
    }
    return texts;
}

// The bounds meet without a gap: 849 gives 3 columns, 850 and 1050 give 4, and 1051 gives 5.
int orderGridColumns(int windowWidth)
{
    if (windowWidth >= 850 && windowWidth <= 1050)
        return 4;
    if (windowWidth >= 650 && windowWidth < 850)
        return 3;
    if (windowWidth >= 250 && windowWidth < 650)
        return 2;
    return 5;
}

OrderGrid::OrderGrid(const QString& kind)
    : ListOf({.name = "Orders",
              .emptyText = "You have no " + kind + " order",
              .emptyIcon = Icon::DeliveryDining,
              .itemHeight = 180,
              .columns = 4,
              .spacing = 15},
             {describeTile, paintTile})
{
    onTap([](const TicketsObject& ticket, int) { return openOrderDetail(ticket); });
}

// The window's width only picks the number of columns. The tile height comes from the grid's own
// width(), so the grid needs its final width before this call.
void OrderGrid::fitTo(int windowWidth)
{
    const int columns = orderGridColumns(windowWidth);
    setColumns(columns);
    // There is a gap on both sides of each column, and the 15 has to match the spacing set in the
    // constructor. A grid 1000 wide with 4 columns gives (1000 - 75) / 4 = 231 per cell and a
    // height of 177; narrow cells stop at 150.
    const int cellWidth = (width() - 15 * (columns + 1)) / columns;
    setItemHeight(std::max(150, static_cast<int>(cellWidth / 1.3)));
}

} // namespace vanu
