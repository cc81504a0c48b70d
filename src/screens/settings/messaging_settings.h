// Links the shop's messaging account, and sends a message, with or without a picture, to chosen
// customers.
#pragma once

#include "ui/page.h"

namespace vanu::ui {
class TextField;
}

namespace vanu::settings {

/// The telephone numbers without their "+", joined by ",".
[[nodiscard]] QString recipientList(const QStringList& numbers);

class WhatsappIntegration : public ui::Page {
public:
    WhatsappIntegration();

private:
    [[nodiscard]] Task<> integrate();
    [[nodiscard]] Task<> send();
    [[nodiscard]] Task<> sendImage();
    /// Nothing when the picker was dismissed.
    [[nodiscard]] Task<std::optional<QString>> pickRecipients();

    ui::TextField* m_message;
};

} // namespace vanu::settings
