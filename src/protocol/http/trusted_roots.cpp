#include "protocol/http/trusted_roots.h"

#include "base/log.h"
#include "config/deployment.h"

#include <QFile>
#include <QSslCertificate>

namespace vanu {

QSslConfiguration trustedTlsConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    const QString& path = Deployment::current().extraRootCertificate;
    if (path.isEmpty())
        return configuration;

    QFile file(path);
    const QList<QSslCertificate> extraRoots =
        QSslCertificate::fromData(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    if (extraRoots.isEmpty()) {
        qCWarning(logNetwork) << "No root certificate could be read from" << path;
        return configuration;
    }
    // Naming any root stops Qt from fetching the system's on demand.
    static const QList<QSslCertificate> systemRoots = QSslConfiguration::systemCaCertificates();
    configuration.setCaCertificates(systemRoots + extraRoots);
    return configuration;
}

} // namespace vanu
