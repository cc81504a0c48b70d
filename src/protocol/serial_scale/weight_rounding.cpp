#include "protocol/serial_scale/weight_rounding.h"

#include <cmath>

namespace vanu::WeightRounding {

double roundWeight(const QString& text)
{
    const qsizetype point = text.indexOf('.');
    if (point < 0)
        return text.toDouble();

    const QString decimals = text.sliced(point + 1).leftJustified(4, '0');
    const QString dropped = decimals.sliced(3);
    const QString half = QString("5").leftJustified(dropped.size(), '0');
    const bool odd = decimals[2].digitValue() % 2 == 1;
    const bool up = dropped > half || (dropped == half && odd);

    const double thousandths = (text.first(point) + decimals.first(3)).toDouble();
    return std::copysign(std::abs(thousandths) + (up ? 1 : 0), thousandths) / 1000;
}

} // namespace vanu::WeightRounding
