// The customer display's own small store: its pairing id and the shop it last served. It is apart
// from any till's preferences, as the display is a program of its own.
#pragma once

#include <QString>

#include <map>

namespace vanu {

class DisplayStore {
public:
    /// Reads the file, if there is one. A damaged file counts as empty.
    explicit DisplayStore(QString file);

    [[nodiscard]] QString get(const QString& key) const;
    /// On disk when it returns; throws Error when it cannot be written.
    void set(const QString& key, const QString& value);

private:
    QString m_file;
    std::map<QString, QString> m_values;
};

} // namespace vanu
