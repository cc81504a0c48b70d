/*
 * Draws from Qt's global generator, which seeds itself; a text takes one draw for each of its
 * characters.
 */
#include "base/random.h"

#include <QRandomGenerator>

#include <string_view>

namespace vanu {

int randomBelow(int limit)
{
    // The limit must be positive, as the range below it would otherwise be empty.
    return QRandomGenerator::global()->bounded(limit);
}

QString UiUtil::getRandomString()
{
    constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text(12, ' ');
    for (QChar& character : text)
        character = alphabet[randomBelow(alphabet.size())];
    return text;
}

} // namespace vanu
