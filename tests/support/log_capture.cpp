/*
 * Collects the lines in one buffer for the whole process, because a Qt message handler is a plain
 * function pointer: its lambda can capture nothing, not even the object that installed it.
 */
#include "support/log_capture.h"

#include <QLoggingCategory>
#include <QString>

namespace vanu::test {
namespace {

QByteArray& captured()
{
    static QByteArray lines;
    return lines;
}

} // namespace

LogCapture::LogCapture()
{
    // Lines from an earlier capture would otherwise still match.
    captured().clear();
    QLoggingCategory::setFilterRules("vanu.*=true");
    m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&,
                                           const QString& line) { captured() += line.toUtf8(); });
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    QLoggingCategory::setFilterRules({});
}

bool LogCapture::contains(const QByteArray& part) const
{
    return captured().contains(part);
}

} // namespace vanu::test
