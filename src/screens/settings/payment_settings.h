// The payment terminal's settings: the payment options, the back end and its connection, the TCP
// terminal's log-on and settlement, and the pairing of a Smart Connect terminal.
#pragma once

#include "screens/settings/settings_page.h"

#include <map>

namespace vanu::settings {

class PaymentSettingsScreen : public SettingsPage {
public:
    PaymentSettingsScreen();

    /// Stores the connection fields on screen, and closes the page.
    void save();

private:
    PaymentSettingsScreen(std::shared_ptr<std::map<QString, QString>> fields);

    /// The connection fields as typed, by preference key; "Save" stores them.
    std::shared_ptr<std::map<QString, QString>> m_fields;
};

/// Pairs the register with the Smart Connect terminal of a typed key.
class SmartPaySettings : public ui::Page {
public:
    SmartPaySettings();

private:
    [[nodiscard]] Task<> pairPOS();

    ui::TextField* m_key;
};

} // namespace vanu::settings
