#include "screens/kitchen_display/kds_ticket_card.h"

#include "base/clock.h"
#include "base/date_text.h"
#include "screens/kitchen_display/kds_palette.h"
#include "services/kitchen_display/kds_prefs.h"
#include "services/kitchen_display/kds_rules.h"
#include "services/printing/prepared_ticket.h"
#include "services/printing/print_prefs.h"
#include "ui/icon.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vanu {
namespace {

constexpr int margin = 10;
constexpr int radius = 10;
constexpr int checkSize = 26;
constexpr int comboIndent = 45;
constexpr int linesMinimum = 170;

QFont cardFont(double size, QFont::Weight weight = QFont::Normal, bool italic = false,
               bool struck = false)
{
    QFont font(QStringList{"Inter"}, -1, weight, italic);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setStrikeOut(struck);
    return font;
}

QFont iconFont(int size)
{
    QFont font(QStringList{"Material Icons"}, -1, QFont::Normal);
    font.setPixelSize(size);
    return font;
}

QString glyph(ui::Icon icon)
{
    const auto code = static_cast<char32_t>(icon);
    return QString::fromUcs4(&code, 1);
}

qreal textHeight(const QFont& font, qreal width, const QString& text)
{
    const QFontMetricsF metrics(font);
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

bool isVoidStatus(const TicketsObject& ticket)
{
    return ticket.ticketStatus == QString("VOID");
}

bool isHeld(const TicketsObject& ticket)
{
    return ticket.ticketStatus == QString("HOLD");
}

/// A place on the card that takes a tap. The card paints it.
class TapSpot : public QAbstractButton {
public:
    TapSpot(QWidget* card, std::function<void()> action) : QAbstractButton(card)
    {
        setFocusPolicy(Qt::NoFocus);
        connect(this, &QAbstractButton::clicked, this, std::move(action));
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

} // namespace

KdsTicketCard::KdsTicketCard(KdsTicket ticket, KdsCardLook look, KdsCardActions actions)
    : m_ticket(std::move(ticket)), m_look(look), m_actions(std::move(actions))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(m_ticket.ticket.shortId.value_or(QString()));
    m_reading = new QWidget(this);
    m_reading->setGeometry(0, 0, 1, 1);
}

void KdsTicketCard::setTicket(KdsTicket ticket)
{
    m_ticket = std::move(ticket);
    relayout();
    updateGeometry();
    update();
}

void KdsTicketCard::setLook(KdsCardLook look)
{
    m_look = look;
    relayout();
    update();
}

bool KdsTicketCard::isDark() const
{
    return ui::isDarkTheme();
}

QColor KdsTicketCard::cardText() const
{
    return isDark() ? kds::textColor : kds::black;
}

void KdsTicketCard::setMostHeight(int height)
{
    if (height == m_mostHeight)
        return;
    m_mostHeight = height;
    relayout();
    updateGeometry();
    update();
}

int KdsTicketCard::heightForWidth(int width) const
{
    // The grid asks again at every change of the display; the card is laid out for its own width.
    if (width == m_layout.width)
        return m_layout.height;
    return lay(width).height;
}

QSize KdsTicketCard::sizeHint() const
{
    const int width = this->width() > 0 ? this->width() : 320;
    return {width, heightForWidth(width)};
}

void KdsTicketCard::resizeEvent(QResizeEvent*)
{
    relayout();
}

void KdsTicketCard::relayout()
{
    m_layout = lay(width());
    m_layout.dark = isDark();
    for (QWidget* spot : std::exchange(m_spots, {}))
        spot->deleteLater();
    const bool covered = m_look.saving && !m_look.wholeView;
    QStringList reading{m_ticket.ticket.shortId.value_or(QString())};
    for (const Piece& piece : m_layout.pieces) {
        if (piece.sameLine && reading.size() > 1)
            reading.last() += ' ' + piece.text.trimmed();
        else
            reading << piece.text.trimmed();
    }
    if (KdsController::isCompletedHere(m_ticket.ticket))
        reading << "Retrieved";
    if (m_ticket.ticket.ticketStatus == QString("VOID"))
        reading << "Void";
    if (m_ticket.ticket.ticketStatus == QString("HOLD"))
        reading << "HOLD";
    reading.removeAll(QString());
    m_reading->setAccessibleName(covered ? QString() : reading.join('\n'));
    if (covered)
        return;
    for (const Hit& hit : m_layout.hits) {
        auto* spot = new TapSpot(this, [this, hit] { act(hit); });
        QRect area = hit.area.toAlignedRect().adjusted(-4, -4, 4, 4);
        if (hit.target == Target::Tick) {
            // A fingertip around the box, reaching no further right than before.
            const QPoint centre = area.center();
            area.setSize(area.size().expandedTo(QSize(ui::touchSize, ui::touchSize)));
            area.moveCenter(centre);
            area.moveRight(hit.area.toAlignedRect().right() + 4);
        }
        spot->setGeometry(area);
        switch (hit.target) {
        case Target::Toggle:
            spot->setText(KdsController::isCompletedHere(m_ticket.ticket) ? "Move To Pending"
                                                                          : "Done");
            break;
        case Target::Expand:
            spot->setAccessibleName("Expand");
            break;
        case Target::Tick:
            spot->setAccessibleName((hit.done ? "Undo " : "Tick ") + hit.label);
            break;
        }
        spot->show();
        m_spots.push_back(spot);
    }
}

KdsTicketCard::Layout KdsTicketCard::lay(int width) const
{
    Layout laid{.width = width};
    const TicketsObject& ticket = m_ticket.ticket;
    const qreal inner = width - 2 * margin;
    const QColor text = cardText();
    qreal y = 0;

    const QFont headerFont = cardFont(kds::shortIdSize.read(), QFont::DemiBold);
    laid.headerHeight = std::max<qreal>(QFontMetricsF(headerFont).height(), 26) + 16;
    y = laid.headerHeight + 6;

    // Order type and table, customer, pager and pick-up time share one row.
    struct RowPart {
        QString text;
        QFont font;
        /// The table's name, in a size of its own, after the order type.
        QString table = {};
        QFont tableFont = {};
    };
    std::vector<RowPart> parts;
    parts.push_back({kds::orderTypeText(ticket.ticketType), cardFont(18)});
    if (ticket.tableId && !m_ticket.tableName.isEmpty()
        && kds::namesTable(ticket.ticketType, ticket.pagerNo)) {
        parts.back().table = m_ticket.tableName;
        parts.back().tableFont = cardFont(kds::tableNameSize.read());
    }
    if (const QString name = ticket.customerName.value_or(QString()); !name.isEmpty())
        parts.push_back(
            {kds::wrappedCustomerName(name), cardFont(kds::customerNameSize.read(), QFont::Light)});
    if (ticket.pagerNo && !ticket.pagerNo->isEmpty()) {
        // Named, so that the kitchen does not take it for any other number on the card.
        const QString word = Pref::get(prefs::pagerLabel);
        parts.push_back(
            {pagerLabelOf(ticket.pagerNo, word.isEmpty() ? prefs::pagerLabel.fallback : word) + ' '
                 + *ticket.pagerNo,
             cardFont(18)});
    }
    if (ticket.kioskBufferTime)
        parts.push_back(
            {"Delivery Time " + dateText(*ticket.kioskBufferTime, "hh:mm aa"), cardFont(18)});
    const qreal partWidth = inner / static_cast<qreal>(parts.size());
    // The order type and the table's name share a line when both fit, or the name goes under it.
    const auto widthOf = [](const QFont& font, const QString& words) {
        return QFontMetricsF(font).horizontalAdvance(words);
    };
    const RowPart& where = parts.front();
    const qreal typeWidth = widthOf(where.font, where.text);
    const qreal tableWidth = where.table.isEmpty() ? 0 : widthOf(where.tableFont, where.table);
    const qreal blank = widthOf(where.tableFont, " ");
    const bool oneLine = where.table.isEmpty() || typeWidth + blank + tableWidth <= partWidth;
    const qreal typeHeight = textHeight(where.font, partWidth, where.text);
    const qreal tableHeight =
        where.table.isEmpty() ? 0 : textHeight(where.tableFont, partWidth, where.table);
    qreal rowHeight = oneLine ? std::max(typeHeight, tableHeight) : typeHeight + tableHeight;
    for (const RowPart& part : parts)
        rowHeight = std::max(rowHeight, textHeight(part.font, partWidth, part.text));
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const QRectF cell(margin + partWidth * static_cast<qreal>(index), y, partWidth, rowHeight);
        if (index > 0 || where.table.isEmpty()) {
            laid.pieces.push_back({cell, parts[index].text, parts[index].font, text,
                                   Qt::AlignCenter | Qt::TextWordWrap});
        } else if (oneLine) {
            const qreal left = cell.center().x() - (typeWidth + blank + tableWidth) / 2;
            const qreal top = cell.center().y() - std::max(typeHeight, tableHeight) / 2;
            const qreal bottom = top + std::max(typeHeight, tableHeight);
            laid.pieces.push_back({QRectF(left, top, typeWidth + 1, bottom - top), where.text,
                                   where.font, text, Qt::AlignLeft | Qt::AlignBottom});
            laid.pieces.push_back(
                {QRectF(left + typeWidth + blank, top, tableWidth + 1, bottom - top), where.table,
                 where.tableFont, text, Qt::AlignLeft | Qt::AlignBottom, true});
        } else {
            laid.pieces.push_back({QRectF(cell.left(), y, partWidth, typeHeight), where.text,
                                   where.font, text, Qt::AlignCenter | Qt::TextWordWrap});
            laid.pieces.push_back({QRectF(cell.left(), y + typeHeight, partWidth, tableHeight),
                                   where.table, where.tableFont, text,
                                   Qt::AlignCenter | Qt::TextWordWrap, true});
        }
    }
    y += rowHeight + 6;

    if (ticket.deliveryType == QString("SCHEDULED") && ticket.deliveryTime) {
        const QString when = " Scheduled " + kds::ifNotToday(*ticket.deliveryTime, Clock::now())
                             + " On  " + dateText(*ticket.deliveryTime, " hh:mmaa") + ' ';
        const QFont font = cardFont(18);
        const qreal height = textHeight(font, inner, when);
        laid.pieces.push_back(
            {QRectF(margin, y, inner, height), when, font, text, Qt::AlignLeft | Qt::TextWordWrap});
        y += height + 6;
    }

    // The divider is drawn as an empty piece.
    laid.pieces.push_back({QRectF(margin, y, inner, 1), {}, {}, kds::withOpacity(text, 0.3), 0});
    y += 7;

    const QString note = ticket.co_ref_note.value_or(QString());
    const QString noteWords = "Order note:  " + note;
    const QFont noteFont = cardFont(16, QFont::Light);
    const qreal noteHeight = note.isEmpty() ? 0 : textHeight(noteFont, inner, noteWords) + 6;

    const bool mini = Pref::get(prefs::kdsMiniMode);
    const bool reduced = Pref::get(prefs::kdsReduced);
    const qreal linesTop = y;
    if (!mini) {
        const bool alternative = !m_look.wholeView && Pref::get(prefs::kdsAlternativeCount);
        const double noteSize = kds::kitchenNoteSize.read();
        // Where each line's block begins, in case the card must stop before it.
        std::vector<std::pair<std::size_t, qreal>> starts;
        for (const kds::LineBlock& block : m_ticket.lines) {
            starts.emplace_back(laid.pieces.size(), y);
            const OrderModel& line = block.line;
            const qreal left = margin + (block.indented ? comboIndent : 0);
            const qreal width = margin + inner - left;
            const auto add = [&](const QString& words, const QFont& font, const QColor& colour,
                                 qreal textWidth) {
                const qreal height = textHeight(font, textWidth, words);
                laid.pieces.push_back({QRectF(left, y, textWidth, height), words, font, colour,
                                       Qt::AlignLeft | Qt::TextWordWrap});
                y += height + 2;
            };
            if (!block.comboHeading.isEmpty()) {
                laid.pieces.push_back({QRectF(margin, y, inner, 0), {}, {}, {}, 0});
                const QFont font = cardFont(kds::comboSize.read(), QFont::DemiBold, true);
                const qreal height = textHeight(font, inner, block.comboHeading);
                laid.pieces.back() = {QRectF(margin, y, inner, height), block.comboHeading, font,
                                      text, Qt::AlignLeft | Qt::TextWordWrap};
                y += height + 2;
            }
            const bool done = KdsController::isCompleted(line);
            QColor colour = text;
            if (done)
                colour = kds::green;
            else if (line.isVoid() && (isDark() || m_look.wholeView))
                colour = kds::strikeThroughColor;
            const QFont font =
                cardFont(kds::productSize.read(), m_look.wholeView ? QFont::Normal : QFont::Light,
                         block.comboLine, line.isVoid() || done);
            const qreal lineTop = y;
            const QString words = kds::productLineText(line, alternative);
            add(words, font, colour, width - checkSize - 8);
            if (line.id) {
                const QRectF box(margin + inner - checkSize, lineTop, checkSize, checkSize);
                laid.hits.push_back({box, Target::Tick, *line.id, done, words});
                // The small box takes a fingertip's room, which the next line leaves free.
                y = std::max(y, lineTop + ui::touchSize - 4);
            }
            if (line.size && !line.size->isEmpty())
                add("         " + *line.size, cardFont(noteSize, QFont::Light), text, width);
            if (line.kitchenNote && !line.kitchenNote->isEmpty())
                add("           " + *line.kitchenNote, cardFont(noteSize, QFont::Light, true), text,
                    width);
            for (const ModifierModel& modifier : line.modifiers) {
                add("    " + modifier.name + " (" + QString::number(modifier.quantity) + ')',
                    cardFont(kds::modifierSize.read(), QFont::Light), text, width);
            }
            y += 4;
        }
        // A card taller than the display would take its button out of sight.
        const qreal tail = noteHeight + std::max(24.0, kds::doneButtonHeight.read()) + margin;
        if (m_mostHeight > 0 && !m_look.wholeView && y + tail > m_mostHeight && !starts.empty()) {
            const QFont moreFont = cardFont(kds::productSize.read(), QFont::DemiBold);
            const auto moreText = [](std::size_t hidden) {
                return QString("+ %1 more %2").arg(hidden).arg(hidden == 1 ? "line" : "lines");
            };
            const qreal limit =
                m_mostHeight - tail - textHeight(moreFont, inner, moreText(starts.size())) - 4;
            std::size_t kept = 0;
            while (kept < starts.size()
                   && (kept + 1 < starts.size() ? starts[kept + 1].second : y) <= limit)
                ++kept;
            kept = std::min(kept, starts.size() - 1);
            const qreal cut = starts[kept].second;
            laid.pieces.resize(starts[kept].first);
            std::erase_if(laid.hits, [&](const Hit& hit) { return hit.area.top() >= cut; });
            const std::size_t hidden = starts.size() - kept;
            const QString more = moreText(hidden);
            const qreal height = textHeight(moreFont, inner, more);
            laid.pieces.push_back({QRectF(margin, cut, inner, height), more, moreFont, text,
                                   Qt::AlignLeft | Qt::TextWordWrap});
            y = cut + height + 4;
        }
    }
    if (!mini && !reduced)
        y = std::max(y, linesTop + linesMinimum);

    if (!note.isEmpty()) {
        laid.pieces.push_back(
            {QRectF(margin, y, inner, noteHeight - 6), noteWords, noteFont,
             isDark() ? kds::withOpacity(kds::white, 0.7) : kds::withOpacity(kds::black, 0.87),
             Qt::AlignLeft | Qt::TextWordWrap});
        y += noteHeight;
    }

    const qreal buttonHeight = std::max(24.0, kds::doneButtonHeight.read());
    const qreal expandWidth = std::max(buttonHeight, 48.0);
    laid.bumpButton = QRectF(margin, y, inner - expandWidth - 6, buttonHeight);
    laid.expandButton = QRectF(margin + inner - expandWidth, y, expandWidth, buttonHeight);
    laid.hits.push_back({laid.bumpButton, Target::Toggle, {}, false});
    laid.hits.push_back({laid.expandButton, Target::Expand, {}, false});
    y += buttonHeight + margin;
    laid.height = static_cast<int>(std::ceil(y));
    return laid;
}

void KdsTicketCard::updateAge()
{
    // The band's colour follows the age too.
    update(0, 0, width(), static_cast<int>(std::ceil(m_layout.headerHeight)) + 2);
}

void KdsTicketCard::paintEvent(QPaintEvent* event)
{
    // The clock redraws only the header: what lies outside the region is not drawn at all.
    const QRectF dirty = event->rect();
    if (m_layout.dark != isDark())
        relayout();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QPainterPath shape;
    shape.addRoundedRect(card, radius, radius);
    painter.fillPath(shape, isDark() ? kds::withOpacity(kds::white, 0.12) : kds::white);

    if (m_look.saving && !m_look.wholeView) {
        painter.setPen(QPen(cardText(), 4, Qt::SolidLine, Qt::RoundCap));
        const QRectF ring(card.center() - QPointF(18, 18), QSizeF(36, 36));
        const int turn = static_cast<int>(Clock::nowMs() % 1000) * 360 / 1000;
        painter.drawArc(ring, -turn * 16, 270 * 16);
    } else {
        const Layout& laid = m_layout;
        paintHeader(painter, laid);
        // Beneath the text, so that a stamp never hides a line.
        paintStamps(painter);
        for (const Piece& piece : laid.pieces) {
            if (!piece.area.intersects(dirty))
                continue;
            if (piece.text.isEmpty()) {
                painter.fillRect(piece.area, piece.colour);
                continue;
            }
            painter.setFont(piece.font);
            painter.setPen(piece.colour);
            painter.drawText(piece.area, piece.flags, piece.text);
        }
        for (const Hit& hit : laid.hits) {
            if (hit.target != Target::Tick || !hit.area.intersects(dirty))
                continue;
            const QRectF box = hit.area.adjusted(3, 3, -3, -3);
            const QColor fill = m_look.wholeView ? kds::orange : isDark() ? kds::white : kds::black;
            const QColor tick = m_look.wholeView ? kds::white : isDark() ? kds::black : kds::white;
            painter.setPen(QPen(fill, 2));
            painter.setBrush(hit.done ? QBrush(fill) : Qt::NoBrush);
            painter.drawRoundedRect(box, 3, 3);
            if (hit.done) {
                painter.setFont(iconFont(static_cast<int>(box.height())));
                painter.setPen(tick);
                painter.drawText(box, Qt::AlignCenter, glyph(ui::Icon::Check));
            }
        }
        if (laid.bumpButton.united(laid.expandButton).intersects(dirty))
            paintButtons(painter, laid);
    }

    const bool selected = m_look.selected || m_look.wholeView;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(selected ? QPen(kds::selection, 4)
                            : QPen(kds::withOpacity(kds::white, 0.53), 0.5));
    painter.drawRoundedRect(card, radius, radius);
    if (hasFocus() || (selected && m_hovered)) {
        painter.fillPath(shape, kds::withOpacity(kds::selection, 0.15));
    } else if (m_hovered) {
        painter.fillPath(shape, kds::withOpacity(isDark() ? kds::white : kds::black, 0.06));
    }
}

void KdsTicketCard::paintHeader(QPainter& painter, const Layout& laid) const
{
    const qint64 age = Clock::nowMs() - m_ticket.ticket.createAt;
    const bool alert = kds::isAlert(age, Pref::get(prefs::kdsAlertDuration));
    const QRectF band(1.5, 1.5, width() - 3, laid.headerHeight);
    QPainterPath top;
    top.setFillRule(Qt::WindingFill);
    top.addRoundedRect(band, radius, radius);
    top.addRect(band.adjusted(0, radius, 0, 0));
    painter.fillPath(top, alert ? kds::alertColor : kds::headerColor);

    const QFont ageFont = cardFont(22, QFont::DemiBold);
    const QString ageText = kds::printDuration(age);
    const qreal ageWidth = QFontMetricsF(ageFont).horizontalAdvance(ageText) + 4;
    const QRectF ageArea(band.right() - margin - ageWidth, band.top(), ageWidth, band.height());
    painter.setFont(ageFont);
    painter.setPen(kds::white);
    painter.drawText(ageArea, Qt::AlignVCenter | Qt::AlignRight, ageText);
    painter.setFont(iconFont(22));
    painter.setPen(alert ? kds::withOpacity(kds::white, 0.42) : kds::white);
    painter.drawText(QRectF(ageArea.left() - 28, band.top(), 24, band.height()), Qt::AlignCenter,
                     glyph(ui::Icon::AccessTime));

    QString title = m_ticket.ticket.shortId.value_or(QString());
    if (!m_ticket.priceTagName.isEmpty())
        title += "   " + m_ticket.priceTagName;
    const QFont titleFont = cardFont(kds::shortIdSize.read(), QFont::DemiBold);
    painter.setFont(titleFont);
    painter.setPen(kds::white);
    const QRectF titleArea(band.left() + margin, band.top(), ageArea.left() - 34 - margin,
                           band.height());
    painter.drawText(titleArea, Qt::AlignVCenter | Qt::AlignLeft,
                     ui::elided(title, titleFont, titleArea.width()));
}

void KdsTicketCard::paintButtons(QPainter& painter, const Layout& laid) const
{
    const bool completed = KdsController::isCompletedHere(m_ticket.ticket);
    const QColor face = isDark() ? kds::white : kds::black;
    const QColor ink = isDark() ? kds::black : kds::white;
    QPainterPath bump;
    bump.addRoundedRect(laid.bumpButton, radius, radius);
    painter.fillPath(bump, face);
    const QString label = completed ? "Move To Pending" : "Done";
    const QFont font = cardFont(20, QFont::DemiBold);
    const qreal labelWidth = QFontMetricsF(font).horizontalAdvance(label);
    const qreal start = laid.bumpButton.center().x() - (labelWidth + 30) / 2;
    painter.setPen(ink);
    painter.setFont(iconFont(24));
    painter.drawText(QRectF(start, laid.bumpButton.top(), 26, laid.bumpButton.height()),
                     Qt::AlignCenter, glyph(ui::Icon::CheckCircle));
    painter.setFont(font);
    painter.drawText(
        QRectF(start + 30, laid.bumpButton.top(), labelWidth + 2, laid.bumpButton.height()),
        Qt::AlignVCenter | Qt::AlignLeft, label);

    QPainterPath patch;
    patch.addRoundedRect(laid.expandButton, radius, radius);
    painter.fillPath(patch, isDark() ? kds::withOpacity(kds::white, 0.2)
                                     : kds::withOpacity(kds::black, 0.08));
    painter.setFont(iconFont(28));
    painter.setPen(cardText());
    painter.drawText(laid.expandButton, Qt::AlignCenter, glyph(ui::Icon::OpenInFull));
}

void KdsTicketCard::paintStamps(QPainter& painter) const
{
    const TicketsObject& ticket = m_ticket.ticket;
    std::vector<std::pair<QString, QColor>> stamps;
    if (isVoidStatus(ticket))
        stamps.emplace_back("Void", kds::red);
    if (KdsController::isCompletedHere(ticket))
        stamps.emplace_back("Retrieved", kds::withOpacity(kds::red, 0.5));
    const QFont font = cardFont(40, QFont::Bold);
    const qreal lineHeight = QFontMetricsF(font).height() + 8;
    qreal y = height() / 2.0 - lineHeight * static_cast<qreal>(stamps.size()) / 2;
    for (const auto& [words, colour] : stamps) {
        const qreal textWidth = QFontMetricsF(font).horizontalAdvance(words) + 24;
        const QRectF area(width() / 2.0 - textWidth / 2, y, textWidth, lineHeight);
        painter.fillRect(area, kds::withOpacity(kds::black, 0.12));
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(area, Qt::AlignCenter, words);
        y += lineHeight;
    }
    if (isHeld(ticket)) {
        const QFont holdFont = cardFont(51, QFont::Bold);
        const QRectF area = QRectF(rect());
        painter.setFont(holdFont);
        // A soft yellow glow, offset as a shadow, under the red word.
        for (int blur = 3; blur >= 1; --blur) {
            painter.setPen(kds::withOpacity(kds::yellow, 0.25));
            for (const QPointF offset : {QPointF(3 + blur, 3), QPointF(3 - blur, 3),
                                         QPointF(3, 3 + blur), QPointF(3, 3 - blur)})
                painter.drawText(area.translated(offset), Qt::AlignCenter, "HOLD");
        }
        painter.setPen(kds::withOpacity(kds::yellow, 0.8));
        painter.drawText(area.translated(3, 3), Qt::AlignCenter, "HOLD");
        painter.setPen(kds::red);
        painter.drawText(area, Qt::AlignCenter, "HOLD");
    }
}

void KdsTicketCard::act(const Hit& hit)
{
    switch (hit.target) {
    case Target::Toggle:
        if (m_actions.toggle)
            m_actions.toggle();
        break;
    case Target::Expand:
        if (m_actions.expand)
            m_actions.expand();
        break;
    case Target::Tick:
        if (m_actions.tick)
            m_actions.tick(hit.lineId, !hit.done);
        break;
    }
}

void KdsTicketCard::enterEvent(QEnterEvent*)
{
    m_hovered = true;
    update();
}

void KdsTicketCard::leaveEvent(QEvent*)
{
    m_hovered = false;
    update();
}

} // namespace vanu
