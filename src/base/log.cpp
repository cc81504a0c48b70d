/*
 * Gives each declared category its single definition; the QtInfoMsg threshold lets information,
 * warnings and critical messages through by default and holds back debug messages.
 */
#include "base/log.h"

namespace vanu {

Q_LOGGING_CATEGORY(logApp, "vanu.app", QtInfoMsg)
Q_LOGGING_CATEGORY(logStore, "vanu.store", QtInfoMsg)
Q_LOGGING_CATEGORY(logNetwork, "vanu.network", QtInfoMsg)
Q_LOGGING_CATEGORY(logSync, "vanu.sync", QtInfoMsg)
Q_LOGGING_CATEGORY(logLinks, "vanu.links", QtInfoMsg)
Q_LOGGING_CATEGORY(logDevices, "vanu.devices", QtInfoMsg)
Q_LOGGING_CATEGORY(logPrinting, "vanu.printing", QtInfoMsg)
Q_LOGGING_CATEGORY(logPayment, "vanu.payment", QtInfoMsg)

} // namespace vanu
