/*
 * Reads a JSON deployment file into a Deployment, driven by one table that pairs each key with a
 * member, the form its text must have and a fallback. load walks the table and throws at the first
 * value that will not do, so a caller gets a complete Deployment or none. Loading does not put the
 * result in force: setCurrent does. Until then current returns a Deployment whose texts are all
 * empty, fallbacks included.
 */
#include "config/deployment.h"

#include "base/json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

#include <array>

namespace vanu {
namespace {

enum class Form {
    Text,
    /// A path, relative to the deployment file unless it is absolute.
    File,
    IpAddress,
    /// An https address; http only on loopback.
    Secure,
    /// Like Secure, and paths are appended to it, so it ends in a slash.
    SecureBase,
    /// An http or https address.
    MayBePlain,
    FourDigits,
};

enum class Need { Optional, Required };

// The fallback stands in for an empty or absent value and is not put through problemWith, so a new
// one must already have the right form.
struct Entry {
    const char* key;
    QString Deployment::* member;
    Form form;
    Need need = Need::Optional;
    const char* fallback = "";
};

// load looks up these keys and no others, so a misspelt optional key in the file counts as one
// left out. The order here decides which of several problems is reported.
constexpr auto entries = std::to_array<Entry>({
    {"productionRest", &Deployment::productionRest, Form::SecureBase, Need::Required},
    {"developmentRest", &Deployment::developmentRest, Form::SecureBase},
    {"server3Rest", &Deployment::server3Rest, Form::SecureBase},
    {"stagingRest", &Deployment::stagingRest, Form::SecureBase},
    {"server2Rest", &Deployment::server2Rest, Form::SecureBase},
    {"siblingRest", &Deployment::siblingRest, Form::SecureBase},
    {"customerPromotionRest", &Deployment::customerPromotionRest, Form::SecureBase},
    {"productionService", &Deployment::productionService, Form::SecureBase, Need::Required},
    {"developmentService", &Deployment::developmentService, Form::SecureBase},
    {"siblingService", &Deployment::siblingService, Form::SecureBase},
    {"productionEvents", &Deployment::productionEvents, Form::Secure, Need::Required},
    {"siblingEvents", &Deployment::siblingEvents, Form::MayBePlain},
    {"printService", &Deployment::printService, Form::Secure, Need::Optional,
     "http://127.0.0.1:4014/"},
    {"drawerAddress", &Deployment::drawerAddress, Form::IpAddress},
    {"drawerPort", &Deployment::drawerPort, Form::Text, Need::Optional, "9100"},
    {"objectStorage", &Deployment::objectStorage, Form::SecureBase},
    {"productionInstaller", &Deployment::productionInstaller, Form::Secure},
    {"developmentInstaller", &Deployment::developmentInstaller, Form::Secure},
    {"website", &Deployment::website, Form::Secure},
    {"selfOrderingSite", &Deployment::selfOrderingSite, Form::Secure},
    {"remoteSupportDownload", &Deployment::remoteSupportDownload, Form::Secure},
    {"internetCheckHost", &Deployment::internetCheckHost, Form::Text},
    {"qrWalletService", &Deployment::qrWalletService, Form::SecureBase},
    {"razorService", &Deployment::razorService, Form::SecureBase},
    {"hitService", &Deployment::hitService, Form::SecureBase},
    {"hitAuthorization", &Deployment::hitAuthorization, Form::Text},
    {"hitNamespace", &Deployment::hitNamespace, Form::Text},
    {"smartConnectService", &Deployment::smartConnectService, Form::SecureBase},
    {"qrChartService", &Deployment::qrChartService, Form::SecureBase},
    {"razorAccount", &Deployment::razorAccount, Form::Text},
    {"razorLogo", &Deployment::razorLogo, Form::Secure},
    {"razorEmail", &Deployment::razorEmail, Form::Text},
    {"razorContact", &Deployment::razorContact, Form::Text},
    {"razorKey", &Deployment::razorKey, Form::Text},
    {"razorSecret", &Deployment::razorSecret, Form::Text},
    {"placesService", &Deployment::placesService, Form::SecureBase},
    {"placesKey", &Deployment::placesKey, Form::Text},
    {"extraRootCertificate", &Deployment::extraRootCertificate, Form::File},
    {"relayBindAddress", &Deployment::relayBindAddress, Form::IpAddress},
    {"customerDisplayEvents", &Deployment::customerDisplayEvents, Form::MayBePlain},
    {"kitchenDisplayCode", &Deployment::kitchenDisplayCode, Form::FourDigits},
    {"serviceCode", &Deployment::serviceCode, Form::FourDigits},
    {"cardTerminalRelay", &Deployment::cardTerminalRelay, Form::SecureBase, Need::Optional,
     "http://127.0.0.1:3000/"},
});

Deployment currentDeployment;

// The result ends the sentence that load begins with the file and the key, so it starts with a
// verb. Null means no problem.
const char* problemWithAddress(const QString& text, Form form)
{
    const QUrl address(text, QUrl::StrictMode);
    const bool plain = address.scheme() == "http";
    if (!address.isValid() || address.host().isEmpty() || (!plain && address.scheme() != "https"))
        return "is not a web address";
    // Plain http to localhost passes in every web form; to another host it passes for MayBePlain
    // alone.
    if (plain && form != Form::MayBePlain && !isLoopback(address))
        return "must begin with https://";
    // With no slash, a base ending in "/api" and the path "orders" would join as "/apiorders".
    if (form == Form::SecureBase && !text.endsWith('/'))
        return "must end in a slash";
    return nullptr;
}

/// Null when the value will do.
const char* problemWith(const Json& value, const Entry& entry)
{
    // A port written as the number 9100 is refused; it must be the text "9100".
    if (!value.is_null() && !value.is_string())
        return "must be a text";
    const QString text = valueAs<QString>(value).value_or(QString());
    // Null and the empty text both count as left out, so an optional entry of any form may be
    // empty, and the checks below see real text.
    if (text.isEmpty())
        return entry.need == Need::Required ? "is missing" : nullptr;
    if (entry.form == Form::Text || entry.form == Form::File)
        return nullptr;
    if (entry.form == Form::FourDigits) {
        static const QRegularExpression digits("^[0-9]{4}$");
        return digits.match(text).hasMatch() ? nullptr : "must be four digits";
    }
    // QHostAddress parses numeric IPv4 and IPv6 and looks nothing up, so a host name is refused.
    if (entry.form == Form::IpAddress)
        return QHostAddress(text).isNull() ? "is not an IP address" : nullptr;
    return problemWithAddress(text, entry.form);
}

Json readObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(
            QString("The deployment file %1 cannot be read: %2").arg(path, file.errorString()));
    }
    std::optional<Json> content = parseJson(file.readAll());
    if (!content || !content->is_object())
        throw Error(QString("The deployment file %1 is not a JSON object").arg(path));
    return *std::move(content);
}

} // namespace

Deployment Deployment::load(const QString& file)
{
    const Json content = readObject(file);
    Deployment deployment;
    for (const Entry& entry : entries) {
        const Json& value = member(content, entry.key);
        if (const char* problem = problemWith(value, entry)) {
            throw Error(
                QString("In the deployment file %1, \"%2\" %3").arg(file, entry.key, problem));
        }
        QString text = valueAs<QString>(value).value_or(QString());
        // Resolved against the deployment file's own directory, whatever the working directory is:
        // "ca.pem" named in /etc/till/deployment.json becomes /etc/till/ca.pem. An empty text is
        // skipped, or it would become the directory's path and no longer read as left out.
        if (entry.form == Form::File && !text.isEmpty())
            text = QFileInfo(file).absoluteDir().absoluteFilePath(text);
        // An empty text gets the fallback too: a drawerPort of "" gives 9100.
        deployment.*entry.member = text.isEmpty() ? entry.fallback : text;
    }
    return deployment;
}

const Deployment& Deployment::current()
{
    return currentDeployment;
}

void Deployment::setCurrent(Deployment deployment)
{
    // Assigned in place, so a reference taken from current earlier stays valid and shows the new
    // values.
    currentDeployment = std::move(deployment);
}

bool isLoopback(const QUrl& address)
{
    return address.host() == "localhost" || QHostAddress(address.host()).isLoopback();
}

} // namespace vanu
