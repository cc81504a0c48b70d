#include "services/links/scale_preferences.h"

#include "base/number_text.h"

namespace vanu {
namespace {

/// The hardware settings store an emptied field as the empty text, which means unset.
QString text(TextPref pref)
{
    const QString stored = Pref::get(pref);
    return stored.isEmpty() ? QString(pref.fallback) : stored;
}

int number(TextPref pref)
{
    return parseInt(text(pref)).value_or(QString(pref.fallback).toInt());
}

} // namespace

ScaleSettings storedScaleSettings()
{
    return {.model = text(prefs::scaleModel),
            .baudRate = number(prefs::scaleRate),
            .timeout = Milliseconds(number(prefs::scaleTimeout)),
            .request = text(prefs::scaleRequest),
            .factor = number(prefs::scaleFactor),
            .parity = parseInt(text(prefs::scaleParity)),
            .stopBits = number(prefs::scaleStopBits),
            .dataBits = number(prefs::scaleDataBits)};
}

} // namespace vanu
