// Shows one of two views, by whether the event server is connected.
#pragma once

#include <QWidget>

namespace vanu {

class OnlineWidget : public QWidget {
public:
    /// " Online" in green or " Offline" in red.
    OnlineWidget();
    /// Takes ownership of both.
    OnlineWidget(QWidget* online, QWidget* offline);
};

} // namespace vanu
