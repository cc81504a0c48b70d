/*
 * Carries a printout from its layout to the printer and offers a reprint when an attempt fails.
 * `print` either relays a whole ticket to the main terminal or lays out bytes and sends them copy
 * by copy, while `printAt` sends one job to an address. Both go through `withReprint`, which
 * repeats the same attempt as long as staff ask for it. The attempts of one printout share a
 * `Progress`, so a later one resumes where the last stopped.
 */
#include "services/printing/print_pipeline.h"

#include "base/number_text.h"
#include "services/links/event_controller.h"
#include "services/printing/print_prefs.h"
#include "store/pref_keys.h"

namespace vanu {

// Unset `bytes` mean that the layout has not succeeded yet.
struct PrintPipeline::Progress : Printout {
    int copiesOwed = 1;
    std::optional<QByteArray> bytes;
};

bool PrintPipeline::relaysToMainTerminal()
{
    return Pref::get(prefs::printerRelay) == "SLAVE";
}

Task<bool> PrintPipeline::print(Printout printout)
{
    const PrinterObject printer = printout.printer;
    // This path returns before copies are counted or anything is laid out, and it does not call
    // `delivered`.
    if (printout.ticket && printer.printerMech == printerMechs::viaMainTerminal) {
        co_return co_await withReprint(
            [this, printer, ticket = *printout.ticket] { return relayTicket(printer, ticket); },
            printer.printerName, printFailed);
    }

    const std::optional<int> copies = parseInt(printer.copies);
    if (!copies) {
        reportError(QString("print: the copies of %1 are no number").arg(printer.printerName));
        m_prompts.alertAlert("Print Failed Please try again");
        co_return false;
    }
    // "3" gives three copies, while "0" or "-2" still gives one.
    const auto progress =
        std::make_shared<Progress>(Progress{std::move(printout), std::max(*copies, 1)});
    co_return co_await withReprint([this, progress] { return sendCopies(progress); },
                                   printer.printerName, printFailed);
}

Task<bool> PrintPipeline::printAt(NetworkAddress address, QByteArray bytes, QString printerName,
                                  QString failure)
{
    return withReprint([=, this] { return m_connections.sendOverTcp(address, bytes); }, printerName,
                       failure);
}

Task<bool> PrintPipeline::withReprint(Attempt attempt, QString printerName, QString failure)
{
    if (co_await attempt())
        co_return true;
    // The prompt runs in a task of its own, so the caller gets false at once, even if a reprint
    // succeeds later.
    launch([=, this]() -> Task<> {
        while (co_await m_printPrompts.showPrintAlert(failure, printerName)) {
            if (co_await attempt())
                break;
        }
    });
    co_return false;
}

Task<bool> PrintPipeline::sendCopies(std::shared_ptr<Progress> progress)
{
    try {
        if (!progress->bytes)
            progress->bytes = progress->layOut();
    } catch (const std::exception& error) {
        reportError("print: " + messageOf(error));
        co_return false;
    }
    // A copy is struck off only after it went out. If the second of three fails, two are still
    // owed and a reprint sends just those. Empty bytes skip the sending but still count as
    // delivered.
    for (; progress->copiesOwed > 0; --progress->copiesOwed) {
        if (!progress->bytes->isEmpty() && !co_await sendCopy(progress))
            co_return false;
        runReportingErrors(progress->delivered);
    }
    co_return true;
}

Task<bool> PrintPipeline::sendCopy(std::shared_ptr<Progress> progress)
{
    const PrinterObject& printer = progress->printer;
    if (relaysToMainTerminal())
        co_return relayBytes(printer, *progress->bytes);

    // Over TCP the drawer is kicked before the result is awaited, so a failed send has opened it
    // too. Through Windows it waits for success.
    Task<bool> sending = m_connections.send(printer, *progress->bytes);
    if (printer.openDrawer && PrinterConnections::usesTcp(printer))
        m_kickDrawer();
    if (!co_await sending)
        co_return false;
    if (printer.openDrawer && PrinterConnections::usesWindows(printer))
        m_kickDrawer();
    co_return true;
}

Task<bool> PrintPipeline::relayTicket(PrinterObject printer, TicketsObject ticket)
{
    if (!m_events.isConnected())
        co_return false;
    co_return co_await m_events.relayToMainPos(printer.ipAddress, toJson(ticket),
                                               printer.printerType);
}

bool PrintPipeline::relayBytes(const PrinterObject& printer, const QByteArray& bytes)
{
    // The keys must match those that `sentPrintFromEvent` reads.
    return m_events.isConnected()
           && m_events.firePrintEvent({{"PRINTER_ID", printer.ipAddress.trimmed()},
                                       {"PRINTER_PORT", printer.portNum},
                                       {"BYTES", byteValues(bytes)}},
                                      Pref::get(prefs::printerRelayEvent));
}

} // namespace vanu
