// Reshaping names and notes for printing and display.
#pragma once

#include <QString>

namespace vanu {

namespace utils {
/// Keeps only ASCII letters and digits, white space, "." and "/".
[[nodiscard]] QString filterString(QString text);
} // namespace utils

namespace Utils {
/// Raises the first letter of each word and puts a blank after each: "take aWay" is "Take AWay ".
[[nodiscard]] QString firstCharacterUpper(const QString& text);
} // namespace Utils

/// "take AWAY" is "Take Away". Only blanks separate words.
[[nodiscard]] QString capitalisedWords(const QString& text);

/// "Chicken burger" is "chickenBurger". Most punctuation separates words too.
[[nodiscard]] QString camelCase(const QString& text);

} // namespace vanu
