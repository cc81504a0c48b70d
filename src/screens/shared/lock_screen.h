// The staff PIN lock.
#pragma once

#include "model/staff_object.h"
#include "ui/page.h"

class QBoxLayout;

namespace vanu {

struct LockRequest {
    /// When named, the role of whoever answers must grant it.
    QString permission;
    /// Whoever answers becomes the current staff member.
    bool signIn = false;
    bool canBeLeft = true;
};

/// Closes with the staff member whose PIN was accepted, and with nothing when it is left or their
/// role lacks the permission. The fourth digit submits.
class LockScreen : public ui::PageOf<StaffObject> {
public:
    explicit LockScreen(LockRequest request);

    [[nodiscard]] static bool isOpen();
    /// The lock of start-up and inactivity: ends once someone has signed in with a PIN. False when
    /// the terminal was signed out of its account instead.
    [[nodiscard]] static Task<bool> requireSignIn();

private:
    class Dots;

    void arrange(bool portrait) override;
    [[nodiscard]] QWidget* makeShopPane();
    [[nodiscard]] QLayout* makePinPane();
    void press(const QString& key);
    void submit(qint64 pin);

    LockRequest m_request;
    QString m_digits;
    Dots* m_dots;
    QBoxLayout* m_panes;
};

} // namespace vanu
