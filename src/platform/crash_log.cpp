#include "platform/crash_log.h"

#include "base/clock.h"
#include "base/error_report.h"

#include <QFile>
#include <QFileInfo>

namespace vanu {

CrashLog::CrashLog(QString file) : m_file(std::move(file))
{
    setCrashReporter([this](const QString& message) { append(message); });
}

CrashLog::~CrashLog()
{
    setCrashReporter({});
}

void CrashLog::append(const QString& message) const
{
    constexpr int longestMessage = 4000;
    const QByteArray line =
        (Clock::now().toString(Qt::ISODate) + ' ' + message.left(longestMessage) + '\n').toUtf8();
    if (QFileInfo(m_file).size() + line.size() > largestFile) {
        QFile::remove(m_file + ".old");
        QFile::rename(m_file, m_file + ".old");
    }
    // There is nowhere left to report a failure to; the console already has the message.
    if (QFile file(m_file); file.open(QIODevice::Append))
        file.write(line);
}

} // namespace vanu
