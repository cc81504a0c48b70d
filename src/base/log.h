// The logging categories. Debug output is off until QT_LOGGING_RULES="vanu.*.debug=true".
#pragma once

#include <QLoggingCategory>

namespace vanu {

Q_DECLARE_LOGGING_CATEGORY(logApp)
Q_DECLARE_LOGGING_CATEGORY(logStore)
Q_DECLARE_LOGGING_CATEGORY(logNetwork)
Q_DECLARE_LOGGING_CATEGORY(logSync)
Q_DECLARE_LOGGING_CATEGORY(logLinks)
Q_DECLARE_LOGGING_CATEGORY(logDevices)
Q_DECLARE_LOGGING_CATEGORY(logPrinting)
Q_DECLARE_LOGGING_CATEGORY(logPayment)

} // namespace vanu
