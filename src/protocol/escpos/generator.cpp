/*
 * Appends ESC/POS commands and encoded text to one byte array, which the caller takes when the
 * printout is done. Text passes through printable() before write() encodes it, so the only control
 * character it can bring along is a line feed. Style changes go through setStyle(), which compares
 * them with m_style; the printer and m_style must therefore agree, and reset() is what brings them
 * together. Rows are laid out in dots from the current font, so setGlobalFont() has to come before
 * the rows and rules it is meant for.
 */
#include "protocol/escpos/generator.h"

#include "protocol/escpos/printable_text.h"

#include <QImage>
#include <QRegularExpression>

#include <algorithm>

namespace vanu::escpos {
namespace {

constexpr int esc = 0x1B;
constexpr int fs = 0x1C;
constexpr int gs = 0x1D;

constexpr int paperDots = 576;
constexpr int gridUnits = 12;
constexpr int narrowestBar = 2;
constexpr int widestBar = 6;
constexpr int lowestBarcode = 48;

// GS ! has room for multiples of 1 to 8 only, so 0 becomes 1 and 12 becomes 8.
Size bounded(Size size)
{
    return {std::clamp(size.height, 1, 8), std::clamp(size.width, 1, 8)};
}

// Darkness weighted by opacity: opaque grey 127 gives 128 and is ink, grey 128 gives 127 and is
// paper. Black at half opacity (alpha 128) is still ink.
bool isInk(QRgb pixel)
{
    return (255 - qGray(pixel)) * qAlpha(pixel) / 255 > 127;
}

/// A column with its place on the paper and its text broken into lines.
struct PlacedColumn {
    int left;
    int dots;
    int cellDots;
    Style style;
    QStringList lines;

    // Left, Centre and Right count as 0, 1 and 2 halves of the spare dots. With 139 dots and a
    // line of 5 cells of 12 dots, 79 are spare, so the line starts 0, 39 or 79 dots into the
    // column. A line wider than its column starts at the column's left edge.
    [[nodiscard]] int startOf(const QString& line) const
    {
        const int spare = std::max(0, dots - cellCount(line) * cellDots);
        return left + spare * static_cast<int>(style.align) / 2;
    }
};

} // namespace

std::optional<QByteArray> codabarData(const QString& data)
{
    // The start and stop letters are of one case; printers take either.
    static const QRegularExpression framed(
        R"(\A(?:[A-D][0-9$+\-./:]+[A-D]|[a-d][0-9$+\-./:]+[a-d])\z)");
    // \z is used because $ would also accept a line feed after the last character.
    static const QRegularExpression bare(R"(\A[0-9$+\-./:]+\z)");
    if (framed.match(data).hasMatch())
        return data.toLatin1();
    if (bare.match(data).hasMatch())
        return 'A' + data.toLatin1() + 'A';
    return std::nullopt;
}

std::optional<QByteArray> upcAData(const QString& data)
{
    static const QRegularExpression digits(R"(\A[0-9]{11,12}\z)");
    if (!digits.match(data).hasMatch())
        return std::nullopt;
    // Digits in odd places count three times; the check digit brings the sum to a multiple of 10.
    int sum = 0;
    for (int place = 0; place < 11; ++place)
        sum += (data[place].unicode() - u'0') * (place % 2 == 0 ? 3 : 1);
    // For 12345678901 the sum is 26 * 3 + 20 = 98, so the check digit is 2. The outer remainder
    // turns 10 into 0 when the sum is already a multiple of 10.
    const char check = static_cast<char>('0' + (10 - sum % 10) % 10);
    if (data.size() == 12 && data[11] != QChar(check))
        return std::nullopt;
    return data.toLatin1();
}

void Generator::text(const QString& text, const Style& style)
{
    moveTo(0);
    setStyle(style);
    write(printable(text, m_options.chinese));
    emptyLines(1);
}

// Wraps every column first, as the number of printed lines is that of the longest column, then
// prints line by line across the columns. Empty texts still take one line.
void Generator::row(const std::vector<Column>& columns)
{
    std::vector<PlacedColumn> placed;
    qsizetype lineCount = 1;
    int left = 0;
    for (const Column& column : columns) {
        const int span = column.width * paperDots / gridUnits;
        // The gap is taken from the right of each column but the last. A column of width 3 spans
        // 144 dots and keeps 139, which is 11 cells of font A.
        const int dots = span - (&column == &columns.back() ? 0 : m_options.columnGap);
        const int cell = cellDots() * bounded(column.style.size).width;
        placed.push_back(
            {left, dots, cell, column.style, wrap(printable(column.text, true), dots / cell)});
        lineCount = std::max(lineCount, placed.back().lines.size());
        left += span;
    }
    Q_ASSERT(left == paperDots);

    for (qsizetype index = 0; index < lineCount; ++index) {
        for (const PlacedColumn& column : placed) {
            // A column with no lines left yields an empty string here, and its place stays blank.
            const QString line = column.lines.value(index);
            if (line.isEmpty())
                continue;
            // The printer can align only whole lines, so columns are aligned by position.
            Style style = column.style;
            style.align = Align::Left;
            setStyle(style);
            moveTo(column.startOf(line));
            write(line);
        }
        emptyLines(1);
    }
}

void Generator::rule(QChar character, std::optional<int> length)
{
    // The default fills the paper: 48 characters in font A, 64 in font B.
    text(QString(length.value_or(paperDots / cellDots()), character));
}

void Generator::image(const QImage& picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    // Pictures are cropped at the right and the bottom, not scaled. At most 576 dots make 72 bytes
    // a line, so the high byte of the width in the command below is 0.
    const int width = std::min(pixels.width(), paperDots);
    const int height = std::min(pixels.height(), 0xFFFF);
    const int bytesPerLine = (width + 7) / 8;
    if (pixels.isNull())
        return;

    setStyle({.align = Align::Centre});
    command({gs, 'v', '0', 0, bytesPerLine, 0, height & 0xFF, height >> 8});
    for (int y = 0; y < height; ++y) {
        for (int first = 0; first < width; first += 8) {
            int dots = 0;
            // The leftmost pixel is the highest bit. Places beyond the right edge are filled with
            // paper, so a width of 100 gives 13 bytes, the last with 4 blank dots.
            for (int x = first; x < first + 8; ++x)
                dots = (dots << 1) | (x < width && isInk(pixels.pixel(x, y)) ? 1 : 0);
            command({dots});
        }
    }
}

bool Generator::barcode(Symbology symbology, const QString& data, const BarcodeOptions& options)
{
    // Encoded before any command goes out, so that refused data leaves the printout unchanged.
    const std::optional<QByteArray> encoded =
        symbology == Symbology::UpcA ? upcAData(data) : codabarData(data);
    if (!encoded)
        return false;
    setStyle({.align = options.align});
    command({fs, '.'});
    if (options.textBelow)
        command({gs, 'H', 2});
    // Widths 2 to 6 are kept; both 1 and 7 become 2.
    if (const std::optional<int> width = options.width)
        command({gs, 'w', *width > widestBar ? narrowestBar : std::max(*width, narrowestBar)});
    if (options.height)
        command({gs, 'h', std::clamp(*options.height, lowestBarcode, 255)});
    // This form of GS k ends its data with a zero byte, which neither encoder lets into the data.
    command({gs, 'k', symbology == Symbology::UpcA ? 0 : 6});
    m_bytes += *encoded;
    command({0});
    return true;
}

void Generator::setStyle(const Style& style)
{
    const Size size = bounded(style.size);
    if (style.align != m_style.align)
        command({esc, 'a', '0' + static_cast<int>(style.align)});
    if (style.bold != m_style.bold)
        command({esc, 'E', style.bold});
    if (style.reverse != m_style.reverse)
        command({gs, 'B', style.reverse});
    if (style.underline != m_style.underline)
        command({esc, '-', style.underline});
    // Compared after clamping, as m_style keeps the size as it was asked for: going from 8 to 9
    // sends nothing. Width goes in the high half of the byte and height in the low, so width 2 and
    // height 3 give 18.
    if (size != bounded(m_style.size))
        command({gs, '!', 16 * (size.width - 1) + size.height - 1});
    m_style = style;
}

void Generator::setGlobalFont(Font font)
{
    command({esc, 'M', static_cast<int>(font)});
    m_font = font;
}

void Generator::centre()
{
    command({esc, 'a', 1});
    // Recorded so that the next style with another alignment is seen as a change and sent.
    m_style.align = Align::Centre;
}

void Generator::emptyLines(int count)
{
    m_bytes.append(count, '\n');
}

void Generator::feed(int lines)
{
    command({esc, 'd', std::clamp(lines, 0, 255)});
}

void Generator::cut()
{
    // The cutter sits beyond the print head, so the last lines must be fed past it first.
    emptyLines(5);
    command({gs, 'V', '0'});
}

void Generator::beep(int count)
{
    if (count > 0)
        command({esc, 'B', std::min(count, 9), 9});
}

void Generator::drawer()
{
    command({esc, 'p', '0', '3', '0'});
}

void Generator::reset()
{
    command({esc, '@', esc, 't', 0});
    setGlobalFont(Font::A);
    // Without this, setStyle() would compare with the style from before the reset and leave out
    // commands the printer needs.
    m_style = {};
}

// m_style learns nothing of style commands within the bytes, so they should leave the style as
// they found it or be followed by reset().
void Generator::rawBytes(const QByteArray& bytes)
{
    command({fs, '.'});
    m_bytes += bytes;
}

void Generator::command(std::initializer_list<int> values)
{
    for (const int value : values)
        m_bytes += static_cast<char>(value);
}

void Generator::moveTo(int dot)
{
    // Low byte first: dot 300 goes out as 44 and 1.
    command({esc, '$', dot & 0xFF, dot >> 8});
}

// Switches Chinese mode only where the kind of character changes. A text ending in Chinese leaves
// the mode on, which is why this method, barcode() and rawBytes() each begin by leaving it.
void Generator::write(const QString& printableText)
{
    bool inChinese = false;
    command({fs, '.'});
    for (const QChar character : printableText) {
        const QByteArray encoded = encode(character);
        if (const bool chinese = encoded.size() > 1; chinese != std::exchange(inChinese, chinese))
            command({fs, chinese ? '&' : '.'});
        m_bytes += encoded;
    }
}

int Generator::cellDots() const
{
    return m_font == Font::A ? 12 : 9;
}

} // namespace vanu::escpos
