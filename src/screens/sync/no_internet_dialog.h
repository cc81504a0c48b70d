// Tells staff that the machine has lost its network.
#pragma once

#include "ui/dialog.h"

namespace vanu {

class NetworkController;

/// Closes at a tap outside it, or when the watcher withdraws the warning.
class NoInternetDialog : public ui::Dialog {
public:
    explicit NoInternetDialog(NetworkController& network);

    /// From now on, opens one whenever the watcher raises its warning.
    static void follow(NetworkController& network);

private:
    void closed() override;

    NetworkController& m_network;
};

} // namespace vanu
