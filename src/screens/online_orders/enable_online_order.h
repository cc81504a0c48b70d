// The advanced settings' panel that opens or closes online ordering at the back office, with the
// sync information and the terminal's sign-out beside it. The switch starts off, and shows what
// the back office says once it has answered.
#pragma once

#include <QWidget>

namespace vanu {

namespace ui {
class Toggle;
} // namespace ui

class EnableOnlineOrder : public QWidget {
public:
    EnableOnlineOrder();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void enableOnlineOrders(bool wanted);
    void showDetails();

    ui::Toggle* m_enabled;
    QWidget* m_details;
    bool m_on = false;
    bool m_asked = false;
    int m_changes = 0;
};

} // namespace vanu
