#include "platform/secrets.h"

#include "base/completer.h"
#include "base/json.h"
#include "base/log.h"

#include <QDir>
#include <QRandomGenerator>
#include <qt6keychain/keychain.h>

#include <array>

namespace vanu {
namespace {

constexpr char keyringService[] = "Vanu";
constexpr char installationKeyName[] = "installationKey";
// Long enough for a user to answer the keyring's own unlock dialog.
constexpr auto keyringTimeout = 30s;

bool succeeded(const QKeychain::Job* job)
{
    return job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
}

QKeychain::Job* makeWriteJob(const std::optional<QString>& value)
{
    if (!value)
        return new QKeychain::DeletePasswordJob(keyringService);
    auto* job = new QKeychain::WritePasswordJob(keyringService);
    job->setTextData(*value);
    return job;
}

} // namespace

Secrets::Secrets(const Folders& folders)
    : m_path(folders.applicationSupport + "/secrets.json"), m_hasKeyring(!folders.selfContained)
{
    QFile file(m_path);
    if (!file.exists())
        return;
    const auto stored = file.open(QIODevice::ReadOnly) ? parseJson(file.readAll()) : std::nullopt;
    if (!stored || !stored->is_object())
        throw Error(QDir::toNativeSeparators(m_path) + " is damaged or cannot be read");
    for (const auto& [name, value] : stored->items())
        m_inFile[QString::fromStdString(name)] = valueAs<QString>(value);
}

Task<> Secrets::load(QStringList names)
{
    for (const QString& name : names) {
        if (m_hasKeyring && !co_await fetch(name)) {
            qCInfo(logApp) << "No keyring answers, so secrets are kept in an owner-only file";
            m_hasKeyring = false;
        }
    }
}

Task<bool> Secrets::fetch(QString name)
{
    const Completer<bool> answered;
    auto* job = new QKeychain::ReadPasswordJob(keyringService);
    job->setKey(name);
    QObject::connect(job, &QKeychain::Job::finished, &m_jobListener, [=, this] {
        if (job->error() == QKeychain::NoError)
            m_inKeyring[name] = job->textData();
        answered.complete(succeeded(job));
    });
    job->start();
    co_return co_await answered.waitAtMost(keyringTimeout, false);
}

std::optional<QString> Secrets::value(const QString& name) const
{
    for (const Values* values : {&m_inFile, &m_inKeyring}) {
        if (const auto found = values->find(name); found != values->end())
            return found->second;
    }
    return std::nullopt;
}

void Secrets::set(const QString& name, const std::optional<QString>& value)
{
    // The keyring answers later, so the file holds the change until it has been taken over.
    Values values = m_inFile;
    values[name] = value;
    saveFile(std::move(values));
    if (m_hasKeyring)
        sendToKeyring(name, value);
}

void Secrets::sendToKeyring(const QString& name, const std::optional<QString>& value)
{
    QKeychain::Job* job = makeWriteJob(value);
    job->setKey(name);
    QObject::connect(job, &QKeychain::Job::finished, &m_jobListener, [=, this] {
        if (!succeeded(job) || this->value(name) != value)
            return;
        m_inKeyring[name] = value;
        Values rest = m_inFile;
        rest.erase(name);
        runReportingErrors([&] { saveFile(std::move(rest)); });
    });
    job->start();
}

QByteArray Secrets::installationKey()
{
    if (!value(installationKeyName)) {
        std::array<quint32, 8> words{};
        QRandomGenerator::system()->generate(words.begin(), words.end());
        Values values = m_inFile;
        values[installationKeyName] =
            QByteArrayView(reinterpret_cast<const char*>(words.data()), sizeof words)
                .toByteArray()
                .toHex();
        saveFile(std::move(values));
    }
    return QByteArray::fromHex(value(installationKeyName)->toLatin1());
}

void Secrets::saveFile(Values values)
{
    Json stored = Json::object();
    for (const auto& [name, value] : values)
        stored[name.toStdString()] = value;
    writePrivateFile(m_path, jsonBytes(stored));
    m_inFile = std::move(values);
}

} // namespace vanu
