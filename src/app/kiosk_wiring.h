// The self-service kiosk's share of start-up: its controller, its colours, and the payment
// questions that only staff may answer on it.
#pragma once

#include "base/prompts.h"

namespace vanu {

class Registry;

/// The terminal runs as a kiosk for customers.
[[nodiscard]] bool isKioskTerminal();

/// On a kiosk "Accept Payment" after a lost link to the card terminal counts only once a staff
/// member has entered a PIN; the customer cannot accept a payment that nobody confirmed.
class KioskPaymentPrompts final : public Prompts {
public:
    explicit KioskPaymentPrompts(Prompts& inner) : m_inner(inner) {}

    Task<> showAlert(QString content, QString title) override;
    Task<> alertAlert(QString message) override;
    Task<> errorAlert(QString message) override;
    Task<> notify(QString text) override;
    Task<> paymentAlertWithoutConfirm(QString content, QString title, bool customerFacing) override;
    [[nodiscard]] Task<bool> confirmAlert(QString text) override;
    [[nodiscard]] Task<bool> paymentAlert(QString content, QString title) override;
    void toast(const QString& text, Milliseconds duration) override;
    void snackbar(const QString& title, const QString& message) override;
    [[nodiscard]] Waiting showLoadingDialog(const QString& text) override;

private:
    Prompts& m_inner;
};

void wireKiosk(Registry& registry);

} // namespace vanu
