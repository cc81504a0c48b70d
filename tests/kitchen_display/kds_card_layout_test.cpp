// Where a ticket card puts its parts: each line's details beside its tick and nearer that line than
// the next, and the row of who and where read without a part broken over lines.
#include "base/error_report.h"
#include "model/order_type.h"
#include "screens/kitchen_display/kds_card_layout.h"
#include "support/pref_fixture.h"
#include "ui/theme.h"

#include <QFontMetricsF>

namespace vanu::test {
namespace {

using kds::CardLayout;
using kds::CardPiece;

class KdsCardLayout : public PrefFixture {
protected:
    static kds::LineBlock block(const QString& id, const QString& name, double count = 1)
    {
        return {.line = {.id = id, .count = count, .menu = {.name = name}}};
    }

    static CardLayout lay(const KdsTicket& ticket, int width = 336)
    {
        return kds::layCard(ticket, kds::CardStyle::read(false, true), width, 0);
    }

    static const CardPiece& piece(const CardLayout& laid, const QString& text)
    {
        const auto found = std::ranges::find_if(
            laid.pieces, [&](const CardPiece& piece) { return piece.text.trimmed() == text; });
        if (found == laid.pieces.end())
            throw Error("No piece reads " + text);
        return *found;
    }
};

TEST_F(KdsCardLayout, KeepsEachLinesDetailsWithItBesideItsTick)
{
    kds::LineBlock coffee = block("L1", "Flat White", 2);
    coffee.line.size = "Large";
    coffee.line.kitchenNote = "extra hot";
    coffee.line.modifiers = {{.id = 1, .quantity = 2, .name = "Oat milk"}};
    const KdsTicket ticket{.ticket = {.ticketType = orderTypes::dining},
                           .lines = {coffee, block("L2", "Fries")}};
    const CardLayout laid = lay(ticket);

    const QRectF product = piece(laid, "2  x  Flat White").area;
    const QRectF next = piece(laid, "1  x  Fries").area;
    const QRectF tick = laid.hits.front().area;
    // The widest gap within the line's block is narrower than the gap to the next line.
    qreal above = product.bottom();
    qreal widest = 0;
    for (const QString detail : {"Large", "extra hot", "Oat milk (2)"}) {
        const QRectF area = piece(laid, detail).area;
        widest = std::max(widest, area.top() - above);
        above = area.bottom();
        EXPECT_LE(area.right(), tick.left() - (ui::touchSize - tick.width()) / 2)
            << detail.toStdString() << " runs under the tick's fingertip";
    }
    EXPECT_LT(widest, next.top() - above) << "its details stand nearer the next line";
    EXPECT_LT(piece(laid, "Large").area.top(), product.top() + ui::touchSize)
        << "the size stands below the tick's room instead of beside it";
    // Two ticks never share a fingertip's room.
    EXPECT_GE(laid.hits.at(1).area.top() - tick.top(), ui::touchSize);
}

TEST_F(KdsCardLayout, ReadsEachPartOfWhoAndWhereOnOneLine)
{
    const qint64 ready = QDateTime(QDate(2026, 3, 10), QTime(14, 52)).toMSecsSinceEpoch();
    const KdsTicket kiosk{.ticket = {.ticketType = orderTypes::kioskDineIn,
                                     .kioskBufferTime = ready,
                                     .pagerNo = "12",
                                     .customerName = "Aroha Ngata"},
                          .lines = {block("L1", "Flat White")}};
    for (const int width : {336, 270, 478}) {
        const CardLayout laid = lay(kiosk, width);
        for (const QString part :
             {"Kiosk dine in", "Aroha", "Pager 12", "Delivery Time 02:52 PM"}) {
            const CardPiece& shown = piece(laid, part);
            EXPECT_LE(shown.area.height(), QFontMetricsF(shown.font).height() + 1)
                << part.toStdString() << " wraps at " << width;
        }
    }

    // While every part fits its share, they share one row, as before.
    const KdsTicket till{.ticket = {.ticketType = orderTypes::takeout, .pagerNo = "B7"},
                         .lines = {block("L1", "Flat White")}};
    const CardLayout laid = lay(till);
    EXPECT_EQ(piece(laid, "Takeout").area.top(), piece(laid, "Pager B7").area.top());
}

} // namespace
} // namespace vanu::test
