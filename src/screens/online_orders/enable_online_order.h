// The advanced settings' panel that opens or closes online ordering at the back office, with the
// sync information and the terminal's sign-out beside it.
#pragma once

#include <QWidget>

namespace vanu {

namespace ui {
class Toggle;
} // namespace ui

class EnableOnlineOrder : public QWidget {
public:
    EnableOnlineOrder();

private:
    void enableOnlineOrders(bool wanted);
    void showDetails();

    ui::Toggle* m_enabled;
    QWidget* m_details;
    bool m_on = false;
};

} // namespace vanu
