// Texts that must not lie in a database: kept in the user's keyring, or else in an owner-only file.
#pragma once

#include "base/task.h"
#include "platform/folders.h"

#include <QObject>
#include <QStringList>

#include <map>
#include <optional>

namespace vanu {

/// Reads come from memory. The file takes whatever the keyring cannot, and so holds over it.
class Secrets {
public:
    /// Reads the file. Throws Error when it is there but unreadable.
    explicit Secrets(const Folders& folders);

    /// Fetches the named secrets from the keyring. Without one it ends at once.
    [[nodiscard]] Task<> load(QStringList names);

    [[nodiscard]] std::optional<QString> value(const QString& name) const;
    /// No value removes the secret. Throws Error when the file cannot be saved.
    void set(const QString& name, const std::optional<QString>& value);

    /// A random key that is made on first use and never changes. It stays out of the keyring,
    /// so that a keyring that fails to open cannot lock the staff out.
    [[nodiscard]] QByteArray installationKey();

private:
    using Values = std::map<QString, std::optional<QString>>;

    [[nodiscard]] Task<bool> fetch(QString name);
    void sendToKeyring(const QString& name, const std::optional<QString>& value);
    void saveFile(Values values);

    QString m_path;
    bool m_hasKeyring;
    Values m_inFile;
    Values m_inKeyring;
    QObject m_jobListener;
};

} // namespace vanu
