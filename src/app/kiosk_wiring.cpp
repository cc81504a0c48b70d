/*
 * Wraps another Prompts object so that accepting a payment on a kiosk takes a staff PIN. Calls go
 * on to m_inner with their arguments unchanged, and only paymentAlert() adds a step after the
 * answer. The wrapper keeps just a reference, so the wrapped object must outlive it.
 */
#include "app/kiosk_wiring.h"

#include "base/registry.h"
#include "config/config.h"
#include "data/database_controller.h"
#include "screens/shared/staff_gate.h"
#include "services/kiosk/selfkiosk_controller.h"
#include "store/pref_keys.h"

namespace vanu {

bool isKioskTerminal()
{
    // Either one is enough. Both are read on each call, so a changed preference counts from the
    // next question.
    return Pref::get(prefs::isSelfKiosk) || Config::appFlavor == Flavor::KIOSK;
}

Task<> KioskPaymentPrompts::showAlert(QString content, QString title)
{
    return m_inner.showAlert(std::move(content), std::move(title));
}

Task<> KioskPaymentPrompts::alertAlert(QString message)
{
    return m_inner.alertAlert(std::move(message));
}

Task<> KioskPaymentPrompts::errorAlert(QString message)
{
    return m_inner.errorAlert(std::move(message));
}

Task<> KioskPaymentPrompts::notify(QString text)
{
    return m_inner.notify(std::move(text));
}

Task<> KioskPaymentPrompts::paymentAlertWithoutConfirm(QString content, QString title,
                                                       bool customerFacing)
{
    return m_inner.paymentAlertWithoutConfirm(std::move(content), std::move(title), customerFacing);
}

Task<bool> KioskPaymentPrompts::confirmAlert(QString text)
{
    return m_inner.confirmAlert(std::move(text));
}

Task<bool> KioskPaymentPrompts::paymentAlert(QString content, QString title)
{
    // A refusal needs no PIN and returns at once.
    if (!co_await m_inner.paymentAlert(std::move(content), std::move(title)))
        co_return false;
    // Beyond this point the PIN check gives the final answer: accepting and then failing it
    // returns false, just like a refusal.
    if (!isKioskTerminal())
        co_return true;
    // Whoever accepts signs in, so that the acceptance has a name.
    co_return co_await UiUtil::validateLockScreenPin({.force = true, .signOut = true});
}

void KioskPaymentPrompts::toast(const QString& text, Milliseconds duration)
{
    m_inner.toast(text, duration);
}

void KioskPaymentPrompts::snackbar(const QString& title, const QString& message)
{
    m_inner.snackbar(title, message);
}

Waiting KioskPaymentPrompts::showLoadingDialog(const QString& text)
{
    return m_inner.showLoadingDialog(text);
}

void wireKiosk(Registry& registry)
{
    // The database controller must already be registered when this runs.
    registry.create<SelfkioskController>(Registry::find<DatabaseController>());
}

} // namespace vanu
