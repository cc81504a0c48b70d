// Wraps each kiosk page on which a customer builds an order: it returns to the landing screen when
// nobody has touched the page for a while, and stands in for the page while the back office has
// switched the kiosk off for this terminal.
#pragma once

#include "services/kiosk/idle_timer.h"

#include <QWidget>

class QStackedLayout;

namespace vanu {

class BackNav : public QWidget {
public:
    /// Takes ownership of the content.
    explicit BackNav(QWidget* content);
    ~BackNav() override;

    /// Restarts the wait, as a touch on the page does.
    void reset() { m_idle.reset(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void expired();
    void showPermitted();

    IdleTimer m_idle;
    QStackedLayout* m_stack;
};

} // namespace vanu
