/*
 * Paints vouchers as cards and sorts out which part of a card was tapped. linesOf() supplies the
 * text both for painting and for voucherLines(), which also describes each card to the list. The
 * two buttons on a card are painted, not widgets: buttonArea() gives their place for drawing and
 * for the tap test alike, so the two cannot drift apart. The list is filled at construction and
 * again at each change the controller signals.
 */
#include "screens/customers/voucher_cards.h"

#include "base/date_text.h"
#include "base/iso_date.h"
#include "base/money.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "services/customers/voucher_controller.h"
#include "services/printing/print_controller.h"
#include "ui/painting.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>

namespace vanu {
namespace {

constexpr int cardWidth = 550;
// Whole-number arithmetic: 550 * 2 / 7 gives 157. The multiplication has to come first, since 2 /
// 7 alone is 0.
constexpr int cardHeight = cardWidth * 2 / 7;

struct Line {
    const char* label;
    QString value;
};

// The first 19 characters hold date and time to the second: "2024-03-05T14:30:00+02:00" is read as
// "2024-03-05T14:30:00". A time that cannot be parsed is shown as it came, and a customer who is
// not stored leaves the value empty, so there are five lines in every case.
std::vector<Line> linesOf(const Voucher& voucher)
{
    // As the back office wrote it, not in this terminal's time zone: without its offset.
    const std::optional<QDateTime> created = parseIsoDate(QStringView(voucher.createdAt).left(19));
    const auto customer =
        Registry::find<DatabaseController>().customers().getCustomerById(voucher.cusId);
    return {
        {"Code ", voucher.voucherCode},
        {"Value ", amountText(voucher.value)},
        {"Claim status ", voucher.claimed == 1 ? "Used" : "unused"},
        {"Created at ", created ? dateText(*created, "MMMM d, y h:mm:ss a") : voucher.createdAt},
        {"Customer ", customer ? customer->name : QString()}};
}

void paintVoucher(QPainter& painter, const Voucher& voucher, const ui::Cell& cell)
{
    ui::paintCard(painter, cell);
    const QRect inner = cell.area.adjusted(ui::padding, ui::gap, -ui::padding, -ui::gap);
    const std::vector<Line> lines = linesOf(voucher);
    const int top = inner.top() + ui::touchSize;
    // Rounds down, so that the rows together stay inside the card: 103 pixels for five lines give
    // 20 each.
    const int height = (inner.bottom() - top) / static_cast<int>(lines.size());
    for (int index = 0; index < std::ssize(lines); ++index) {
        const QRect label(inner.left(), top + index * height, inner.width() / 2, height);
        ui::drawText(painter, label, lines[index].label, ui::text::muted);
        ui::drawText(painter, label.translated(inner.width() / 2, 0), lines[index].value,
                     ui::text::body);
    }
    ui::drawText(painter, QRect(inner.topLeft(), QSize(inner.width() / 2, ui::touchSize)),
                 "Voucher", ui::text::strong);
}

// Counts squares from the right edge: 0 is the outermost, 1 the one to its left. The card is a
// copy, so insetting it by the gap at top and right does not touch the caller's rectangle.
QRect buttonArea(QRect card, int fromEnd)
{
    card.adjust(0, ui::gap, -ui::gap, 0);
    return {card.right() - (fromEnd + 1) * ui::touchSize, card.top(), ui::touchSize, ui::touchSize};
}

} // namespace

QStringList voucherLines(const Voucher& voucher)
{
    QStringList texts;
    for (const Line& line : linesOf(voucher))
        texts << line.label + line.value;
    return texts;
}

VoucherCards::VoucherCards(VoucherController& vouchers)
    : ListOf({.name = "Vouchers",
              .emptyText = "No vouchers",
              .emptyIcon = ui::Icon::CardGiftcard,
              .itemHeight = cardHeight,
              .leastItemWidth = cardWidth},
             {.describe = [](const Voucher& voucher) { return voucherLines(voucher).join('\n'); },
              .paint =
                  [](QPainter& painter, const Voucher& voucher, const ui::Cell& cell) {
                      paintVoucher(painter, voucher, cell);
                      ui::drawIcon(painter, buttonArea(cell.area, 1), ui::Icon::ContentCopy,
                                   ui::Tone::AccentText);
                      ui::drawIcon(painter, buttonArea(cell.area, 0), ui::Icon::Print,
                                   ui::Tone::AccentText);
                  },
              // A card is three and a half times as wide as it is high.
              .height =
                  [](const Voucher&, const ui::Cell& cell) {
                      // A cell 700 wide gets a height of 200; one 500 wide would get 142 and is
                      // held at 157.
                      return std::max(cardHeight, cell.area.width() * 2 / 7);
                  }})
{
    setItems(vouchers.vouchers());
    connect(&vouchers, &VoucherController::vouchersChanged, this,
            [this, &vouchers] { setItems(vouchers.vouchers()); });
    // The buttons are tested first, so a tap on one of them does not also pick the card. Without a
    // pick handler, a tap elsewhere does nothing. The voucher is taken by value, so the coroutine
    // has its own while it waits.
    onTap([this](Voucher voucher, int index) -> Task<> {
        if (copyArea(index).contains(m_released))
            QGuiApplication::clipboard()->setText(voucher.voucherCode);
        else if (printArea(index).contains(m_released))
            Registry::find<PrintController>().printVoucher(voucher);
        else if (m_pick)
            co_await m_pick(std::move(voucher));
    });
}

QRect VoucherCards::copyArea(int index) const
{
    return buttonArea(itemArea(index), 1);
}

QRect VoucherCards::printArea(int index) const
{
    return buttonArea(itemArea(index), 0);
}

void VoucherCards::mouseReleaseEvent(QMouseEvent* event)
{
    // Must be stored before the base class handles the release: the tap handler is given only the
    // voucher and its index, and would otherwise test the point of an earlier tap.
    m_released = event->position().toPoint();
    ListOf::mouseReleaseEvent(event);
}

} // namespace vanu
