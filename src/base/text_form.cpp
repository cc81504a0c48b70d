/*
 * Reshapes text by dropping characters or by raising the first letter of words. The word functions
 * share one helper and differ in where they split, whether they lower the text first and what they
 * put between words.
 */
#include "base/text_form.h"

#include <QRegularExpression>
#include <QStringList>

namespace vanu {
namespace {

QString withFirstRaised(const QString& word)
{
    return word.left(1).toUpper() + word.mid(1);
}

} // namespace

QString utils::filterString(QString text)
{
    // isLetterOrNumber alone would also accept letters such as "é", hence the bound at 0x80.
    text.removeIf([](QChar character) {
        const bool isAlphanumeric = character.unicode() < 0x80 && character.isLetterOrNumber();
        return !isAlphanumeric && !character.isSpace() && character != u'.' && character != u'/';
    });
    return text;
}

QString Utils::firstCharacterUpper(const QString& text)
{
    QString result;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
        result += withFirstRaised(word) + ' ';
    return result;
}

QString capitalisedWords(const QString& text)
{
    // Empty parts are kept, so a double blank between words is still double after the join.
    QStringList words = text.toLower().split(' ');
    for (QString& word : words)
        word = withFirstRaised(word);
    return words.join(' ');
}

QString camelCase(const QString& text)
{
    static const QRegularExpression separators(R"([!@#<>?":`~;\[\]\\|=+)(*&^%\-_\s]+)");
    // An empty result marks the first word, which stays in lower case; skipping empty parts makes
    // "-take away" into "takeAway".
    QString result;
    for (const QString& word : text.toLower().split(separators, Qt::SkipEmptyParts))
        result += result.isEmpty() ? word : withFirstRaised(word);
    return result;
}

} // namespace vanu
