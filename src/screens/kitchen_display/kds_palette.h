// The kitchen display's own colours: a kitchen reads them across the room, so they are its own and
// the same in every flavour.
#pragma once

#include <QColor>

namespace vanu::kds {

inline const QColor textColor{0xFF, 0xFF, 0xFF};
inline const QColor strikeThroughColor{0xBD, 0xBD, 0xBD};
inline const QColor red{0xF4, 0x43, 0x36};
inline const QColor green{0x4C, 0xAF, 0x50};
inline const QColor yellow{0xFF, 0xEB, 0x3B};
inline const QColor orange{0xFF, 0x98, 0x00};
inline const QColor headerColor{0x35, 0x35, 0x35};
inline const QColor alertColor{0xFF, 0x30, 0x08};
/// The cards that the keys act on: blue, so that it cannot be read as an overdue red.
inline const QColor selection{0x21, 0x96, 0xF3};
inline const QColor black{0, 0, 0};
inline const QColor white{0xFF, 0xFF, 0xFF};

[[nodiscard]] inline QColor withOpacity(QColor colour, double opacity)
{
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

} // namespace vanu::kds
