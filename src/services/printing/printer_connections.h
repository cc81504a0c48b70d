// Gets bytes to a printer of this terminal, by whatever its connection kind is.
#pragma once

#include "base/job_queue.h"
#include "base/json.h"
#include "model/printer_object.h"
#include "platform/printers/printer_device.h"

#include <QObject>

#include <map>

namespace vanu {

struct NetworkAddress {
    QString host;
    int port = 0;

    /// Port 9100 unless the text is a number.
    [[nodiscard]] static NetworkAddress of(const QString& host, const std::optional<QString>& port);
};

/// Every job starts with a reset, because a layout assumes the printer's starting style. A task
/// is true once the bytes have been taken.
class PrinterConnections : public QObject {
    Q_OBJECT

public:
    /// Every kind that is not known to be something else.
    [[nodiscard]] static bool usesTcp(const PrinterObject& printer);
    /// The spooler or the local print service.
    [[nodiscard]] static bool usesWindows(const PrinterObject& printer);

    [[nodiscard]] Task<bool> send(PrinterObject printer, QByteArray bytes);

    /// Through the print queue: one job at a time, with two seconds' rest after each.
    [[nodiscard]] Task<bool> sendOverTcp(NetworkAddress address, QByteArray bytes);

    /// The jobs waiting or running in the print queue.
    [[nodiscard]] int queuedJobs() const { return m_queuedJobs; }

signals:
    void queuedJobsChanged(int count);

private:
    [[nodiscard]] Task<bool> sendToDevice(PrinterObject printer, QByteArray bytes);

    JobQueue m_printQueue{2s};
    int m_queuedJobs = 0;
    /// A device takes one job at a time, but does not hold up the others.
    std::map<std::pair<QString, QString>, JobQueue> m_deviceQueues;
    UsbPrinter m_usb;
    BluetoothPrinter m_bluetooth;
    SpoolerPrinter m_spooler;
};

/// The bytes as the list of numbers in which they travel as JSON.
[[nodiscard]] Json byteValues(const QByteArray& bytes);

} // namespace vanu
