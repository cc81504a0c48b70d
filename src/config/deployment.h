// The addresses and keys of one installation, read from its deployment file. None is built in.
#pragma once

#include <QString>

class QUrl;

namespace vanu {

/// A member is named as its entry in the file, and is empty when the file leaves it out. A new
/// entry is a member here, a row in deployment.cpp and a line in docs/deployment.md.
struct Deployment {
    QString productionRest;
    QString developmentRest;
    QString server3Rest;
    QString stagingRest;
    QString server2Rest;
    QString siblingRest;
    QString customerPromotionRest;

    QString productionService;
    QString developmentService;
    QString siblingService;

    QString productionEvents;
    QString siblingEvents;
    QString objectStorage;

    QString drawerAddress;
    /// These two have a value even when the file leaves them out. Neither names another machine.
    QString drawerPort;
    QString printService;

    QString productionInstaller;
    QString developmentInstaller;
    QString website;
    QString selfOrderingSite;
    QString remoteSupportDownload;
    QString internetCheckHost;

    QString qrWalletService;
    QString razorService;
    QString hitService;
    QString hitAuthorization;
    QString hitNamespace;
    QString smartConnectService;
    QString qrChartService;

    QString razorAccount;
    QString razorLogo;
    QString razorEmail;
    QString razorContact;
    QString razorKey;
    QString razorSecret;

    QString placesService;
    QString placesKey;

    /// Where a customer display listens for its till, and the code that the back office asks of
    /// a kitchen display for its categories.
    QString customerDisplayEvents;
    QString kitchenDisplayCode;
    /// Four digits that open the advanced settings; empty keeps them closed. Never logged.
    QString serviceCode;

    /// The local service that passes requests on to the TCP card terminal, ending in a slash.
    /// Loopback port 3000 when the file leaves it out.
    QString cardTerminalRelay;

    /// The full path of a PEM file.
    QString extraRootCertificate;
    QString relayBindAddress;

    /// Throws an Error that names the file and the entry at fault.
    [[nodiscard]] static Deployment load(const QString& file);

    [[nodiscard]] static const Deployment& current();
    static void setCurrent(Deployment deployment);
};

/// Whether the address stays on this machine. No name is looked up.
[[nodiscard]] bool isLoopback(const QUrl& address);

} // namespace vanu
