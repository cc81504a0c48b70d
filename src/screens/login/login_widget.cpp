#include "screens/login/login_widget.h"

#include "config/config.h"
#include "platform/touch_keyboard.h"
#include "screens/shared/routes.h"
#include "services/account/account.h"
#include "store/pref_keys.h"
#include "ui/alert_box.h"
#include "ui/label.h"
#include "ui/navigator.h"
#include "ui/picture.h"

namespace vanu {

using namespace ui;

namespace {

DropDown* flavourChooser()
{
    const std::vector<Flavor> flavours = selectableFlavors();
    QStringList names;
    for (const Flavor flavour : flavours)
        names << nameOf(flavour);
    const auto current = static_cast<int>(names.indexOf(nameOf(Config::appFlavor)));
    return new DropDown("Terminal Flavor", names, current, [flavours](int index) {
        Pref::set(prefs::selectedFlavor, nameOf(flavours[index]));
        Config::appFlavor = flavours[index];
        navigator().setWindowTitle(Config::name());
    });
}

} // namespace

LoginWidget::LoginWidget()
    : m_email(new TextField({.hint = "E-mail", .icon = Icon::Mail})),
      m_password(new TextField({.hint = "Password", .icon = Icon::Lock, .masked = true}))
{
    Button* submit =
        button({.text = "Login", .style = ButtonStyle::Primary, .height = 56, .textSize = 20},
               [this] { return logIn(); });
    m_email->onSubmit([this] { m_password->setFocus(); });
    m_password->onSubmit([submit] { submit->click(); });
    compose(
        {iconButton(Icon::Keyboard, "Keyboard", UiUtil::bringWindowsKeyboard), flavourChooser()},
        {logo(56), paragraph("Sign in with your shop's back-office account.", text::muted), m_email,
         m_password, space(4), submit});
}

void LoginWidget::opened()
{
    m_email->setFocus();
}

Task<> LoginWidget::logIn()
{
    const QString email = m_email->text().trimmed();
    const QString password = m_password->text();
    if (email.isEmpty() || password.isEmpty())
        co_await AlertBox::showAlert("Enter your e-mail and password", "Alert..");
    else if (co_await succeeds([&] { return account::logIn(email, password); }))
        navigator().replaceAll(HomeRoute{});
}

} // namespace vanu
