#include "protocol/escpos/printable_text.h"

#include <unicode/ucnv.h>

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

QChar printableCharacter(char32_t code, bool keepChinese)
{
    switch (code) {
    case U'\n':
        return u'\n';
    case U'’':
    case U'´':
        return u'\'';
    case U'»':
        return u'"';
    case U'•':
        return u'.';
    default:
        const bool kept = (code >= 0x20 && code < 0x7F)
                          || (keepChinese && isChinese(code) && !encode(QChar(code)).isEmpty());
        return kept ? QChar(code) : u' ';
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
    for (const char32_t code : text.toUcs4())
        result += printableCharacter(code, keepChinese);
    return result;
}

QByteArray encode(QChar character)
{
    if (isAscii(character))
        return QByteArray(1, character.toLatin1());

    UErrorCode status = U_ZERO_ERROR;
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
