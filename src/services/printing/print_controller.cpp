/*
 * Turns requests for small printouts, card receipts, ready bytes and drawer openings into jobs for
 * the print pipeline. Most requests pick the first printer of a role through `withPrinter` or
 * `withPrinterOrAlert`, build their bytes there and hand them on in one of two ways. `sentPrint`
 * follows the printer's record, with its copies, relay setting and drawer flag, while
 * `sendDirectly` sends one job straight to the printer's network address. Both launch a task, so
 * the caller does not learn the outcome. The pipeline calls back into `openDrawer` when a
 * printer's record asks for the drawer.
 */
#include "services/printing/print_controller.h"

#include "base/number_text.h"
#include "config/deployment.h"
#include "data/database_controller.h"
#include "protocol/escpos/generator.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "services/printing/prepared_ticket.h"
#include "services/printing/print_prefs.h"

#include <algorithm>
#include <array>

namespace vanu {
namespace {

// The function holds its own copy of the bytes, so they last as long as a reprint may still need
// them. No ticket is set, so the pipeline has none to send in their place.
Printout ready(const PrinterObject& printer, const QByteArray& bytes)
{
    return {.printer = printer, .layOut = [bytes] { return bytes; }};
}

QByteArray asRaw(const QByteArray& bytes)
{
    escpos::Generator job;
    job.rawBytes(bytes);
    return job.bytes();
}

QByteArray drawerKick()
{
    escpos::Generator job;
    job.drawer();
    return job.bytes();
}

/// The kinds of drawer that the terminal does not drive.
bool hasOtherDrawer()
{
    // One of these switched on is enough to keep the network drawer from being kicked.
    constexpr std::array kinds{prefs::builtInDrawer, prefs::iminDrawer, prefs::iminDrawerV2,
                               prefs::usbDrawer};
    return std::ranges::any_of(kinds, [](BoolPref kind) { return Pref::get(kind); });
}

QByteArray relayedBytes(const JsonReader& job)
{
    QByteArray bytes;
    for (const Json& entry : job.list("BYTES")) {
        // 0 to 255 pass, while 256 or -1 fails the job. The cast below keeps the bits, so 200
        // becomes the byte 0xC8.
        const std::optional<int> value = valueAs<int>(entry);
        if (!value || !std::in_range<quint8>(*value))
            job.fail("BYTES", "holds something that is no byte");
        bytes += static_cast<char>(*value);
    }
    return bytes;
}

} // namespace

// The pipeline's callback passes true, so a drawer opened along with a printout is recorded too.
PrintController::PrintController(DatabaseController& db, GlobalStateController& state,
                                 EventController& events, Prompts& prompts,
                                 PrintPrompts& printPrompts)
    : m_db(db),
      m_state(state),
      m_events(events),
      m_prompts(prompts),
      m_printPrompts(printPrompts),
      m_pipeline(events, prompts, printPrompts, [this] { openDrawer(true); })
{}

void PrintController::openDrawer(bool log)
{
    // The change must be handed out even when the record cannot be written.
    if (log)
        runReportingErrors([this] { m_db.payments().openDrawer(); });
    if (Pref::get(prefs::drawerViaReceiptPrinter)) {
        withPrinterOrAlert(printerTypes::receipt, [this](PrinterObject printer) {
            // The pipeline kicks the drawer for a printer whose flag is set, and that kick lands
            // in this method again. Clearing the flag on this copy of the record keeps one opening
            // from setting off the next.
            printer.openDrawer = false;
            sentPrint(ready(printer, drawerKick()));
        });
    } else if (!hasOtherDrawer()) {
        kickNetworkDrawer();
    } else {
        // These drawers have no interface on this build, so staff are told instead of waiting.
        m_prompts.toast(Pref::get(prefs::usbDrawer) ? "This terminal has no USB cash drawer"
                                                    : "This terminal has no built-in cash drawer");
    }
}

Task<> PrintController::printAlert(PostPaymentNotice notice)
{
    // The customer display is cleared after the dialog has closed, and only if it returned true.
    if (co_await m_printPrompts.showPostPayment(std::move(notice)))
        m_events.clearCustomerDisplay();
}

void PrintController::printWincavePosReceipt(const QString& text)
{
    // The exchange stores the new text while it compares the old one, so receipts A, A, B, A print
    // as A, B, A. With the preference off it does not run, and the remembered text stays as it
    // was.
    if (!Pref::get(prefs::printCardReceipt) || std::exchange(m_lastCardReceipt, text) == text)
        return;
    withPrinter(printerTypes::receipt, [&](const PrinterObject& printer) {
        sendDirectly(printer, asRaw(plainTextLayout(text)));
    });
}

void PrintController::printSmartPosReceipt(const QString& text)
{
    // An empty text takes the other branch, where a job without bytes is sent. A printer that
    // cannot be reached then raises the same timeout prompt as a real receipt.
    if (!text.isEmpty())
        printWincavePosReceipt(text);
    else if (Pref::get(prefs::printCardReceipt))
        withPrinter(printerTypes::receipt, [this](auto& printer) { sendDirectly(printer, {}); });
}

void PrintController::printVoucher(const Voucher& voucher)
{
    withPrinter(printerTypes::receipt, [&](const PrinterObject& printer) {
        const auto customer = m_db.customers().getCustomerById(voucher.cusId);
        const auto terms = valueAs<QString>(member(m_state.configurationData(), "voucher_terms"));
        sentPrint(ready(printer, voucherLayout(printer, voucher, customer, terms)));
    });
}

void PrintController::printSingle(const AccountTransaction& transaction)
{
    withPrinterOrAlert(printerTypes::receipt, [&](const PrinterObject& printer) {
        const std::optional<QString> staff = staffName(m_db, transaction.record.staffId);
        sentPrint(ready(printer, accountReceiptLayout(printer, transaction, staff)));
    });
}

void PrintController::sendMessageToKitchen(const QString& text)
{
    withPrinterOrAlert(printerTypes::kitchen, [&](const PrinterObject& printer) {
        sendDirectly(printer, asRaw(plainTextLayout(text)));
    });
}

void PrintController::messagePrint(const QString& text)
{
    withPrinterOrAlert(printerTypes::receipt, [&](const PrinterObject& printer) {
        sentPrint(ready(printer, alertMessageLayout(printer, text)));
    });
}

void PrintController::reportPrint(const QByteArray& bytes, bool toReceiptPrinter)
{
    withPrinter(toReceiptPrinter ? printerTypes::receipt : printerTypes::label,
                [&](const PrinterObject& printer) { sentPrint(ready(printer, bytes)); });
}

Task<bool> PrintController::sentPrintFinal(PrinterObject printer, QByteArray bytes)
{
    // The task is returned instead of launched, so the caller can wait for the result.
    return m_pipeline.print(ready(printer, bytes));
}

void PrintController::sentPrintFromEvent(const Json& job)
{
    launch([this, job] {
        const JsonReader reader(job, "Relayed print job");
        const auto address = NetworkAddress::of(reader.required<QString>("PRINTER_ID"),
                                                reader.optional<QString>("PRINTER_PORT"));
        // `printAt` ignores this terminal's own relay setting, so the job is not passed on again.
        // It prints once, because the sending terminal fires one event for each copy.
        return m_pipeline.printAt(address, asRaw(relayedBytes(reader)), address.host, printFailed);
    });
}

void PrintController::sentPrint(Printout printout)
{
    launch([this, printout = std::move(printout)] { return m_pipeline.print(printout); });
}

void PrintController::sendDirectly(const PrinterObject& printer, const QByteArray& bytes)
{
    // Captured by value, since a reprint may need the address and the bytes long after the
    // caller's references are gone.
    launch([=, this] {
        return m_pipeline.printAt(NetworkAddress::of(printer.ipAddress, printer.portNum), bytes,
                                  printer.printerName, "Error. Printer connection timeout");
    });
}

void PrintController::kickNetworkDrawer()
{
    const Deployment& defaults = Deployment::current();
    // Trimmed before the test, so an address of blanks counts as emptied.
    const QString host = Pref::get(prefs::drawerIp, defaults.drawerAddress).trimmed();
    if (host.isEmpty())
        return; // An emptied address names no drawer.
    if (const auto port = parseInt(Pref::get(prefs::drawerPort, defaults.drawerPort)))
        launch([=, this] { return connections().sendOverTcp({host, *port}, drawerKick()); });
}

std::vector<PrinterObject> PrintController::printersFor(const QString& printerType,
                                                        const std::optional<PrinterObject>& chosen)
{
    // A chosen printer replaces the lookup, and its own role is not compared with the one asked
    // for.
    return chosen ? std::vector{*chosen} : m_db.setUp().loadPrinterByType(printerType);
}

void PrintController::withPrinter(const QString& printerType,
                                  const std::function<void(const PrinterObject&)>& action)
{
    // The lookup and the action share one guard, so a failure in either is reported here and does
    // not reach the caller.
    runReportingErrors([&] {
        if (const std::vector<PrinterObject> printers = printersFor(printerType); !printers.empty())
            action(printers.front());
    });
}

void PrintController::withPrinterOrAlert(const QString& printerType,
                                         const std::function<void(const PrinterObject&)>& action)
{
    bool found = false;
    withPrinter(printerType, [&](const PrinterObject& printer) {
        // Set before the action runs, so that an action that fails is not also announced as a
        // missing printer.
        found = true;
        action(printer);
    });
    if (!found)
        m_prompts.alertAlert("No printer available.");
}

} // namespace vanu
