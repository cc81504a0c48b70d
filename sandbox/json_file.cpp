/*
 * Reads and writes whole JSON files, and keeps append-only files of one value a line, throwing an
 * Error when a file cannot be opened or written.
 */
#include "sandbox/json_file.h"

#include <QSaveFile>

namespace vanu::sandbox {
namespace {

[[noreturn]] void fail(const QFileDevice& file)
{
    throw Error(file.fileName() + ": " + file.errorString());
}

} // namespace

Json readJsonFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(file);
    std::optional<Json> value = parseJson(file.readAll());
    if (!value)
        throw Error(path + ": not valid JSON");
    return *std::move(value);
}

void writeJsonFile(const QString& path, const Json& value)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(file);
    file.write(QByteArray::fromStdString(value.dump(4) + '\n'));
    // Earlier write errors surface here too, and the old file is replaced only if all went well.
    if (!file.commit())
        fail(file);
}

JsonLines::JsonLines(const QString& path) : m_file(path)
{
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Append))
        fail(m_file);
    // Ends a line that was cut short, so that the next value starts on its own line and stays
    // readable.
    if (m_file.size() > 0 && m_file.seek(m_file.size() - 1) && m_file.read(1) != "\n")
        m_file.write("\n");
}

void JsonLines::forEach(const std::function<void(const Json&)>& visit)
{
    m_file.seek(0);
    while (!m_file.atEnd()) {
        if (const std::optional<Json> value = parseJson(m_file.readLine()))
            visit(*value);
    }
}

void JsonLines::append(const Json& value)
{
    if (m_file.write(jsonBytes(value) + '\n') < 0 || !m_file.flush())
        fail(m_file);
}

} // namespace vanu::sandbox
