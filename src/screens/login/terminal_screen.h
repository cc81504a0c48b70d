// Registers this device as one of the shop's terminals.
#pragma once

#include "model/terminal_object.h"
#include "screens/login/account_page.h"
#include "ui/field.h"
#include "ui/list_view.h"

namespace vanu {

class TerminalScreen : public AccountPage {
public:
    TerminalScreen();

private:
    void opened() override;
    [[nodiscard]] Task<> loadTerminals();
    [[nodiscard]] Task<> registerTerminal();
    void fitTerminals();
    void updateRegisterButton();

    ui::ListOf<TerminalObject>* m_terminals;
    /// Offered only when the shop has no terminal yet.
    ui::TextField* m_name;
    ui::Button* m_register;
};

} // namespace vanu
