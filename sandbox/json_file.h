// JSON on disk: whole files, and files that grow by one value a line.
#pragma once

#include "base/json.h"

#include <QFile>

#include <functional>

namespace vanu::sandbox {

/// Throws an Error that names the file.
[[nodiscard]] Json readJsonFile(const QString& path);

/// A reader sees the whole file or none of it.
void writeJsonFile(const QString& path, const Json& value);

class JsonLines {
public:
    explicit JsonLines(const QString& path);

    /// Skips a line that a killed run left unfinished.
    void forEach(const std::function<void(const Json&)>& visit);
    void append(const Json& value);

private:
    QFile m_file;
};

} // namespace vanu::sandbox
