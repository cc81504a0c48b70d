#include "base/error_report.h"

#include "base/log.h"
#include "base/task.h"

namespace vanu {
namespace {

std::function<void(const QString&)> crashReporter;

} // namespace

QString messageOf(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

void reportError(const QString& message)
{
    qCCritical(logApp).noquote() << message;
    if (crashReporter)
        crashReporter(message);
}

void reportCurrentException()
{
    try {
        throw;
    } catch (const Cancelled&) {
        return;
    } catch (const std::exception& error) {
        reportError(messageOf(error));
    } catch (...) {
        reportError("Unknown exception");
    }
}

void runReportingErrors(const std::function<void()>& action)
{
    try {
        action();
    } catch (...) {
        reportCurrentException();
    }
}

void setCrashReporter(std::function<void(const QString&)> reporter)
{
    crashReporter = std::move(reporter);
}

} // namespace vanu
