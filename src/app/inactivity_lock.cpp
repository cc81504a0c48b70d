#include "app/inactivity_lock.h"

#include "base/number_text.h"
#include "screens/shared/lock_screen.h"
#include "screens/shared/routes.h"
#include "store/identity.h"
#include "store/pref.h"
#include "ui/navigator.h"

namespace vanu {

namespace prefs {
constexpr BoolPref autoLockScreen{"AUTO_LOCK_SCREEN"};
constexpr TextPref autoLockDuration{"AUTO_LOCK_DURATION"};
} // namespace prefs

namespace {

Milliseconds idleLimit()
{
    const int seconds = parseInt(Pref::get(prefs::autoLockDuration)).value_or(0);
    return seconds > 0 ? std::min<Milliseconds>(std::chrono::seconds(seconds), 24h) : 60s;
}

/// Not on the way in, which has a lock of its own, nor in a mode that runs unattended.
bool staffScreenIsShowing()
{
    return std::ranges::none_of(QStringList{SplashRoute::name, HomeRoute::name,
                                            RegistrationRoute::name, KioskRoute::name,
                                            KitchenDisplayRoute::name},
                                [](const QString& name) { return navigator().contains(name); });
}

/// They guard nothing once staff have walked away, as anyone can back out of them.
void leaveGateLocks()
{
    for (ui::View* view : std::vector(navigator().stack())) {
        if (dynamic_cast<LockScreen*>(view) && view->isDismissible())
            view->close();
    }
}

} // namespace

InactivityLock::InactivityLock(std::function<bool()> isBusy) : m_isBusy(std::move(isBusy))
{
    connect(&navigator(), &ui::Navigator::userActed, this, &InactivityLock::restart);
    restart();
}

void InactivityLock::restart()
{
    m_timer.startRepeating(idleLimit(), [this] { expire(); });
}

void InactivityLock::expire()
{
    if (!Pref::get(prefs::autoLockScreen) || !CheckUser::checkUser() || !staffScreenIsShowing()
        || m_isBusy())
        return;
    leaveGateLocks();
    if (!LockScreen::isOpen())
        launch(LockScreen::requireSignIn);
}

} // namespace vanu
