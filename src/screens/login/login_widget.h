// Signs the terminal in with the shop's back-office account.
#pragma once

#include "screens/login/account_page.h"
#include "ui/field.h"

namespace vanu {

class LoginWidget : public AccountPage {
public:
    LoginWidget();

private:
    void opened() override;
    [[nodiscard]] Task<> logIn();

    ui::TextField* m_email;
    ui::TextField* m_password;
};

} // namespace vanu
