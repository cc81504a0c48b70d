/*
 * Picks a route for a print job by the printer's `printerMech`, queues the job, and reports
 * whether that route took it. `send` is the entry for any printer: TCP jobs go on to `sendOverTcp`
 * and share one queue, and the rest wait in a queue per device before `sendToDevice` chooses the
 * driver, spooler, print service or host. On both paths `afterReset` is applied once, just before
 * the bytes leave, so callers pass their layout without a reset.
 */
#include "services/printing/printer_connections.h"

#include "base/log.h"
#include "base/number_text.h"
#include "config/deployment.h"
#include "platform/native_host.h"
#include "protocol/escpos/generator.h"
#include "protocol/escpos/network_printer.h"
#include "protocol/http/http_client.h"

#include <utility>

namespace vanu {
namespace {

constexpr Milliseconds printServiceLimit = 20s;

QByteArray afterReset(const QByteArray& bytes)
{
    escpos::Generator start;
    start.reset();
    return start.bytes() + bytes;
}

/// Not through the back office's client, which would hand its token to another program.
Task<bool> postToPrintService(PrinterObject printer, QByteArray bytes)
{
    const Json job{
        {"raw", byteValues(bytes)}, {"port", printer.portNum}, {"ip", printer.ipAddress}};
    const HttpResponse response =
        co_await HttpClient::send({.method = "POST",
                                   .url = Deployment::current().printService,
                                   .headers = {{"Content-Type", "application/json"}},
                                   .body = jsonBytes(job),
                                   .idleTimeout = printServiceLimit});
    if (!response.isSuccess())
        qCWarning(logPrinting) << "The print service did not take its job:" << response.problem();
    co_return response.isSuccess();
}

Task<bool> sendToBuiltInPrinter(QByteArray bytes)
{
    // Success means only that the host answered the call; the content of its answer is not looked
    // at.
    const NativeHost::Reply reply =
        co_await NativeHost::current().invokeMethod(hostMethods::print, byteValues(bytes));
    co_return bool(reply.answered);
}

} // namespace

NetworkAddress NetworkAddress::of(const QString& host, const std::optional<QString>& port)
{
    // The range is not checked here: "70000" is a number and is kept, and `sendOverTcp` then
    // refuses it.
    return {host.trimmed(), parseInt(port.value_or("")).value_or(escpos::defaultPrinterPort)};
}

bool PrinterConnections::usesTcp(const PrinterObject& printer)
{
    // Asks what the kind is not, so a record with an empty or unknown kind is still tried over the
    // network.
    const QString& kind = printer.printerMech;
    return kind != printerMechs::usb && kind != printerMechs::bluetooth
           && kind != printerMechs::builtIn && !usesWindows(printer);
}

bool PrinterConnections::usesWindows(const PrinterObject& printer)
{
    return printer.printerMech == printerMechs::windowsUsb
           || printer.printerMech == printerMechs::windowsNetwork;
}

Task<bool> PrinterConnections::send(PrinterObject printer, QByteArray bytes)
{
    if (usesTcp(printer))
        return sendOverTcp(NetworkAddress::of(printer.ipAddress, printer.portNum), bytes);
    // The first job for a kind and address creates its queue. The job holds copies of the printer
    // and the bytes because this function is no coroutine and may have returned before the job's
    // turn comes.
    return m_deviceQueues[{printer.printerMech, printer.ipAddress}].add(
        [=, this] { return sendToDevice(printer, afterReset(bytes)); });
}

Task<bool> PrinterConnections::sendOverTcp(NetworkAddress address, QByteArray bytes)
{
    // Refused before it is counted or queued, so a bad address neither shows up in `queuedJobs`
    // nor costs the other jobs a rest.
    if (address.host.isEmpty() || !std::in_range<quint16>(address.port))
        co_return false;
    emit queuedJobsChanged(++m_queuedJobs);
    // Capturing by reference works here because this coroutine, and with it `address` and `bytes`,
    // stays suspended until the job is done.
    const bool sent = co_await m_printQueue.add([&] {
        return escpos::sendToNetworkPrinter(address.host, quint16(address.port), afterReset(bytes));
    });
    emit queuedJobsChanged(--m_queuedJobs);
    co_return bool(sent);
}

Task<bool> PrinterConnections::sendToDevice(PrinterObject printer, QByteArray bytes)
{
    if (printer.printerMech == printerMechs::usb)
        return m_usb.print(printer.ipAddress, bytes);
    if (printer.printerMech == printerMechs::bluetooth)
        return m_bluetooth.print(printer.ipAddress, bytes);
    if (printer.printerMech == printerMechs::windowsUsb)
        return m_spooler.print(printer.ipAddress, bytes);
    if (printer.printerMech == printerMechs::windowsNetwork)
        return postToPrintService(printer, bytes);
    // `send` keeps TCP kinds away from here, so what remains is the built-in printer.
    return sendToBuiltInPrinter(bytes);
}

Json byteValues(const QByteArray& bytes)
{
    // The elements become unsigned on the way, so byte 0xFF travels as 255 and not as -1 where
    // `char` is signed.
    return std::vector<quint8>(bytes.begin(), bytes.end());
}

} // namespace vanu
