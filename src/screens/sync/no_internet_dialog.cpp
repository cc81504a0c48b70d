/*
 * Opens a dialog when the network controller raises its warning and closes it when the warning is
 * withdrawn.
 */
#include "screens/sync/no_internet_dialog.h"

#include "services/sync/network_controller.h"
#include "ui/label.h"
#include "ui/navigator.h"

namespace vanu {

NoInternetDialog::NoInternetDialog(NetworkController& network)
    : Dialog({.title = "No internet."}), m_network(network)
{
    addContent(ui::paragraph(
        "Not connected to Vanu network please check your network and restart the app."));
    connect(&network, &NetworkController::warningChanged, this, [this](bool warning) {
        if (!warning)
            close();
    });
}

void NoInternetDialog::follow(NetworkController& network)
{
    // Meant to be called once: each further call adds a connection, and so another dialog for each
    // warning.
    connect(&network, &NetworkController::warningChanged, &navigator(), [&network](bool warning) {
        if (warning)
            navigator().show<NoInternetDialog>(network);
    });
}

void NoInternetDialog::closed()
{
    // Disconnected first, so that a signal caused by the dismissal cannot call close() on a dialog
    // already closing.
    m_network.disconnect(this);
    m_network.dismissWarning();
}

} // namespace vanu
