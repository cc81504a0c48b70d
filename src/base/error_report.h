// Where failures go that nobody else handles.
#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace vanu {

/// A failure whose text is fit to log or show.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

[[nodiscard]] QString messageOf(const std::exception& error);

/// Logs the message and hands it to the crash reporter. It must hold no secret.
void reportError(const QString& message);

/// For a catch block: reports the exception being handled, unless it is Cancelled.
void reportCurrentException();

/// For code that Qt calls, since no exception may pass through the event loop.
void runReportingErrors(const std::function<void()>& action);

/// Installs the crash reporter; an empty function removes it.
void setCrashReporter(std::function<void(const QString&)> reporter);

} // namespace vanu
