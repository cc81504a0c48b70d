/*
 * Holds text values by key in memory and mirrors them in one JSON file. The constructor fills the
 * map from the file, get answers from the map alone, and set rewrites the whole file.
 */
#include "services/customer_display/display_store.h"

#include "base/json.h"
#include "base/log.h"
#include "platform/folders.h"

#include <QFile>

namespace vanu {

DisplayStore::DisplayStore(QString file) : m_file(std::move(file))
{
    QFile stored(m_file);
    if (!stored.open(QIODevice::ReadOnly))
        return;
    const std::optional<Json> values = parseJson(stored.readAll());
    if (!values || !values->is_object()) {
        qCWarning(logApp) << "The customer display's store is damaged, so it starts afresh";
        return;
    }
    for (const auto& [key, value] : values->items()) {
        // A value that cannot be had as text is skipped, so the next set writes the file without
        // it.
        if (const auto text = valueAs<QString>(value))
            m_values[QString::fromStdString(key)] = *text;
    }
}

QString DisplayStore::get(const QString& key) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? QString() : found->second;
}

void DisplayStore::set(const QString& key, const QString& value)
{
    // Changes a copy and takes it over only after the write, so when the write throws, get still
    // answers with the earlier values.
    std::map<QString, QString> values = m_values;
    values[key] = value;
    Json json = Json::object();
    for (const auto& [name, text] : values)
        json[name.toStdString()] = text;
    writePrivateFile(m_file, jsonBytes(json));
    m_values = std::move(values);
}

} // namespace vanu
