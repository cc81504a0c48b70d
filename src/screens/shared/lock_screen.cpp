/*
 * Collects a four-digit PIN and turns it into a staff member, the result the page closes with.
 * Each key goes through press(), which updates the dots and hands the fourth digit to submit().
 * That looks the member up, checks the role against m_request, and then finishes, goes back or
 * stays open. m_digits holds what has been typed so far and is emptied before each lookup.
 * requireSignIn() wraps the page in a loop for callers that cannot go on without a member.
 */
#include "screens/shared/lock_screen.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/shared/sign_out.h"
#include "screens/shared/sync_ui.h"
#include "store/identity.h"
#include "store/pref_keys.h"
#include "ui/app_bar.h"
#include "ui/digital_clock.h"
#include "ui/key_pad.h"
#include "ui/multi_tap.h"
#include "ui/navigator.h"
#include "ui/painting.h"
#include "ui/picture.h"
#include "ui/snackbar.h"

namespace vanu {

using namespace ui;

namespace {

constexpr int pinLength = 4;

// Only a forced sync brings the staff back after the database was cleared.
Task<> forceSync()
{
    return SyncUI::run({.force = true});
}

} // namespace

class LockScreen::Dots : public QWidget {
public:
    // The gap after the last dot is taken off: 4 * 40 - 20 makes a width of 140.
    Dots() { setFixedSize(pinLength * pitch - (pitch - diameter), diameter); }

    void setFilled(qsizetype count)
    {
        m_filled = count;
        setAccessibleName(QString("%1 of %2 digits").arg(count).arg(pinLength));
        update();
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int index = 0; index < pinLength; ++index) {
            const QRect dot(index * pitch, 0, diameter, diameter);
            if (index < m_filled)
                fillRounded(painter, dot, Tone::Accent, diameter / 2);
            else
                outlineRounded(painter, dot, Tone::Muted, diameter / 2);
        }
    }

    static constexpr int diameter = 20;
    static constexpr int pitch = 40;
    qsizetype m_filled = 0;
};

LockScreen::LockScreen(LockRequest request) : m_request(std::move(request)), m_dots(new Dots)
{
    setDismissible(m_request.canBeLeft);
    m_panes = row({grow(makeShopPane(), 41), grow(group(makePinPane()), 59)}, {.between = 0});
    setLayout(m_panes);
}

bool LockScreen::isOpen()
{
    // Searches the whole stack, so a lock covered by another page still counts as open.
    return std::ranges::any_of(navigator().stack(),
                               [](View* view) { return dynamic_cast<LockScreen*>(view); });
}

Task<bool> LockScreen::requireSignIn()
{
    // A flow that ends beneath the lock may replace the whole stack; the lock then comes back.
    while (CheckUser::checkUser()) {
        // An empty result means that the lock ended without a member. The account is then checked
        // again before another lock is shown.
        if (co_await navigator().show<LockScreen>(LockRequest{.signIn = true, .canBeLeft = false}))
            co_return true;
    }
    co_return false;
}

void LockScreen::arrange(bool portrait)
{
    m_panes->setDirection(portrait ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

QWidget* LockScreen::makeShopPane()
{
    auto* mark = new MultiTap(logo(56), {}, forceSync, 0);
    mark->setAccessibleName("Logo");
    auto* clock = new DigitalClock;
    clock->hideDate();
    return new Panel(
        column({row({mark, stretch()}), stretch(), clock,
                label(Pref::get(prefs::terminalName), text::muted.sized(20)), stretch(),
                row({button({.text = "Sync", .icon = Icon::Sync}, forceSync),
                     button({.text = "Sign Out", .icon = Icon::Logout}, confirmAndSignOut),
                     stretch()})},
               {.between = 4, .around = 48}),
        Tone::Surface, 0);
}

QLayout* LockScreen::makePinPane()
{
    auto* keys = new KeyGrid(
        {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"Clear", "0", "⌫"}},
        [this](const QString& key) { press(key); }, 80, 12);
    keys->key("Clear")->setButtonStyle(ButtonStyle::Flat);
    keys->key("⌫")->setButtonStyle(ButtonStyle::Flat);

    // Stays null for a lock that cannot be left, so that no Back button is built.
    Button* leave = nullptr;
    if (m_request.canBeLeft)
        leave = iconButton(Icon::Close, "Back", [this] { close(); });
    Label* purpose = nullptr;
    if (!m_request.permission.isEmpty())
        purpose = label("Needed for " + m_request.permission, text::muted, Qt::AlignHCenter);

    return column({row({stretch(), leave}), stretch(),
                   label("Enter your PIN", text::title.sized(24), Qt::AlignHCenter), purpose,
                   space(padding), aligned(m_dots, Qt::AlignHCenter), space(20),
                   aligned(withWidth(336, keys), Qt::AlignHCenter), stretch()},
                  {.around = padding});
}

void LockScreen::press(const QString& key)
{
    m_digits = afterKey(m_digits, key);
    // The fourth digit wraps round to no filled dots: sizes 1, 2, 3, 4 show 1, 2, 3, 0, and the
    // row is empty again for another try.
    m_dots->setFilled(m_digits.size() % pinLength);
    // The exchange empties m_digits before submit() runs, since a wrong PIN leaves the page open
    // and the next key must start a new one. toInt() drops leading zeros, so "0042" is looked up
    // as 42.
    if (m_digits.size() == pinLength)
        submit(std::exchange(m_digits, {}).toInt());
}

void LockScreen::submit(qint64 pin)
{
    StaffAccess& staff = Registry::find<DatabaseController>().staff();
    const std::optional<StaffObject> member = staff.getCurrentUser(pin);
    if (!member) {
        showSnackbar("Sorry", "You Have Entered An Incorrect Pin");
        return;
    }
    const std::optional<RolesObject> role = staff.roleOf(*member);
    // A member without a role is turned away even when no permission is asked for. Unlike a wrong
    // PIN, this leaves the page.
    if (!role || !(m_request.permission.isEmpty() || role->grants(m_request.permission))) {
        showSnackbar({}, "Sorry you don't have enough permission for the option");
        back();
        return;
    }
    // Stored before finish(), so that whoever awaits the page already finds the new id in the
    // preferences.
    if (m_request.signIn)
        Pref::set(prefs::staffId, QString::number(member->id));
    finish(*member);
}

} // namespace vanu
