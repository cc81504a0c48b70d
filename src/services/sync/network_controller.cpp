/*
 * Translates Qt's view of the network into short link names and signals changes of link and of the
 * offline warning. watchSystem takes the first state silently, and later system signals go through
 * report, which stores the link, announces it and then settles the warning.
 */
#include "services/sync/network_controller.h"

#include "base/log.h"

#include <QNetworkInformation>

namespace vanu {
namespace {

QString linkName(const QNetworkInformation& system)
{
    using Medium = QNetworkInformation::TransportMedium;
    // Tested before the medium, so a disconnected machine is "none" whatever medium is reported.
    if (system.reachability() == QNetworkInformation::Reachability::Disconnected)
        return NetworkController::noLink;
    switch (system.transportMedium()) {
    case Medium::Ethernet:
        return "ethernet";
    case Medium::WiFi:
        return "wifi";
    case Medium::Cellular:
        return "mobile";
    case Medium::Bluetooth:
        return "bluetooth";
    default:
        return "other";
    }
}

} // namespace

void NetworkController::watchSystem()
{
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        qCInfo(logNetwork) << "This system does not report its network link";
        return;
    }
    const QNetworkInformation* system = QNetworkInformation::instance();
    m_link = linkName(*system);
    // One change can raise both signals.
    const auto reportChange = [this, system] {
        // The first signal stores the new name, so the second finds no difference and is dropped.
        if (const QString link = linkName(*system); link != m_link)
            report(link);
    };
    connect(system, &QNetworkInformation::reachabilityChanged, this, reportChange);
    connect(system, &QNetworkInformation::transportMediumChanged, this, reportChange);
}

void NetworkController::report(const QString& link)
{
    m_link = link;
    emit linkChanged();
    setWarning(link == noLink && !m_warning);
}

void NetworkController::setWarning(bool warning)
{
    // The new value is stored before the signal goes out, and setting the same value again emits
    // nothing.
    if (std::exchange(m_warning, warning) != warning)
        emit warningChanged(warning);
}

} // namespace vanu
