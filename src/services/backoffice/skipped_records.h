// The records that a download left out because they could not be read, for support to see.
#pragma once

#include <QStringList>

#include <map>
#include <utility>

namespace vanu {

/// Kept while the terminal runs; a readable copy of a record that comes down later takes it off.
class SkippedRecords {
public:
    /// Logs it as well.
    void skip(const QString& kind, const QString& id, const QString& reason);
    void arrived(const QString& kind, const QString& id);
    void clear() { m_records.clear(); }

    /// One line for each, as "Product 7: why".
    [[nodiscard]] QStringList lines() const;

private:
    std::map<std::pair<QString, QString>, QString> m_records;
};

} // namespace vanu
