#include "screens/kitchen_display/kds_card_layout.h"

#include "base/clock.h"
#include "base/date_text.h"
#include "model/ticket_status.h"
#include "screens/kitchen_display/kds_palette.h"
#include "services/kitchen_display/kds_prefs.h"
#include "services/printing/prepared_ticket.h"
#include "services/printing/print_prefs.h"
#include "ui/theme.h"

#include <QFontMetricsF>

#include <cmath>

namespace vanu::kds {
namespace {

constexpr int margin = 10;
constexpr int checkSize = 26;
constexpr int comboIndent = 45;
constexpr int linesMinimum = 170;
/// Between the parts of one line, and between one line and the next: a line's size, note and
/// modifiers stand nearer their own line than the next.
constexpr qreal withinLine = 2;
constexpr qreal betweenLines = 12;

qreal textHeight(const QFont& font, qreal width, const QString& text)
{
    const QFontMetricsF metrics(font);
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

qreal textWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

/// One part of the row of who and where the ticket is for.
struct RowPart {
    QString text;
    QFont font;
    /// The table's name, in a size of its own, after the order type.
    QString table = {};
    QFont tableFont = {};

    /// Its width on one line.
    [[nodiscard]] qreal width() const
    {
        const qreal own = textWidth(font, text);
        return table.isEmpty() ? own : own + textWidth(tableFont, ' ' + table);
    }
};

/// Lays one card out from top to bottom, each part below the one before.
class CardLayouter {
public:
    CardLayouter(const KdsTicket& ticket, const CardStyle& style, int width)
        : m_ticket(ticket),
          m_style(style),
          m_inner(width - 2 * margin),
          m_text(style.dark ? kds::textColor : kds::black)
    {
        m_laid.width = width;
        m_laid.dark = style.dark;
    }

    CardLayout lay(int mostHeight)
    {
        header();
        whoAndWhere();
        scheduled();
        // The divider is drawn as an empty piece.
        m_laid.pieces.push_back(
            {QRectF(margin, m_y, m_inner, 1), {}, {}, kds::withOpacity(m_text, 0.3), 0});
        m_y += 7;
        const qreal linesTop = m_y;
        if (!m_style.mini)
            lines(mostHeight);
        if (!m_style.mini && !m_style.reduced)
            m_y = std::max(m_y, linesTop + linesMinimum);
        orderNote();
        buttons();
        m_laid.height = static_cast<int>(std::ceil(m_y));
        return std::move(m_laid);
    }

private:
    void header()
    {
        m_laid.headerHeight = std::max<qreal>(QFontMetricsF(m_style.title).height(), 26) + 16;
        m_y = m_laid.headerHeight + 6;
    }

    [[nodiscard]] std::vector<RowPart> rowParts() const
    {
        const TicketsObject& ticket = m_ticket.ticket;
        std::vector<RowPart> parts{{orderTypeText(ticket.ticketType), cardFont(18)}};
        if (ticket.tableId && !m_ticket.tableName.isEmpty()
            && namesTable(ticket.ticketType, ticket.pagerNo)) {
            parts.back().table = m_ticket.tableName;
            parts.back().tableFont = m_style.table;
        }
        if (const QString name = ticket.customerName.value_or(QString()); !name.isEmpty())
            parts.push_back({wrappedCustomerName(name), m_style.customer});
        if (ticket.pagerNo && !ticket.pagerNo->isEmpty()) {
            // Named, so that the kitchen does not take it for any other number on the card.
            const QString word = Pref::get(prefs::pagerLabel);
            parts.push_back(
                {pagerLabelOf(ticket.pagerNo, word.isEmpty() ? prefs::pagerLabel.fallback : word)
                     + ' ' + *ticket.pagerNo,
                 cardFont(18)});
        }
        if (ticket.kioskBufferTime)
            parts.push_back(
                {"Delivery Time " + dateText(*ticket.kioskBufferTime, "hh:mm aa"), cardFont(18)});
        return parts;
    }

    /// The parts share the row equally while each fits its share; one that would have to wrap
    /// starts a row of its own, so that "Delivery Time 02:52 PM" reads on one line.
    void whoAndWhere()
    {
        const std::vector<RowPart> parts = rowParts();
        std::vector<RowPart> row;
        qreal widest = 0;
        for (const RowPart& part : parts) {
            const qreal width = std::max(widest, part.width());
            if (!row.empty() && width > m_inner / static_cast<qreal>(row.size() + 1)) {
                rowOf(row);
                row.clear();
                widest = 0;
            }
            row.push_back(part);
            widest = std::max(widest, part.width());
        }
        rowOf(row);
        m_y += 6 - withinLine;
    }

    void rowOf(const std::vector<RowPart>& parts)
    {
        const qreal share = m_inner / static_cast<qreal>(parts.size());
        qreal height = 0;
        for (const RowPart& part : parts) {
            const bool oneLine = part.table.isEmpty() || part.width() <= share;
            const qreal own = textHeight(part.font, share, part.text);
            const qreal table =
                part.table.isEmpty() ? 0 : textHeight(part.tableFont, share, part.table);
            height = std::max(height, oneLine ? std::max(own, table) : own + table);
        }
        for (std::size_t index = 0; index < parts.size(); ++index)
            rowPart(parts[index],
                    QRectF(margin + share * static_cast<qreal>(index), m_y, share, height));
        m_y += height + withinLine;
    }

    /// The order type and the table's name share a line when both fit, or the name goes under it.
    void rowPart(const RowPart& part, const QRectF& cell)
    {
        if (part.table.isEmpty()) {
            m_laid.pieces.push_back(
                {cell, part.text, part.font, m_text, Qt::AlignCenter | Qt::TextWordWrap});
            return;
        }
        const qreal typeWidth = textWidth(part.font, part.text);
        const qreal tableWidth = textWidth(part.tableFont, part.table);
        const qreal typeHeight = textHeight(part.font, cell.width(), part.text);
        const qreal tableHeight = textHeight(part.tableFont, cell.width(), part.table);
        if (part.width() <= cell.width()) {
            const qreal left = cell.center().x() - part.width() / 2;
            const qreal tall = std::max(typeHeight, tableHeight);
            const qreal top = cell.center().y() - tall / 2;
            m_laid.pieces.push_back({QRectF(left, top, typeWidth + 1, tall), part.text, part.font,
                                     m_text, Qt::AlignLeft | Qt::AlignBottom});
            m_laid.pieces.push_back(
                {QRectF(left + part.width() - tableWidth, top, tableWidth + 1, tall), part.table,
                 part.tableFont, m_text, Qt::AlignLeft | Qt::AlignBottom, true});
            return;
        }
        m_laid.pieces.push_back({QRectF(cell.left(), cell.top(), cell.width(), typeHeight),
                                 part.text, part.font, m_text, Qt::AlignCenter | Qt::TextWordWrap});
        m_laid.pieces.push_back(
            {QRectF(cell.left(), cell.top() + typeHeight, cell.width(), tableHeight), part.table,
             part.tableFont, m_text, Qt::AlignCenter | Qt::TextWordWrap, true});
    }

    void scheduled()
    {
        const TicketsObject& ticket = m_ticket.ticket;
        if (ticket.deliveryType != QString("SCHEDULED") || !ticket.deliveryTime)
            return;
        const QString when = " Scheduled " + ifNotToday(*ticket.deliveryTime, Clock::now())
                             + " On  " + dateText(*ticket.deliveryTime, " hh:mmaa") + ' ';
        text(when, cardFont(18), m_text, margin, m_inner);
        m_y += 6 - withinLine;
    }

    void text(const QString& words, const QFont& font, const QColor& colour, qreal left,
              qreal width)
    {
        const qreal height = textHeight(font, width, words);
        m_laid.pieces.push_back({QRectF(left, m_y, width, height), words, font, colour,
                                 Qt::AlignLeft | Qt::TextWordWrap});
        m_y += height + withinLine;
    }

    void lines(int mostHeight)
    {
        // Where each line's block begins, in case the card must stop before it.
        std::vector<std::pair<std::size_t, qreal>> starts;
        for (const LineBlock& block : m_ticket.lines) {
            starts.emplace_back(m_laid.pieces.size(), m_y);
            line(block);
        }
        // A card taller than the display would take its button out of sight.
        const qreal tail = noteHeight() + m_style.buttonHeight + margin;
        if (mostHeight > 0 && !m_style.wholeView && m_y + tail > mostHeight && !starts.empty())
            cutLines(starts, mostHeight - tail);
    }

    /// The product line with its tick at the right; beneath it, in the room beside the tick, its
    /// size, kitchen note and modifiers. The block is at least as tall as a fingertip, so that the
    /// ticks of two lines never share one.
    void line(const LineBlock& block)
    {
        const OrderModel& line = block.line;
        if (!block.comboHeading.isEmpty())
            text(block.comboHeading, m_style.combo, m_text, margin, m_inner);
        const qreal left = margin + (block.indented ? comboIndent : 0);
        const qreal beside = margin + m_inner - left - ui::touchSize;
        const bool done = KdsController::isCompleted(line);
        QColor colour = m_text;
        if (done)
            colour = kds::green;
        else if (line.isVoid() && (m_style.dark || m_style.wholeView))
            colour = kds::strikeThroughColor;
        QFont font = m_style.product;
        font.setItalic(block.comboLine);
        font.setStrikeOut(line.isVoid() || done);
        const qreal top = m_y;
        const QString words = productLineText(line, m_style.alternativeCount);
        text(words, font, colour, left, beside);
        if (line.id) {
            const QRectF box(margin + m_inner - checkSize, top, checkSize, checkSize);
            m_laid.hits.push_back({box, CardTarget::Tick, *line.id, done, words});
        }
        if (line.size && !line.size->isEmpty())
            text("         " + *line.size, m_style.size, m_text, left, beside);
        if (line.kitchenNote && !line.kitchenNote->isEmpty())
            text("           " + *line.kitchenNote, m_style.kitchenNote, m_text, left, beside);
        for (const ModifierModel& modifier : line.modifiers) {
            text("    " + modifier.name + " (" + QString::number(modifier.quantity) + ')',
                 m_style.modifier, m_text, left, beside);
        }
        if (line.id)
            m_y = std::max(m_y, top + ui::touchSize - 4);
        m_y += betweenLines - withinLine;
    }

    /// Keeps the lines that leave room for a note of how many more there are.
    void cutLines(const std::vector<std::pair<std::size_t, qreal>>& starts, qreal bottom)
    {
        const QFont moreFont = cardFont(m_style.product.pixelSize(), QFont::DemiBold);
        const auto moreText = [](std::size_t hidden) {
            return QString("+ %1 more %2").arg(hidden).arg(hidden == 1 ? "line" : "lines");
        };
        const qreal limit = bottom - textHeight(moreFont, m_inner, moreText(starts.size())) - 4;
        std::size_t kept = 0;
        while (kept < starts.size()
               && (kept + 1 < starts.size() ? starts[kept + 1].second : m_y) <= limit)
            ++kept;
        kept = std::min(kept, starts.size() - 1);
        const qreal cut = starts[kept].second;
        m_laid.pieces.resize(starts[kept].first);
        std::erase_if(m_laid.hits, [&](const CardHit& hit) { return hit.area.top() >= cut; });
        m_y = cut;
        text(moreText(starts.size() - kept), moreFont, m_text, margin, m_inner);
        m_y += 4 - withinLine;
    }

    [[nodiscard]] QString noteWords() const
    {
        const QString note = m_ticket.ticket.co_ref_note.value_or(QString());
        return note.isEmpty() ? QString() : "Order note:  " + note;
    }

    [[nodiscard]] static QFont noteFont() { return cardFont(16, QFont::Light); }

    [[nodiscard]] qreal noteHeight() const
    {
        const QString words = noteWords();
        return words.isEmpty() ? 0 : textHeight(noteFont(), m_inner, words) + 6;
    }

    void orderNote()
    {
        const QString words = noteWords();
        if (words.isEmpty())
            return;
        text(words, noteFont(),
             m_style.dark ? kds::withOpacity(kds::white, 0.7) : kds::withOpacity(kds::black, 0.87),
             margin, m_inner);
        m_y += 6 - withinLine;
    }

    void buttons()
    {
        const qreal height = m_style.buttonHeight;
        const qreal expandWidth = std::max(height, 48.0);
        m_laid.bumpButton = QRectF(margin, m_y, m_inner - expandWidth - 6, height);
        m_laid.expandButton = QRectF(margin + m_inner - expandWidth, m_y, expandWidth, height);
        m_laid.hits.push_back({m_laid.bumpButton, CardTarget::Toggle, {}, false});
        m_laid.hits.push_back({m_laid.expandButton, CardTarget::Expand, {}, false});
        m_y += height + margin;
    }

    const KdsTicket& m_ticket;
    const CardStyle& m_style;
    const qreal m_inner;
    const QColor m_text;
    CardLayout m_laid;
    qreal m_y = 0;
};

} // namespace

QFont cardFont(double size, QFont::Weight weight, bool italic, bool struck)
{
    QFont font(QStringList{"Inter"}, -1, weight, italic);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setStrikeOut(struck);
    return font;
}

CardStyle CardStyle::read(bool wholeView, bool dark)
{
    const double noteSize = kitchenNoteSize.read();
    return {.title = cardFont(shortIdSize.read(), QFont::DemiBold),
            .table = cardFont(tableNameSize.read()),
            .customer = cardFont(customerNameSize.read(), QFont::Light),
            .product = cardFont(productSize.read(), wholeView ? QFont::Normal : QFont::Light),
            .size = cardFont(noteSize, QFont::Light),
            .kitchenNote = cardFont(noteSize, QFont::Light, true),
            .modifier = cardFont(modifierSize.read(), QFont::Light),
            .combo = cardFont(comboSize.read(), QFont::DemiBold, true),
            .buttonHeight = std::max(24.0, doneButtonHeight.read()),
            .alternativeCount = !wholeView && Pref::get(prefs::kdsAlternativeCount),
            .mini = Pref::get(prefs::kdsMiniMode),
            .reduced = Pref::get(prefs::kdsReduced),
            .wholeView = wholeView,
            .dark = dark};
}

CardLayout layCard(const KdsTicket& ticket, const CardStyle& style, int width, int mostHeight)
{
    return CardLayouter(ticket, style, width).lay(mostHeight);
}

std::vector<Stamp> stampsOf(const TicketsObject& ticket)
{
    std::vector<Stamp> stamps;
    if (ticket.ticketStatus == ticketStatuses::voided)
        stamps.push_back(Stamp::Void);
    if (KdsController::isCompletedHere(ticket))
        stamps.push_back(Stamp::Retrieved);
    if (ticket.ticketStatus == ticketStatuses::hold)
        stamps.push_back(Stamp::Hold);
    return stamps;
}

QString stampText(Stamp stamp)
{
    switch (stamp) {
    case Stamp::Void:
        return "Void";
    case Stamp::Retrieved:
        return "Retrieved";
    case Stamp::Hold:
        return "HOLD";
    }
    Q_UNREACHABLE();
}

} // namespace vanu::kds
