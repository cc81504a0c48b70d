// The crash reporter. No service is available to this build, so reports go to a local file.
#pragma once

#include <QString>

namespace vanu {

/// Receives every reported error while it exists. A full file becomes "<file>.old", so the two
/// together stay bounded.
class CrashLog {
public:
    static constexpr qint64 largestFile = 512 * 1024;

    explicit CrashLog(QString file);
    CrashLog(const CrashLog&) = delete;
    CrashLog& operator=(const CrashLog&) = delete;
    ~CrashLog();

private:
    void append(const QString& message) const;

    QString m_file;
};

} // namespace vanu
