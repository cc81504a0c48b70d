// Raw printing over TCP, one connection for each job.
#pragma once

#include "base/task.h"

#include <QByteArray>
#include <QString>

namespace vanu::escpos {

inline constexpr quint16 defaultPrinterPort = 9100;

/// True once every byte has left. False when there is no connection within 5 seconds, or when the
/// connection breaks or stalls.
[[nodiscard]] Task<bool> sendToNetworkPrinter(QString host, quint16 port, QByteArray bytes);

} // namespace vanu::escpos
