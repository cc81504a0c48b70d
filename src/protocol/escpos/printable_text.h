// Text as a receipt printer can take it: printable ASCII, line feeds and, on request, Chinese.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace vanu::escpos {

/// Every other character becomes its closest ASCII ("é" is "e") or, lacking one, a blank. Names and
/// notes come from outside, and this is what keeps control characters in them from acting as
/// commands.
[[nodiscard]] QString printable(const QString& text, bool keepChinese);

/// One byte for ASCII, two of GBK for Chinese, and none for anything else.
[[nodiscard]] QByteArray encode(QChar character);

/// The width of a printable text in character cells, of which Chinese takes two.
[[nodiscard]] int cellCount(QStringView printableText);

/// Breaks a printable text into lines of at most that many cells, without blanks at their ends.
[[nodiscard]] QStringList wrap(const QString& printableText, int cells);

} // namespace vanu::escpos
