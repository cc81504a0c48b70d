/*
 * Converts between numbers and text with Qt's C-locale functions, so the decimal separator is a
 * point on every system. The parsers turn Qt's success flag into an empty optional.
 */
#include "base/number_text.h"

#include <QLocale>

#include <cmath>

namespace vanu {

QString decimalText(double value)
{
    const QString text = compactText(value);
    // A finite 7 arrives as "7" and leaves as "7.0"; "inf" and "nan" get no fraction.
    return text.contains('.') || !std::isfinite(value) ? text : text + ".0";
}

QString compactText(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString fixedText(double value, int decimals)
{
    const QString text = QString::number(value, 'f', decimals);
    // -0.001 with two decimals prints as "-0.00"; text that reads back as zero loses its minus.
    return text.startsWith('-') && text.toDouble() == 0 ? text.mid(1) : text;
}

std::optional<int> parseInt(QStringView text)
{
    bool valid = false;
    const int value = text.toInt(&valid);
    return valid ? std::optional(value) : std::nullopt;
}

std::optional<qint64> parseInt64(QStringView text)
{
    bool valid = false;
    const qint64 value = text.toLongLong(&valid);
    return valid ? std::optional(value) : std::nullopt;
}

std::optional<double> parseDouble(QStringView text)
{
    bool valid = false;
    const double value = text.toDouble(&valid);
    // Qt reads "inf" and "nan" successfully, so the flag alone would let them in.
    return valid && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace vanu
