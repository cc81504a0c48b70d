// Drawing in the theme's terms, for controls and for the rows and tiles of lists.
#pragma once

#include "ui/icon.h"
#include "ui/theme.h"

#include <QPainter>
#include <QStringList>

#include <functional>

namespace vanu::ui {

inline constexpr Qt::Alignment alignStart = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment alignEnd = Qt::AlignRight | Qt::AlignVCenter;

void fillRounded(QPainter& painter, const QRectF& area, const QBrush& fill,
                 int radius = cornerRadius);
void fillRounded(QPainter& painter, const QRectF& area, Tone tone, int radius = cornerRadius);
void outlineRounded(QPainter& painter, const QRectF& area, Tone tone, int radius = cornerRadius,
                    int thickness = 2);
/// The veil over something that a finger is on.
void shadePressed(QPainter& painter, const QRectF& area, int radius = cornerRadius);

void drawIcon(QPainter& painter, const QRect& area, Icon icon, Tone tone, int size = 24);

/// The text as it fits in one line of that width: whole, or cut with "…".
[[nodiscard]] QString elided(const QString& text, const QFont& font, qreal width);
/// Hears every text that `elided` cuts, with the pixel size it is drawn in. Null stops it. For
/// the checks that nothing a customer must read, such as a price, is cut.
void watchElisions(std::function<void(const QString& text, int pixelSize)> watcher);

/// One line, cut with "…" where it does not fit.
void drawText(QPainter& painter, const QRect& area, const QString& text, const TextStyle& style,
              Qt::Alignment alignment = alignStart);
/// As many wrapped lines as fit; the last is cut with "…".
void drawWrappedText(QPainter& painter, const QRect& area, const QString& text,
                     const TextStyle& style,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

/// Lines one below the other, each cut with "…" where it does not fit.
void drawLines(QPainter& painter, const QRect& area, const QStringList& lines,
               const TextStyle& style, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
/// As many lines as fit, broken only between words; the last holds all that is left.
[[nodiscard]] QStringList wholeWordLines(const QString& text, const TextStyle& style,
                                         const QRect& area);
/// Broken only between words, in a smaller size where a word would not fit; a word that does
/// not fit even then is cut with "…". For short names in tiles, where half a word reads wrong.
void drawWholeWords(QPainter& painter, const QRect& area, const QString& text,
                    const TextStyle& style, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

/// The style, made smaller (down to 10 px, or 5/8 of its size) where that lets every word of the
/// text fit on a line.
[[nodiscard]] TextStyle fittedToWords(const QString& text, const TextStyle& style, int width);

[[nodiscard]] int textWidth(const QString& text, const TextStyle& style);
[[nodiscard]] int lineHeight(const TextStyle& style);
[[nodiscard]] int wrappedTextHeight(const QString& text, const TextStyle& style, int width);

} // namespace vanu::ui
