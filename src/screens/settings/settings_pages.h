// The settings pages that are lists of rows. Each is a table in its own source file.
#pragma once

#include "model/terminal_object.h"
#include "screens/settings/settings_page.h"

#include <memory>

namespace vanu::settings {

/// Behind the service code. Its back arrow also closes the service code beneath it.
class AdvancedSettings : public SettingsPage {
public:
    AdvancedSettings();

private:
    void back() override;
};

class BasicSettings : public SettingsPage {
public:
    BasicSettings();

private:
    explicit BasicSettings(std::shared_ptr<std::vector<TerminalObject>> terminals);
    void opened() override;
    [[nodiscard]] Task<> loadTerminals();

    std::shared_ptr<std::vector<TerminalObject>> m_terminals;
};

class ScreenOptions : public SettingsPage {
public:
    ScreenOptions();
};

/// "Departments".
class TbdSettings : public SettingsPage {
public:
    TbdSettings();
};

class Hardware : public SettingsPage {
public:
    Hardware();
};

class PrintOptions : public SettingsPage {
public:
    PrintOptions();
};

} // namespace vanu::settings
