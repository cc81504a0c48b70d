/*
 * Holds the latest reason for each record left out, until the same kind and id arrives readable or
 * all are cleared.
 */
#include "services/backoffice/skipped_records.h"

#include "base/log.h"

namespace vanu {

void SkippedRecords::skip(const QString& kind, const QString& id, const QString& reason)
{
    qCWarning(logSync).noquote() << kind << id << "is left out, as it cannot be read:" << reason;
    // Assigning replaces an earlier reason, so a record skipped twice still gives one line.
    m_records[{kind, id}] = reason;
}

void SkippedRecords::arrived(const QString& kind, const QString& id)
{
    if (!m_records.empty())
        m_records.erase({kind, id});
}

QStringList SkippedRecords::lines() const
{
    QStringList lines;
    for (const auto& [record, reason] : m_records)
        lines << QString("%1 %2: %3").arg(record.first, record.second, reason);
    return lines;
}

} // namespace vanu
