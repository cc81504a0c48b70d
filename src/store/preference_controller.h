// The open preference file. While it exists, Pref reads and writes it.
#pragma once

#include "platform/secrets.h"
#include "store/database.h"
#include "store/pref.h"

#include <QHash>
#include <QObject>

namespace vanu {

class PreferenceController : public QObject {
    Q_OBJECT

public:
    /// Throws when the file is damaged or locked; it is never replaced.
    explicit PreferenceController(const Folders& folders);
    ~PreferenceController() override;

    /// Start-up awaits this before anything reads "TOKEN" or "KEY", which are kept as secrets.
    [[nodiscard]] Task<> loadSecrets();

    [[nodiscard]] static bool isOpen();
    /// Throws Error unless one is open.
    [[nodiscard]] static PreferenceController& current();

    [[nodiscard]] std::optional<PrefValue> value(const QString& key) const;
    [[nodiscard]] QStringList keys() const;
    /// Without `waitForDisk`, the commit survives a crash of the program but not a power cut.
    void apply(const std::vector<PrefChange>& changes, bool waitForDisk = true);

    [[nodiscard]] Secrets& secrets() { return m_secrets; }

signals:
    /// After the commit, once for each key that now has another value or none.
    void changed(const QString& key);

private:
    void save(const PrefChange& change);

    Secrets m_secrets;
    Database m_database;
    QHash<QString, PrefValue> m_values;
};

} // namespace vanu
