/*
 * Draws rounded shapes, icons and text, keeping what is costly to make. Text goes through a Face,
 * chosen by style, to a ShapedText that is laid out once and drawn many times; wrapped text is
 * split into lines first and then takes the same path. Measuring uses the same shaped texts, so
 * widths agree with what is drawn. Corner discs and large icons are kept in QPixmapCache. The
 * caches are statics without locks, so calls belong on the GUI thread.
 */
#include "ui/painting.h"

#include <QCache>
#include <QPixmapCache>
#include <QTextLayout>

#include <limits>
#include <map>
#include <tuple>

namespace vanu::ui {
namespace {

/// One line in one font, as glyphs. Making it costs many times more than drawing it.
class ShapedText {
public:
    // The line is given no width, so the whole text stays on it. Trailing spaces count towards its
    // advance.
    ShapedText(const QString& text, const QFont& font) : m_layout(text, font)
    {
        QTextOption option;
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        m_layout.setTextOption(option);
        // Without this, QTextLayout drops most of its work at endLayout() and would shape the text
        // again for drawing.
        m_layout.setCacheEnabled(true);
        m_layout.beginLayout();
        m_line = m_layout.createLine();
        m_layout.endLayout();
    }

    [[nodiscard]] int width() const { return qRound(m_line.horizontalAdvance()); }

    void draw(QPainter& painter, const QRectF& area, Tone tone, Qt::Alignment alignment) const
    {
        // The part of the spare room that goes before the text. With 40 pixels to spare, a
        // right-aligned line moves by 40 and a centred one by 20.
        const auto share = [&](Qt::Alignment atEnd, Qt::Alignment centred) {
            return alignment & atEnd ? 1 : alignment & centred ? 0.5 : 0;
        };
        const QSizeF spare =
            area.size() - QSizeF(m_line.horizontalAdvance(), m_line.ascent() + m_line.descent());
        painter.setPen(colour(tone));
        m_line.draw(&painter,
                    {area.x() + spare.width() * share(Qt::AlignRight, Qt::AlignHCenter),
                     area.y() + spare.height() * share(Qt::AlignBottom, Qt::AlignVCenter)});
    }

private:
    QTextLayout m_layout;
    // A handle into m_layout, usable only while that lives.
    QTextLine m_line;
};

/// A font with the texts that were last used in it.
class Face {
public:
    explicit Face(const QFont& font) : m_font(font) {}

    [[nodiscard]] const QFont& font() const { return m_font; }

    /// Valid until the next call.
    [[nodiscard]] const ShapedText& shaped(const QString& text)
    {
        // The key is the text as given; line breaks and tabs become spaces only in what is shaped.
        // The cache owns the entries, and an insert may delete the one used longest ago.
        if (!m_texts.contains(text))
            m_texts.insert(
                text, new ShapedText(QString(text).replace('\n', ' ').replace('\t', ' '), m_font));
        return *m_texts[text];
    }

private:
    static constexpr int mostTexts = 300;

    QFont m_font;
    QCache<QString, ShapedText> m_texts{mostTexts};
};

Face& face(const TextStyle& style)
{
    static auto& faces = *new std::map<std::tuple<int, int, bool, bool>, Face>; // Outlives Qt.
    // Tone is left out because it is applied only in draw(), so texts that differ in tone share
    // their glyphs. Whatever else changes the font has to be in the key.
    const std::tuple<int, int, bool, bool> key{style.size, style.weight, style.italic,
                                               style.struck};
    const auto known = faces.find(key);
    return (known != faces.end() ? known : faces.emplace(key, font(style)).first)->second;
}

Face& iconFace(int size)
{
    static auto& faces = *new std::map<int, Face>;
    if (!faces.contains(size)) {
        QFont font(QStringList{"Material Icons"}, -1, QFont::Normal);
        font.setPixelSize(size);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
        faces.emplace(size, font);
    }
    return faces.at(size);
}

enum class Breaks { AnyWhere, BetweenWords };

/// The last line holds all that is left.
QStringList wrap(QString text, const TextStyle& style, int width, int mostLines,
                 Breaks breaks = Breaks::AnyWhere)
{
    // The check for a line break is needed because textWidth() measures it as a space. An empty
    // text also returns here, as one empty line.
    if (!text.contains('\n') && textWidth(text, style) <= width)
        return {text};
    // QTextLayout breaks at this character, not at '\n'. One character replaces one, so positions
    // in the text still hold.
    text.replace('\n', QChar::LineSeparator);
    QTextLayout layout(text, face(style).font());
    QTextOption option;
    option.setWrapMode(breaks == Breaks::AnyWhere ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                  : QTextOption::WordWrap);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    while (lines.size() < mostLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const bool last = lines.size() + 1 == mostLines;
        // With room for two lines, a text that needs three puts the rest into the second, which is
        // cut when drawn. simplified() also turns the separators into spaces.
        lines << text.mid(line.textStart(), last ? -1 : line.textLength()).simplified();
    }
    layout.endLayout();
    return lines;
}

QPixmap disc(const QColor& colour, int diameter)
{
    const QString key = "disc " + QString::number(colour.rgba()) + ' ' + QString::number(diameter);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(diameter, diameter);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(pixmap.rect());
        // The painter has to let go before the pixmap is shared with the cache.
        painter.end();
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

/// Three rectangles and the quarters of a disc: far quicker than smoothing a whole outline, but
/// seamless only on whole pixels.
void fillInPieces(QPainter& painter, const QRect& area, const QColor& colour, int radius, int scale)
{
    // An area of 100 by 40 with radius 8 becomes a middle of 100 by 24, two strips of 84 by 8 and
    // four corners of 8 by 8. They do not overlap, so a translucent colour is laid on once
    // everywhere.
    painter.fillRect(area.adjusted(0, radius, 0, -radius), colour);
    if (radius == 0)
        return;
    // The disc is made in device pixels: radius 8 at scale 2 gives a diameter of 32, and each
    // quarter of 16 is drawn into 8 by 8.
    const QPixmap corners = disc(colour, 2 * radius * scale);
    const int quarter = radius * scale;
    for (const int row : {0, 1}) {
        const int top = area.top() + row * (area.height() - radius);
        painter.fillRect(area.left() + radius, top, area.width() - 2 * radius, radius, colour);
        for (const int column : {0, 1}) {
            painter.drawPixmap(area.left() + column * (area.width() - radius), top, radius, radius,
                               corners, column * quarter, row * quarter, quarter, quarter);
        }
    }
}

} // namespace

void fillRounded(QPainter& painter, const QRectF& area, const QBrush& fill, int radius)
{
    const qreal scale = painter.device()->devicePixelRatio();
    const bool onWholePixels =
        scale == qRound(scale) && area == area.toRect() && painter.worldTransform().isIdentity();
    // Twice the radius must fit into both sides, or the strips between the corners would get a
    // negative width.
    if (fill.style() == Qt::SolidPattern && painter.opacity() == 1 && onWholePixels
        && 2 * radius <= std::min(area.width(), area.height()))
        return fillInPieces(painter, area.toRect(), fill.color(), radius, qRound(scale));
    // These settings stay on the painter, so later drawing has to set its own pen and brush.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(area, radius, radius);
}

void fillRounded(QPainter& painter, const QRectF& area, Tone tone, int radius)
{
    fillRounded(painter, area, colour(tone), radius);
}

void outlineRounded(QPainter& painter, const QRectF& area, Tone tone, int radius, int thickness)
{
    // A pen straddles its path, so the path moves in by half the thickness to keep the outline
    // inside the area. With thickness 2 and radius 8 the path has radius 7 and the outer edge 8.
    const double inset = thickness / 2.0;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour(tone), thickness));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), radius - inset,
                            radius - inset);
}

void shadePressed(QPainter& painter, const QRectF& area, int radius)
{
    // Translucent, so it shades only what has been painted before it.
    QColor veil = colour(Tone::Text);
    veil.setAlpha(44);
    fillRounded(painter, area, veil, radius);
}

void drawIcon(QPainter& painter, const QRect& area, Icon icon, Tone tone, int size)
{
    if (icon == Icon::None)
        return;
    const auto code = static_cast<char32_t>(icon);
    const ShapedText& glyph = iconFace(size).shaped(QString::fromUcs4(&code, 1));
    // A large glyph is drawn as a path on every paint, which the tiles of a grid cannot afford; so
    // it is drawn once into a picture, which is then only copied.
    constexpr int drawnEachTime = 40;
    if (size < drawnEachTime) {
        glyph.draw(painter, area, tone, Qt::AlignCenter);
        return;
    }
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    const QColor ink = colour(tone);
    // The key holds the colour, not the tone, so a tone that comes to stand for another colour
    // gets a new picture.
    const QString key = QString("icon %1 %2 %3 %4")
                            .arg(static_cast<quint32>(code))
                            .arg(size)
                            .arg(ink.rgba())
                            .arg(ratio);
    // Half as much again leaves a margin for glyphs that reach beyond their size: 48 gives a side
    // of 72, or 144 device pixels at ratio 2.
    const int side = size * 3 / 2;
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(QSize(side, side) * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter drawing(&picture);
        drawing.setRenderHints(painter.renderHints());
        glyph.draw(drawing, QRectF(0, 0, side, side), tone, Qt::AlignCenter);
        drawing.end();
        QPixmapCache::insert(key, picture);
    }
    // QRectF keeps the half pixel that QRect::center() would round away.
    const QPointF centre = QRectF(area).center();
    painter.drawPixmap(QPointF(centre.x() - side / 2.0, centre.y() - side / 2.0), picture);
}

namespace {
std::function<void(const QString&, int)>& elisionWatcher()
{
    static std::function<void(const QString&, int)> watcher;
    return watcher;
}
} // namespace

QString elided(const QString& text, const QFont& font, qreal width)
{
    const QString fitted = QFontMetricsF(font).elidedText(text, Qt::ElideRight, width);
    // Reports the full text, and the size from QFontInfo, since QFont::pixelSize() is -1 for a
    // font set in points.
    if (fitted != text && elisionWatcher())
        elisionWatcher()(text, QFontInfo(font).pixelSize());
    return fitted;
}

void watchElisions(std::function<void(const QString& text, int pixelSize)> watcher)
{
    // Replaces the watcher before it; an empty function ends the reports.
    elisionWatcher() = std::move(watcher);
}

void drawText(QPainter& painter, const QRect& area, const QString& text, const TextStyle& style,
              Qt::Alignment alignment)
{
    Face& used = face(style);
    // Only the width is kept from this call, as the next one may evict the entry. A text that is
    // too wide is elided, and reported, each time it is drawn.
    const bool fits = used.shaped(text).width() <= area.width();
    used.shaped(fits ? text : elided(text, used.font(), area.width()))
        .draw(painter, area, style.tone, alignment);
}

void drawLines(QPainter& painter, const QRect& area, const QStringList& lines,
               const TextStyle& style, Qt::Alignment alignment)
{
    const int step = lineHeight(style);
    if (lines.size() == 1 && alignment & Qt::AlignVCenter) {
        drawText(painter, area, lines.front(), style, alignment);
        return;
    }
    // Two lines of 21 in a height of 60 leave 18, so centred lines start 9 down. Too many lines
    // make it negative, and centred ones then overrun both ends.
    const int spare = area.height() - static_cast<int>(lines.size()) * step;
    QRect line(area.topLeft(), QSize(area.width(), step));
    if (alignment & (Qt::AlignVCenter | Qt::AlignBottom))
        line.translate(0, alignment & Qt::AlignBottom ? spare : spare / 2);
    for (const QString& lineText : lines) {
        drawText(painter, line, lineText, style,
                 (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
        line.translate(0, step);
    }
}

void drawWrappedText(QPainter& painter, const QRect& area, const QString& text,
                     const TextStyle& style, Qt::Alignment alignment)
{
    // At least one line, or a low area would show nothing.
    const int mostLines = std::max(1, area.height() / lineHeight(style));
    drawLines(painter, area, wrap(text, style, area.width(), mostLines), style, alignment);
}

QStringList wholeWordLines(const QString& text, const TextStyle& style, const QRect& area)
{
    const int mostLines = std::max(1, area.height() / lineHeight(style));
    // A word wider than the area is not broken here; drawLines() cuts it with an ellipsis.
    return wrap(text, style, area.width(), mostLines, Breaks::BetweenWords);
}

void drawWholeWords(QPainter& painter, const QRect& area, const QString& text,
                    const TextStyle& style, Qt::Alignment alignment)
{
    // The size is settled first, since a smaller one lowers the line height and may make room for
    // more lines.
    const TextStyle fitted = fittedToWords(text, style, area.width());
    drawLines(painter, area, wholeWordLines(text, fitted, area), fitted, alignment);
}

TextStyle fittedToWords(const QString& text, const TextStyle& style, int width)
{
    if (textWidth(text, style) <= width)
        return style;
    // Below this a name on a tile is hard to read at arm's length; a word that is still too
    // long is cut with "…".
    const int least = std::max(10, style.size * 5 / 8);
    TextStyle fitted = style;
    // The size carries over from word to word, so the result suits the widest.
    for (const QString& word : text.split(' ')) {
        while (fitted.size > least && textWidth(word, fitted) > width)
            --fitted.size;
    }
    return fitted;
}

int textWidth(const QString& text, const TextStyle& style)
{
    return face(style).shaped(text).width();
}

int lineHeight(const TextStyle& style)
{
    return qRound(style.size * 1.3);
}

int wrappedTextHeight(const QString& text, const TextStyle& style, int width)
{
    // Breaks lines as drawWrappedText() does, so an area of this width and height has room for all
    // of them.
    const QStringList lines = wrap(text, style, width, std::numeric_limits<int>::max());
    return static_cast<int>(lines.size()) * lineHeight(style);
}

} // namespace vanu::ui
