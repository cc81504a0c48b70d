/*
 * Turns order lines into rows and draws them as a list. orderRows() prepares the data, including
 * the combo headings, and OrderList hands the list three functions: one for a row's text, one to
 * paint it, one for its height. Measuring and painting both run through RowLayout, so a row's
 * height follows from the same steps that draw it. detailsOf() likewise feeds both the text and
 * the picture, so a new detail has to be added in one place only.
 */
#include "screens/shared/order_list.h"

#include "base/money.h"
#include "base/number_text.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "model/pricing.h"
#include "ui/painting.h"

namespace vanu {
namespace {

using ui::TextStyle;
using ui::Tone;

constexpr int side = 12;
constexpr int top = 10;
constexpr int rowGap = 2;
constexpr int detailGap = 3;
constexpr int headingHeight = 26;
constexpr int tickWidth = 32;

struct Detail {
    QString text;
    TextStyle style = ui::text::caption;
};

QString withPrice(const QString& text, double price)
{
    // Compared in cents, so an amount that rounds to nothing is left out.
    return toCents(price) == 0 ? text : text + ' ' + moneyText(price);
}

std::vector<Detail> detailsOf(const OrderModel& line)
{
    constexpr TextStyle note{14, QFont::Normal, Tone::Muted, true};
    std::vector<Detail> details;
    const auto add = [&](const QString& text, Tone tone) {
        details.push_back({text, ui::text::caption.in(tone)});
    };

    for (const ModifierModel& modifier : line.modifiers) {
        // Two of a modifier at 0.50 are listed with the number 2 and the price of both, 1.00; a
        // single one shows no number.
        const QString times =
            modifier.quantity == 1 ? "" : QString::number(modifier.quantity) + ' ';
        add(withPrice("+ " + times + modifier.name, modifier.price * modifier.quantity),
            Tone::Muted);
    }
    // A note without a price, a price without a note, or both make one detail; neither makes none.
    // With a price alone the text begins with a blank, which trimmed() removes.
    if (const QString text = withPrice(line.kitchenNote.value_or(""), line.notePrice.value_or(0));
        !text.isEmpty())
        details.push_back({text.trimmed(), note});
    if (line.tag)
        add(line.tag->tagName, Tone::Muted);
    // Rounded before the test, so that a rate such as 0.001 does not appear as a discount of 0%. A
    // promotion without a rate is still named.
    const double rate = roundToCents(line.rateOfDiscount.value_or(0));
    if (rate != 0)
        add((line.promoId ? "Promo · " : "") + compactText(rate) + "% off", Tone::Success);
    else if (line.promoId)
        add("Promo", Tone::Success);
    if (line.paidCount > 0)
        add(QString("%1 paid").arg(line.paidCount), Tone::Success);
    // An empty optional compares as less than 0, so it is dereferenced only when it holds a value.
    if (line.refund > 0)
        add(QString("%1 refunded").arg(*line.refund), Tone::Danger);
    if (const QString reason = line.voidReason.value_or(""); line.isVoid())
        add(reason.isEmpty() ? "Void" : "Void · " + reason, Tone::Danger);
    return details;
}

QString titleOf(const OrderRow& row)
{
    // Two chosen units put "2 x " before the title; with none chosen the title stands alone.
    return (row.chosenUnits > 0 ? quantityText(row.chosenUnits) + " x " : "") + lineTitle(row.line);
}

QString describe(const OrderRow& row)
{
    QStringList texts{titleOf(row), quantityText(row.line.count), moneyText(lineAmount(row.line))};
    for (const Detail& detail : detailsOf(row.line))
        texts << detail.text;
    if (!row.comboHeading.isEmpty())
        texts << row.comboHeading << moneyText(row.line.comboCombinedPrice.value_or(0));
    // Says in words what the painted row shows with a tick.
    if (row.sent)
        texts << "Sent";
    return texts.join('\n');
}

/// Goes down a row once, to measure it and, given a painter, to draw it.
class RowLayout {
public:
    // The whole pass happens here. m_rest is the space still free: each step lowers its top by the
    // height it used. Its height carries no meaning, so contentHeight() may pass 0. Every such
    // move must stay outside the tests for a painter, or measured and painted heights would
    // differ.
    RowLayout(const OrderRow& row, const QRect& area, QPainter* painter)
        : m_row(row), m_rest(area.adjusted(side, top, -side, 0)), m_painter(painter)
    {
        if (!row.comboHeading.isEmpty())
            placeHeading();
        placeTitle();
        for (const Detail& detail : detailsOf(row.line)) {
            m_rest.adjust(0, detailGap, 0, 0);
            placeWrapped(detail.text, detail.style, m_rest.width());
        }
    }

    // Adds the same padding below as above. For an area that starts at 0 this is the row's height.
    [[nodiscard]] int bottom() const { return m_rest.top() + top; }

private:
    [[nodiscard]] QRect nextLine() const
    {
        return {m_rest.topLeft(), QSize(m_rest.width(), ui::lineHeight(ui::text::body))};
    }

    void placeHeading()
    {
        if (m_painter) {
            const TextStyle style = ui::text::strong.in(Tone::AccentText);
            const QString price = moneyText(m_row.line.comboCombinedPrice.value_or(0));
            const QRect line = nextLine();
            ui::drawIcon(*m_painter, {line.topLeft(), QSize(18, line.height())}, ui::Icon::Fastfood,
                         Tone::AccentText, 18);
            // The name starts to the right of the icon and stops a gap before the price, which is
            // drawn over the same line.
            ui::drawText(*m_painter,
                         line.adjusted(32, 0, -ui::textWidth(price, style) - ui::gap, 0),
                         m_row.comboHeading, style);
            ui::drawText(*m_painter, line, price, style, ui::alignEnd);
        }
        m_rest.adjust(0, headingHeight + 4, 0, 0);
    }

    void placeTitle()
    {
        const OrderModel& line = m_row.line;
        // Sent and void lines are both muted; only void ones are struck through.
        TextStyle style =
            ui::text::strong.in(m_row.sent || line.isVoid() ? Tone::Muted : Tone::Text);
        style.struck = line.isVoid();
        TextStyle amountStyle = style;
        amountStyle.weight = QFont::Medium;
        if (line.isInCombo())
            amountStyle = amountStyle.sized(14).in(Tone::Muted);

        const QString count = quantityText(line.count);
        const QString amount = moneyText(lineAmount(line));
        // The least width keeps titles wrapping at the same place for all short amounts.
        const int amountWidth = std::max(56, ui::textWidth(amount, amountStyle));
        const bool ticked = m_row.sent && !line.isVoid();
        if (m_painter) {
            const QRect first = nextLine();
            ui::drawText(*m_painter, first, count, style);
            ui::drawText(*m_painter, first, amount, amountStyle, ui::alignEnd);
            if (ticked) {
                const bool printed = line.printKot != 0;
                // The tick sits just left of the amount, in the strip of tickWidth that the title
                // gives up below. A double tick marks a line whose printKot is not 0.
                ui::drawIcon(
                    *m_painter,
                    {first.right() - amountWidth - tickWidth, first.top(), 18, first.height()},
                    printed ? ui::Icon::DoneAll : ui::Icon::Done,
                    printed ? Tone::Success : Tone::Muted, 18);
            }
        }
        // Indents the rest of the row for good, so the details line up under the title. A count of
        // one or two characters takes 32; a longer one, such as "0.125", takes its own width and
        // 12 more.
        m_rest.adjust(count.size() < 3 ? 32 : ui::textWidth(count, style) + side, 0, 0, 0);
        placeWrapped(titleOf(m_row), style,
                     m_rest.width() - amountWidth - ui::gap - (ticked ? tickWidth : 0));
    }

    void placeWrapped(const QString& text, const TextStyle& style, int width)
    {
        // Measured with the very width it is drawn in, as another width could wrap into a
        // different number of lines.
        const int height = ui::wrappedTextHeight(text, style, width);
        if (m_painter)
            ui::drawWrappedText(*m_painter, {m_rest.topLeft(), QSize(width, height)}, text, style);
        m_rest.adjust(0, height, 0, 0);
    }

    const OrderRow& m_row;
    QRect m_rest;
    QPainter* m_painter;
};

int contentHeight(const OrderRow& row, int width)
{
    return RowLayout(row, {0, 0, width, 0}, nullptr).bottom();
}

void paint(QPainter& painter, const OrderRow& row, const ui::Cell& cell)
{
    if (cell.selected || row.highlighted)
        ui::paintCard(painter, {cell.area, cell.index, true});
    else if (row.line.isInCombo())
        painter.fillRect(QRect(cell.area.topLeft(), QSize(2, cell.area.height() + rowGap)),
                         ui::colour(Tone::AccentText));
    // A row of one line is centred in the least height of a target.
    const bool padded = cell.area.height() == ui::touchSize;
    // A content height 10 below the least height moves the row down by 5. Taller rows start at the
    // top, which leaves the room for controls at their foot.
    const int shift = padded ? (ui::touchSize - contentHeight(row, cell.area.width())) / 2 : 0;
    const RowLayout drawn(row, cell.area.translated(0, shift), &painter);
}

ui::ItemLook<OrderRow> look(int roomForControls)
{
    return {describe, paint, [roomForControls](const OrderRow& row, const ui::Cell& cell) {
                // Room for controls is added only to the selected row, so a row's height changes
                // with the selection.
                return std::max(ui::touchSize, contentHeight(row, cell.area.width())
                                                   + (cell.selected ? roomForControls : 0));
            }};
}

QString comboName(const OrderModel& line)
{
    const auto combo = Registry::find<DatabaseController>().offers().comboCoreSingle(line.comboId);
    // A combo that is no longer found still gets a heading, under a general name.
    return combo ? combo->comboName : "Combo";
}

} // namespace

std::vector<OrderRow> orderRows(std::vector<OrderModel> lines)
{
    // Needs all lines together, so it runs before they are moved out one by one.
    setComboCombinedPrices(lines);
    std::vector<OrderRow> rows;
    rows.reserve(lines.size());
    for (OrderModel& line : lines) {
        // Compares with the last finished row, as the previous element of lines has been moved
        // from. Batches 7, 7, 8 in a row give headings on the first and third line.
        const bool opensCombo =
            line.isInCombo() && (rows.empty() || rows.back().line.comboBatch != line.comboBatch);
        // Taken before the move below, while the line can still be read.
        const QString heading = opensCombo ? comboName(line) : QString();
        rows.push_back({.line = std::move(line), .comboHeading = heading});
    }
    return rows;
}

QString lineTitle(const OrderModel& line)
{
    const QString size = line.size.value_or("");
    return size.isEmpty() ? line.menu.name : line.menu.name + " · " + size;
}

QString quantityText(double count)
{
    // Keeps three decimals, which hides the residue of floating-point sums: 0.30000000000000004
    // becomes 0.3, and 1.23456 becomes 1.235.
    return compactText(std::round(count * 1000) / 1000);
}

// The spacing must remain the rowGap that paint() uses, or the combo bars would no longer meet.
OrderList::OrderList(const QString& emptyText, int roomForControls)
    : ListOf({.name = "Order lines",
              .emptyText = emptyText,
              .emptyIcon = ui::Icon::ReceiptLong,
              .spacing = rowGap},
             look(roomForControls))
{}

} // namespace vanu
