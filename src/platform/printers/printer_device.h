// The printers that are reached through the operating system, behind one interface.
#pragma once

#include "base/clock.h"
#include "base/task.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vanu {

/// None of these blocks the event loop, waits for ever, or touches a device before its first job.
class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    /// True once the printer, or the spooler, has taken every byte.
    [[nodiscard]] virtual Task<bool> print(QString address, QByteArray bytes) = 0;
};

/// The address is that of a UsbAddress.
class UsbPrinter final : public PrinterDevice {
public:
    Task<bool> print(QString address, QByteArray bytes) override;

    /// The names of the printers attached now; none where USB cannot be read.
    [[nodiscard]] static Task<QStringList> attached();
};

/// The address is that of a paired printer with a serial port, as in "00:11:22:33:44:55".
class BluetoothPrinter final : public PrinterDevice {
public:
    Task<bool> print(QString address, QByteArray bytes) override;

    /// The names of the devices found nearby within the time; none without an adapter.
    [[nodiscard]] static Task<QStringList> nearby(Milliseconds searchTime);
};

/// The address is the name of a Windows printer, or elsewhere of a CUPS queue.
class SpoolerPrinter final : public PrinterDevice {
public:
    Task<bool> print(QString address, QByteArray bytes) override;
};

} // namespace vanu
