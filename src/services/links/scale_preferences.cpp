#include "services/links/scale_preferences.h"

#include "base/number_text.h"

namespace vanu {
namespace {

int number(TextPref pref)
{
    return parseInt(Pref::get(pref)).value_or(QString(pref.fallback).toInt());
}

} // namespace

ScaleSettings storedScaleSettings()
{
    return {.model = Pref::get(prefs::scaleModel),
            .baudRate = number(prefs::scaleRate),
            .timeout = Milliseconds(number(prefs::scaleTimeout)),
            .request = Pref::get(prefs::scaleRequest),
            .factor = number(prefs::scaleFactor),
            .parity = parseInt(Pref::get(prefs::scaleParity)),
            .stopBits = number(prefs::scaleStopBits),
            .dataBits = number(prefs::scaleDataBits)};
}

} // namespace vanu
