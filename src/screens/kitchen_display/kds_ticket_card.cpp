/*
 * Turns a ticket into text pieces and tap areas, then paints from that stored layout. A new
 * ticket, look, height bound or width runs relayout, which replaces the layout, the text for
 * screen readers and the unpainted buttons over the tap areas; a paint does the same when the
 * theme has changed. A tap goes from its button through act to the callbacks given at
 * construction, and a changed ticket comes back through setTicket. Age and alert colour are worked
 * out at paint time, so they need no new layout.
 */
#include "screens/kitchen_display/kds_ticket_card.h"

#include "base/clock.h"
#include "screens/kitchen_display/kds_palette.h"
#include "services/kitchen_display/kds_prefs.h"
#include "ui/icon.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vanu {
namespace {

using kds::cardFont;
using kds::CardHit;
using kds::CardTarget;

constexpr int margin = 10;
constexpr int radius = 10;

// Sized in pixels, as the boxes that the glyphs are centred in are measured in pixels too.
QFont iconFont(int size)
{
    QFont font(QStringList{"Material Icons"}, -1, QFont::Normal);
    font.setPixelSize(size);
    return font;
}

// An icon's enum value is its code point in the icon font. Converting from UCS-4 also covers code
// points above 0xFFFF, which take two QChars.
QString glyph(ui::Icon icon)
{
    const auto code = static_cast<char32_t>(icon);
    return QString::fromUcs4(&code, 1);
}

/// A place on the card that takes a tap. The card paints it.
class TapSpot : public QAbstractButton {
public:
    TapSpot(QWidget* card, std::function<void()> action) : QAbstractButton(card)
    {
        // A spot that took the focus would also take the keys, and Space would then click it.
        setFocusPolicy(Qt::NoFocus);
        connect(this, &QAbstractButton::clicked, this, std::move(action));
    }

protected:
    // QAbstractButton leaves this pure virtual, so it needs a body even though nothing is drawn.
    void paintEvent(QPaintEvent*) override {}
};

} // namespace

// Makes no layout yet: the first resize event does that, once the width is known.
KdsTicketCard::KdsTicketCard(KdsTicket ticket, KdsCardLook look, KdsCardActions actions)
    : m_ticket(std::move(ticket)), m_look(look), m_actions(std::move(actions))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(m_ticket.ticket.shortId.value_or(QString()));
    // Painted text is out of reach for a screen reader, so this one-pixel child carries the card's
    // content as its accessible name.
    m_reading = new QWidget(this);
    m_reading->setGeometry(0, 0, 1, 1);
}

void KdsTicketCard::setTicket(KdsTicket ticket)
{
    m_ticket = std::move(ticket);
    relayout();
    // A different ticket can need a different height, so the parent layout has to ask
    // heightForWidth again.
    updateGeometry();
    update();
}

// Being selected or saving does not enter lay, so neither changes the height; saving does decide
// whether there are tap spots, hence the relayout.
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

// The stored height is valid for the stored width only while every change of ticket, look or bound
// runs relayout first; a setter that skipped it would hand the grid an old height.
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
    // The list is emptied before the new spots go in. The old ones are deleted later, not at once,
    // because a tap can lead through its callback and setTicket back to here while the tapped spot
    // is still running its click.
    for (QWidget* spot : std::exchange(m_spots, {}))
        spot->deleteLater();
    // While a bump or recall is being saved the card gets no spots, so a second tap cannot start
    // another one.
    const bool covered = m_look.saving && !m_look.wholeView;
    QStringList reading{m_ticket.ticket.shortId.value_or(QString())};
    for (const kds::CardPiece& piece : m_layout.pieces) {
        // Pieces of one line are read as one: "2" followed by a same-line "Soup" becomes "2 Soup".
        // The size test keeps the first piece from being joined to the ticket number.
        if (piece.sameLine && reading.size() > 1)
            reading.last() += ' ' + piece.text.trimmed();
        else
            reading << piece.text.trimmed();
    }
    for (const kds::Stamp stamp : kds::stampsOf(m_ticket.ticket))
        reading << kds::stampText(stamp);
    // Filled areas are pieces without text, and a ticket may lack a number; both would leave blank
    // lines.
    reading.removeAll(QString());
    m_reading->setAccessibleName(covered ? QString() : reading.join('\n'));
    if (covered)
        return;
    for (const CardHit& hit : m_layout.hits) {
        // The spot holds its own copy of the hit. A callback may replace m_layout while act is
        // still using the line id, and a reference into the old layout would dangle.
        auto* spot = new TapSpot(this, [this, hit] { act(hit); });
        QRect area = hit.area.toAlignedRect().adjusted(-4, -4, 4, 4);
        if (hit.target == CardTarget::Tick) {
            // A fingertip around the box, reaching no further right than before.
            const QPoint centre = area.center();
            // Grows the area around its centre, then moves it left until its right edge is back
            // where it was. A box 24 wide at x 100 first gives 96 to 127; with a touchSize of 44
            // it would end as 84 to 127.
            area.setSize(area.size().expandedTo(QSize(ui::touchSize, ui::touchSize)));
            area.moveCenter(centre);
            area.moveRight(hit.area.toAlignedRect().right() + 4);
        }
        spot->setGeometry(area);
        // The spots draw nothing, so these texts serve assistive tools. The Toggle text has to
        // match the label that paintButtons draws.
        switch (hit.target) {
        case CardTarget::Toggle:
            spot->setText(KdsController::isCompletedHere(m_ticket.ticket) ? "Move To Pending"
                                                                          : "Done");
            break;
        case CardTarget::Expand:
            spot->setAccessibleName("Expand");
            break;
        case CardTarget::Tick:
            spot->setAccessibleName((hit.done ? "Undo " : "Tick ") + hit.label);
            break;
        }
        // A child added to a parent that is already visible stays hidden until it is shown.
        spot->show();
        m_spots.push_back(spot);
    }
}

// Computes without storing, so heightForWidth can try other widths. The whole view passes 0 and is
// not shortened.
kds::CardLayout KdsTicketCard::lay(int width) const
{
    return kds::layCard(m_ticket, kds::CardStyle::read(m_look.wholeView, isDark()), width,
                        m_look.wholeView ? 0 : m_mostHeight);
}

// The band starts 1.5 pixels down, so a header 40 high ends at 41.5; rounding up and adding 2
// gives 42 rows, which covers it.
void KdsTicketCard::updateAge()
{
    // The band's colour follows the age too.
    update(0, 0, width(), static_cast<int>(std::ceil(m_layout.headerHeight)) + 2);
}

void KdsTicketCard::paintEvent(QPaintEvent* event)
{
    // The clock redraws only the header: what lies outside the region is not drawn at all.
    const QRectF dirty = event->rect();
    // The pieces carry their colours, so after a theme change the old layout would draw text meant
    // for the other background.
    if (m_layout.dark != isDark())
        relayout();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The frame is centred on this outline, so the inset leaves room for its outer half. The
    // header band uses the same 1.5 to line up with it.
    const QRectF card = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QPainterPath shape;
    shape.addRoundedRect(card, radius, radius);
    painter.fillPath(shape, isDark() ? kds::withOpacity(kds::white, 0.12) : kds::white);

    if (m_look.saving && !m_look.wholeView) {
        painter.setPen(QPen(cardText(), 4, Qt::SolidLine, Qt::RoundCap));
        const QRectF ring(card.center() - QPointF(18, 18), QSizeF(36, 36));
        // One turn a second: at 250 ms the angle is 90 degrees. drawArc counts in sixteenths of a
        // degree, and negative angles run clockwise. The angle is taken at paint, so the ring
        // moves as often as the card is repainted.
        const int turn = static_cast<int>(Clock::nowMs() % 1000) * 360 / 1000;
        painter.drawArc(ring, -turn * 16, 270 * 16);
    } else {
        paintHeader(painter);
        // Beneath the text, so that a stamp never hides a line.
        paintStamps(painter);
        for (const kds::CardPiece& piece : m_layout.pieces) {
            if (!piece.area.intersects(dirty))
                continue;
            // A piece without text stands for a filled area in its colour.
            if (piece.text.isEmpty()) {
                painter.fillRect(piece.area, piece.colour);
                continue;
            }
            painter.setFont(piece.font);
            painter.setPen(piece.colour);
            painter.drawText(piece.area, piece.flags, piece.text);
        }
        paintTicks(painter, dirty);
        if (m_layout.bumpButton.united(m_layout.expandButton).intersects(dirty))
            paintButtons(painter);
    }

    // Frame and tint come last, so they lie over the content and over the spinner alike.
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

void KdsTicketCard::paintHeader(QPainter& painter) const
{
    const qint64 age = Clock::nowMs() - m_ticket.ticket.createAt;
    const bool alert = kds::isAlert(age, Pref::get(prefs::kdsAlertDuration));
    const QRectF band(1.5, 1.5, width() - 3, m_layout.headerHeight);
    QPainterPath top;
    // The rounded shape and the rectangle overlap. The default odd-even rule would leave that
    // overlap unfilled; the winding rule fills both as one. The rectangle squares off the lower
    // corners, so just the upper ones are round.
    top.setFillRule(Qt::WindingFill);
    top.addRoundedRect(band, radius, radius);
    top.addRect(band.adjusted(0, radius, 0, 0));
    painter.fillPath(top, alert ? kds::alertColor : kds::headerColor);

    const QFont ageFont = cardFont(22, QFont::DemiBold);
    const QString ageText = kds::printDuration(age);
    // The age is measured first, since the icon and the title are placed to the left of it.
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
    const QFont titleFont = kds::CardStyle::read(m_look.wholeView, isDark()).title;
    painter.setFont(titleFont);
    painter.setPen(kds::white);
    // Ends just before the clock icon. With the age starting at x 250, the title runs from 11.5 to
    // 217.5 and the icon begins at 222; a longer title is elided.
    const QRectF titleArea(band.left() + margin, band.top(), ageArea.left() - 34 - margin,
                           band.height());
    painter.drawText(titleArea, Qt::AlignVCenter | Qt::AlignLeft,
                     ui::elided(title, titleFont, titleArea.width()));
}

void KdsTicketCard::paintTicks(QPainter& painter, const QRectF& dirty) const
{
    // The whole view uses one pair of colours in both themes; elsewhere box and tick swap black
    // and white with the theme.
    const QColor fill = m_look.wholeView ? kds::orange : isDark() ? kds::white : kds::black;
    const QColor tick = m_look.wholeView ? kds::white : isDark() ? kds::black : kds::white;
    for (const CardHit& hit : m_layout.hits) {
        if (hit.target != CardTarget::Tick || !hit.area.intersects(dirty))
            continue;
        const QRectF box = hit.area.adjusted(3, 3, -3, -3);
        painter.setPen(QPen(fill, 2));
        painter.setBrush(hit.done ? QBrush(fill) : Qt::NoBrush);
        painter.drawRoundedRect(box, 3, 3);
        if (hit.done) {
            painter.setFont(iconFont(static_cast<int>(box.height())));
            painter.setPen(tick);
            painter.drawText(box, Qt::AlignCenter, glyph(ui::Icon::Check));
        }
    }
}

void KdsTicketCard::paintButtons(QPainter& painter) const
{
    const kds::CardLayout& laid = m_layout;
    const bool completed = KdsController::isCompletedHere(m_ticket.ticket);
    const QColor face = isDark() ? kds::white : kds::black;
    const QColor ink = isDark() ? kds::black : kds::white;
    QPainterPath bump;
    bump.addRoundedRect(laid.bumpButton, radius, radius);
    painter.fillPath(bump, face);
    const QString label = completed ? "Move To Pending" : "Done";
    const QFont font = cardFont(20, QFont::DemiBold);
    const qreal labelWidth = QFontMetricsF(font).horizontalAdvance(label);
    // Centres icon and label as one group, with 30 pixels for the icon and its gap. For a label
    // 100 wide around x 160, the icon starts at 95 and the label at 125.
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
    const std::vector<kds::Stamp> stamps = kds::stampsOf(m_ticket.ticket);
    // Hold lies across the whole card and takes no row, so it is left out of the count that
    // centres the others. Two boxed stamps with rows 60 high on a card 300 high start at y 90 and
    // end at 210.
    const auto boxed =
        std::ranges::count_if(stamps, [](kds::Stamp stamp) { return stamp != kds::Stamp::Hold; });
    const QFont font = cardFont(40, QFont::Bold);
    const qreal lineHeight = QFontMetricsF(font).height() + 8;
    qreal y = height() / 2.0 - lineHeight * static_cast<qreal>(boxed) / 2;
    for (const kds::Stamp stamp : stamps) {
        const QString words = kds::stampText(stamp);
        if (stamp == kds::Stamp::Hold) {
            paintHold(painter, words);
            continue;
        }
        const qreal textWidth = QFontMetricsF(font).horizontalAdvance(words) + 24;
        const QRectF area(width() / 2.0 - textWidth / 2, y, textWidth, lineHeight);
        painter.fillRect(area, kds::withOpacity(kds::black, 0.12));
        painter.setFont(font);
        painter.setPen(stamp == kds::Stamp::Void ? kds::red : kds::withOpacity(kds::red, 0.5));
        painter.drawText(area, Qt::AlignCenter, words);
        y += lineHeight;
    }
}

void KdsTicketCard::paintHold(QPainter& painter, const QString& words) const
{
    const QRectF area = QRectF(rect());
    painter.setFont(cardFont(51, QFont::Bold));
    // A soft yellow glow, offset as a shadow, under the red word.
    for (int blur = 3; blur >= 1; --blur) {
        painter.setPen(kds::withOpacity(kds::yellow, 0.25));
        for (const QPointF offset : {QPointF(3 + blur, 3), QPointF(3 - blur, 3),
                                     QPointF(3, 3 + blur), QPointF(3, 3 - blur)})
            painter.drawText(area.translated(offset), Qt::AlignCenter, words);
    }
    painter.setPen(kds::withOpacity(kds::yellow, 0.8));
    painter.drawText(area.translated(3, 3), Qt::AlignCenter, words);
    painter.setPen(kds::red);
    painter.drawText(area, Qt::AlignCenter, words);
}

// Callbacks may be left empty, and calling an empty std::function throws, hence the tests. A tick
// asks for the opposite of the state that was laid out.
void KdsTicketCard::act(const CardHit& hit)
{
    switch (hit.target) {
    case CardTarget::Toggle:
        if (m_actions.toggle)
            m_actions.toggle();
        break;
    case CardTarget::Expand:
        if (m_actions.expand)
            m_actions.expand();
        break;
    case CardTarget::Tick:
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
