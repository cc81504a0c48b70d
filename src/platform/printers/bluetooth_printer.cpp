/*
 * Sends print jobs to a Bluetooth device over its serial port service, and searches for devices
 * nearby. Both are coroutines that keep their Qt objects in their own frame, so each awaits the
 * end of its work before it returns.
 */
#include "base/completer.h"
#include "platform/printers/printer_device.h"
#include "protocol/escpos/socket_job.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothSocket>
#include <QBluetoothUuid>

namespace vanu {

Task<bool> BluetoothPrinter::print(QString address, QByteArray bytes)
{
    const QBluetoothAddress device(address.trimmed());
    // Text that cannot be read as an address gives a null one, so a mistyped setting ends here,
    // before a socket is made.
    if (device.isNull()) {
        qCWarning(logPrinting) << "Not a Bluetooth address:" << address;
        co_return false;
    }
    const QBluetoothUuid serialPort(QBluetoothUuid::ServiceClassUuid::SerialPort);
    QBluetoothSocket socket(QBluetoothServiceInfo::RfcommProtocol);
    // The lambda and the job refer to locals of this frame, so the job must be awaited here and
    // not handed on to the caller.
    co_return co_await escpos::runSocketJob(
        socket, [&] { socket.connectToService(device, serialPort); }, bytes, 15s);
}

Task<QStringList> BluetoothPrinter::nearby(Milliseconds searchTime)
{
    QBluetoothDeviceDiscoveryAgent agent;
    const Completer<bool> ended;
    // The search ends by either signal or by the time limit, whichever comes first.
    QObject::connect(&agent, &QBluetoothDeviceDiscoveryAgent::finished,
                     [ended] { ended.complete(true); });
    QObject::connect(&agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred,
                     [ended](QBluetoothDeviceDiscoveryAgent::Error error) {
                         qCInfo(logPrinting) << "No Bluetooth search:" << error;
                         ended.complete(false);
                     });
    agent.start();
    // How it ended does not matter: the devices found by then are listed, and a search that could
    // not start leaves the list empty.
    std::ignore = co_await ended.waitAtMost(searchTime, true);
    agent.stop();
    QStringList names;
    // A device that tells no name is listed by its address.
    for (const QBluetoothDeviceInfo& device : agent.discoveredDevices())
        names << (device.name().isEmpty() ? device.address().toString() : device.name());
    co_return names;
}

} // namespace vanu
