/*
 * Both settings are read at each reset, so a changed one counts from the next reset.
 */
#include "services/kiosk/idle_timer.h"

#include "base/number_text.h"
#include "services/kiosk/kiosk_prefs.h"

namespace vanu {

std::chrono::seconds IdleTimer::duration()
{
    const std::optional<int> seconds = parseInt(Pref::get(prefs::autoBackNavDuration));
    // Zero and negative numbers also give 60.
    return std::chrono::seconds(seconds && *seconds > 0 ? *seconds : 60);
}

void IdleTimer::reset()
{
    if (!Pref::get(prefs::autoBackNavSelfKiosk))
        return;
    m_timer.startOnce(duration(), [this] { m_expired(); });
}

} // namespace vanu
