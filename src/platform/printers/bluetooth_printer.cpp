#include "platform/printers/printer_device.h"
#include "protocol/escpos/socket_job.h"

#include <QBluetoothAddress>
#include <QBluetoothSocket>
#include <QBluetoothUuid>

namespace vanu {

Task<bool> BluetoothPrinter::print(QString address, QByteArray bytes)
{
    const QBluetoothAddress device(address.trimmed());
    if (device.isNull()) {
        qCWarning(logPrinting) << "Not a Bluetooth address:" << address;
        co_return false;
    }
    const QBluetoothUuid serialPort(QBluetoothUuid::ServiceClassUuid::SerialPort);
    QBluetoothSocket socket(QBluetoothServiceInfo::RfcommProtocol);
    co_return co_await escpos::runSocketJob(
        socket, [&] { socket.connectToService(device, serialPort); }, bytes, 15s);
}

} // namespace vanu
