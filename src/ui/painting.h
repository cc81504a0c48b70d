// Drawing in the theme's terms, for controls and for the rows and tiles of lists.
#pragma once

#include "ui/icon.h"
#include "ui/theme.h"

#include <QPainter>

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

/// One line, cut with "…" where it does not fit.
void drawText(QPainter& painter, const QRect& area, const QString& text, const TextStyle& style,
              Qt::Alignment alignment = alignStart);
/// As many wrapped lines as fit; the last is cut with "…".
void drawWrappedText(QPainter& painter, const QRect& area, const QString& text,
                     const TextStyle& style,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

/// The style, made up to a quarter smaller where that keeps a word of the text from being broken.
[[nodiscard]] TextStyle fittedToWords(const QString& text, const TextStyle& style, int width);

[[nodiscard]] int textWidth(const QString& text, const TextStyle& style);
[[nodiscard]] int lineHeight(const TextStyle& style);
[[nodiscard]] int wrappedTextHeight(const QString& text, const TextStyle& style, int width);

} // namespace vanu::ui
