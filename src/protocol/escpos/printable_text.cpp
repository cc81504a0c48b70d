/*
 * Reduces text from outside to characters a receipt printer can take, then measures, breaks and
 * encodes it. printable() has to come first: cellCount() and wrap() count every character beyond
 * ASCII as Chinese and two cells wide, and encode() gives nothing for what GBK lacks. The
 * Latin-ASCII transliterator and the GBK converter are each created on first use and kept.
 */
#include "protocol/escpos/printable_text.h"

#include <unicode/translit.h>
#include <unicode/ucnv.h>

#include <algorithm>
#include <memory>

namespace vanu::escpos {
namespace {

bool isAscii(QChar character)
{
    return character.unicode() < 0x80;
}

/// Ideographs, with the punctuation and the full-width forms that go with them.
bool isChinese(char32_t code)
{
    return (code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool isPrintableAscii(QStringView text)
{
    return std::ranges::all_of(text,
                               [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

/// The closest ASCII of a letter that the printer's code page lacks: "è" is "e", "æ" is "ae".
QString closestAscii(char32_t code)
{
    static const std::unique_ptr<icu::Transliterator> latinToAscii = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> result(
            icu::Transliterator::createInstance("Latin-ASCII", UTRANS_FORWARD, status));
        // A failed creation is kept as null and not tried again; letters beyond ASCII then print
        // as blanks.
        return U_SUCCESS(status) ? std::move(result) : nullptr;
    }();
    if (!latinToAscii)
        return {};
    icu::UnicodeString text(static_cast<UChar32>(code));
    latinToAscii->transliterate(text);
    const QString result(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
    // The transliterator leaves what it does not know unchanged, such as Cyrillic letters or an
    // escape character. Those are refused here and end up as blanks.
    return isPrintableAscii(result) ? result : QString();
}

QString printableCharacter(char32_t code, bool keepChinese)
{
    switch (code) {
    case U'\n':
        return QStringLiteral("\n");
    case U'’':
    case U'´':
        return QStringLiteral("'");
    case U'»':
        return QStringLiteral("\"");
    case U'•':
        return QStringLiteral(".");
    default:
        if (code >= 0x20 && code < 0x7F)
            return QString(QChar(code));
        // The ranges of isChinese() fit in 16 bits, so one QChar holds the character. One that GBK
        // lacks becomes a blank even when Chinese is kept.
        if (isChinese(code))
            return keepChinese && !encode(QChar(code)).isEmpty() ? QString(QChar(code)) : " ";
        const QString ascii = closestAscii(code);
        return ascii.isEmpty() ? QStringLiteral(" ") : ascii;
    }
}

/// How much of the text goes on the next line. At least one character does.
qsizetype nextLineLength(QStringView text, int cells)
{
    qsizetype length = 1;
    while (length < text.size() && cellCount(text.first(length + 1)) <= cells)
        ++length;
    if (length == text.size())
        return length;
    // The search starts at the character after the part that fits, so a word that just fits stays
    // whole. "green tea cup" gives "green" at 8 cells and "green tea" at 9. A blank at 0 does not
    // count, as a length of 0 would keep wrap() from ever ending.
    const qsizetype blank = text.lastIndexOf(u' ', length);
    return blank > 0 ? blank : length;
}

QStringView withoutTrailingBlanks(QStringView text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

QString printable(const QString& text, bool keepChinese)
{
    QString result;
    result.reserve(text.size());
    // Composed first, so that a letter and its accent written apart are one letter.
    for (const char32_t code : text.normalized(QString::NormalizationForm_C).toUcs4())
        result += printableCharacter(code, keepChinese);
    return result;
}

QByteArray encode(QChar character)
{
    if (isAscii(character))
        return QByteArray(1, character.toLatin1());

    UErrorCode status = U_ZERO_ERROR;
    // An ICU converter holds state, so calls must not overlap on two threads.
    static const icu::LocalUConverterPointer gbk(ucnv_open("GBK", &status));
    const char16_t unit = character.unicode();
    char bytes[4];
    const int length = ucnv_fromUChars(gbk.getAlias(), bytes, sizeof bytes, &unit, 1, &status);
    return U_SUCCESS(status) && length == 2 ? QByteArray(bytes, length) : QByteArray();
}

int cellCount(QStringView printableText)
{
    int cells = 0;
    for (const QChar character : printableText)
        cells += isAscii(character) ? 1 : 2;
    return cells;
}

// Empty paragraphs give no line: "a", two line feeds and "b" make two lines, and an empty text
// makes none. Where not even one character fits the cells, lines hold one character each.
QStringList wrap(const QString& printableText, int cells)
{
    QStringList lines;
    for (const QStringView paragraph : QStringView(printableText).split(u'\n')) {
        for (QStringView rest = withoutTrailingBlanks(paragraph); !rest.isEmpty();) {
            const qsizetype length = nextLineLength(rest, cells);
            lines << withoutTrailingBlanks(rest.first(length)).toString();
            rest = rest.sliced(length).trimmed();
        }
    }
    return lines;
}

} // namespace vanu::escpos
