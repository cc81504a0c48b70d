// How the serial scale is set up on this terminal.
#pragma once

#include "protocol/serial_scale/serial_scale.h"
#include "store/pref.h"

namespace vanu {

namespace prefs {
inline constexpr TextPref scalePort{"digitalScalePort", "COM1"};
inline constexpr TextPref scaleModel{"digitalScaleModel", "other"};
inline constexpr TextPref scaleRate{"digitalScaleRate", "9600"};
inline constexpr TextPref scaleTimeout{"digitalScaleTimeout", "3000"};
inline constexpr TextPref scaleRequest{"initString", "1"};
inline constexpr TextPref scaleFactor{"factor", "0"};
inline constexpr TextPref scaleStopBits{"stopBits", "1"};
inline constexpr TextPref scaleDataBits{"bits", "8"};
inline constexpr TextPref scaleParity{"parity", "0"};
} // namespace prefs

/// A number that cannot be read gives its default, except the parity, which is then unknown.
/// An empty text counts as unset, as the hardware settings store an emptied field.
[[nodiscard]] ScaleSettings storedScaleSettings();

} // namespace vanu
