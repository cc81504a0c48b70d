#include "ui/painting.h"

#include <QTextLayout>

#include <limits>
#include <map>
#include <tuple>

namespace vanu::ui {
namespace {

struct Face {
    QFont font;
    QFontMetrics metrics;
};

// Resolving a font costs more than drawing a short text with it.
const Face& face(const TextStyle& style)
{
    static auto& cache = *new std::map<std::tuple<int, int, bool, bool>, Face>; // Outlives Qt.
    const std::tuple<int, int, bool, bool> key{style.size, style.weight, style.italic,
                                               style.struck};
    auto entry = cache.find(key);
    if (entry == cache.end())
        entry = cache.emplace(key, Face{font(style), QFontMetrics(font(style))}).first;
    return entry->second;
}

/// The last line holds all that is left.
QStringList wrap(QString text, const TextStyle& style, int width, int mostLines)
{
    if (!text.contains('\n') && textWidth(text, style) <= width)
        return {text};
    text.replace('\n', QChar::LineSeparator);
    QTextLayout layout(text, face(style).font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    while (lines.size() < mostLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const bool last = lines.size() + 1 == mostLines;
        lines << text.mid(line.textStart(), last ? -1 : line.textLength()).simplified();
    }
    layout.endLayout();
    return lines;
}

} // namespace

void fillRounded(QPainter& painter, const QRectF& area, const QBrush& fill, int radius)
{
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
    const double inset = thickness / 2.0;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour(tone), thickness));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), radius - inset,
                            radius - inset);
}

void shadePressed(QPainter& painter, const QRectF& area, int radius)
{
    QColor veil = colour(Tone::Text);
    veil.setAlpha(44);
    fillRounded(painter, area, veil, radius);
}

void drawIcon(QPainter& painter, const QRect& area, Icon icon, Tone tone, int size)
{
    if (icon == Icon::None)
        return;
    QFont iconFont(QStringList{"Material Icons"}, -1, QFont::Normal);
    iconFont.setPixelSize(size);
    iconFont.setHintingPreference(QFont::PreferNoHinting);
    iconFont.setStyleStrategy(QFont::NoSubpixelAntialias);
    const auto code = static_cast<char32_t>(icon);
    painter.setFont(iconFont);
    painter.setPen(colour(tone));
    painter.drawText(area, Qt::AlignCenter | Qt::TextDontClip, QString::fromUcs4(&code, 1));
}

void drawText(QPainter& painter, const QRect& area, const QString& text, const TextStyle& style,
              Qt::Alignment alignment)
{
    const Face& used = face(style);
    const bool fits = used.metrics.horizontalAdvance(text) <= area.width();
    painter.setFont(used.font);
    painter.setPen(colour(style.tone));
    painter.drawText(area, alignment.toInt() | Qt::TextSingleLine | Qt::TextDontClip,
                     fits ? text : used.metrics.elidedText(text, Qt::ElideRight, area.width()));
}

void drawWrappedText(QPainter& painter, const QRect& area, const QString& text,
                     const TextStyle& style, Qt::Alignment alignment)
{
    const int step = lineHeight(style);
    const QStringList lines = wrap(text, style, area.width(), std::max(1, area.height() / step));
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

TextStyle fittedToWords(const QString& text, const TextStyle& style, int width)
{
    TextStyle fitted = style;
    for (const QString& word : text.split(' ')) {
        while (fitted.size > style.size * 3 / 4 && textWidth(word, fitted) > width)
            --fitted.size;
    }
    return fitted;
}

int textWidth(const QString& text, const TextStyle& style)
{
    return face(style).metrics.horizontalAdvance(text);
}

int lineHeight(const TextStyle& style)
{
    return qRound(style.size * 1.3);
}

int wrappedTextHeight(const QString& text, const TextStyle& style, int width)
{
    const QStringList lines = wrap(text, style, width, std::numeric_limits<int>::max());
    return static_cast<int>(lines.size()) * lineHeight(style);
}

} // namespace vanu::ui
