// The print service's kitchen tickets and receipts.

#include "base/log.h"
#include "data/database_controller.h"
#include "model/ticket_status.h"
#include "services/links/global_state_controller.h"
#include "services/links/relay_events.h"
#include "services/printing/bill_receipt.h"
#include "services/printing/kitchen_receipt.h"
#include "services/printing/kitchen_routing.h"
#include "services/printing/print_controller.h"
#include "services/printing/print_prefs.h"

#include <algorithm>

namespace vanu {
namespace {

// Decides both the role of the printers and the layout, so the two stay in step. An online order
// counts as a kitchen order once the preference is on.
bool goesToOrderPrinters(const KitchenPrintOptions& options)
{
    return options.fromOnlineOrder && !Pref::get(prefs::printOnlineOrderOnKitchenPrinter);
}

auto kitchenLayoutFor(const PrinterObject& printer, const KitchenPrintOptions& options)
{
    // The printer's own split setting comes first, so the price preference has no effect on such a
    // printer. The three layouts must share one signature, because `auto` deduces a single return
    // type.
    if (printer.splitPrint)
        return KitchenReceipt::groupedReceipt;
    if (goesToOrderPrinters(options) || Pref::get(prefs::kitchenPrintPrices))
        return KitchenReceipt::getKitchenBillReceipt;
    return KitchenReceipt::getKitchenReceipt;
}

bool marksLinesPrinted(const PrinterObject& printer)
{
    // A kitchen printer marks its lines however it is reached, and a receipt or label printer
    // chosen by hand marks none. An order printer marks them only when this terminal reaches it
    // itself, over TCP or through Windows.
    if (printer.printerType != printerTypes::order)
        return printer.printerType == printerTypes::kitchen;
    return !PrintPipeline::relaysToMainTerminal()
           && (PrinterConnections::usesTcp(printer) || PrinterConnections::usesWindows(printer));
}

} // namespace

bool PrintController::printToKitchen(const QString& ticketId, const KitchenPrintOptions& options)
{
    if (ticketId.isEmpty()) {
        m_prompts.errorAlert("Invalid Ticket id");
        return false;
    }
    // Sent before the local routing, so the other terminals are asked even when nothing is due
    // here.
    printToSlave(options.fromRelayPos, {{"TYPE", "KITCHEN"},
                                        {"TICKET_ID", ticketId},
                                        {"reprintKot", options.reprintKot},
                                        {"fromOnlineOrder", options.fromOnlineOrder}});
    bool printed = false;
    // If the routing throws, `printed` keeps its false and the caller sees that nothing was
    // printed.
    runReportingErrors([&] { printed = routeToKitchen(ticketId, options); });
    return printed;
}

void PrintController::printToPrinter(const TicketsObject& ticket, const ReceiptOptions& options)
{
    printToSlave(options.fromRelayPos, {{"TYPE", "RECEIPT"}, {"TICKET_ID", ticket.ticketId}});
    runReportingErrors([&] {
        const std::optional<TicketsObject> stored = m_db.tickets().getTicketById(ticket.ticketId);
        if (!stored)
            return;
        const std::vector<OrderModel> lines = m_db.tickets().getTicketLines(ticket.ticketId);
        for (const PrinterObject& printer :
             printersFor(printerTypes::receipt, options.printerObject)) {
            // The ticket and its lines are fixed now, but `prepareTicket` runs when the pipeline
            // first lays out the receipt. An exception there becomes a failed print that staff can
            // try again.
            const auto layOut = [=, this] {
                return BillReceipt::getBillReceipt(printer, prepareTicket(m_db, *stored, lines));
            };
            sentPrint({.printer = printer, .layOut = layOut, .ticket = stored});
        }
    });
}

void PrintController::printRelayedTicket(const Json& ticketJson, const QString& printerType)
{
    try {
        // For the kitchen, the parsed ticket goes along as the fallback for an id that is not
        // stored here.
        const auto ticket = fromJson<TicketsObject>(ticketJson);
        if (printerType == printerTypes::receipt)
            printToPrinter(ticket);
        else if (printerType == printerTypes::kitchen)
            printToKitchen(ticket.ticketId, {.ticketObject = ticket});
    } catch (const JsonError& error) {
        qCWarning(logPrinting) << "A relayed ticket cannot be read:" << error.what();
    }
}

bool PrintController::routeToKitchen(const QString& ticketId, const KitchenPrintOptions& options)
{
    // The marks are reset before the lines are read below, so the lines carry the new state. If
    // the reset fails, nothing is printed.
    if (options.reprintKot && !m_db.tickets().resetKitchenMarks(ticketId))
        return false;
    std::optional<TicketsObject> ticket = m_db.tickets().getTicketById(ticketId);
    if (!ticket)
        ticket = options.ticketObject;
    if (!ticket
        || (ticket->ticketStatus == ticketStatuses::voided && !Pref::get(prefs::printVoidOrder)))
        return false;

    const std::vector<PrinterObject> printers =
        printersFor(goesToOrderPrinters(options) ? printerTypes::order : printerTypes::kitchen,
                    options.printerObject);
    if (printers.empty())
        return false;
    std::vector<OrderModel> due = m_db.tickets().getTicketLines(ticketId);
    if (!options.reprintKot) {
        // A line with `printKot` 1 is dropped from an ordinary order but stays in an online one. A
        // line still on its way to this role is dropped from both. The first printer's role stands
        // for the whole list, which was either loaded by one role or holds the one chosen printer.
        std::erase_if(due, [&](const OrderModel& line) {
            return (line.printKot != 0 && !options.fromOnlineOrder)
                   || m_pendingLines.contains(printers.front().printerType, line);
        });
    }
    bool printed = false;
    // The filter above runs once, before this loop, because `printKitchenTicket` holds its lines
    // as pending. Filtering again for each printer would hide a line from the second of two
    // printers that both serve its category.
    for (const PrinterObject& printer : printers) {
        if (const auto lines = linesForPrinter(m_db, printer, due); !lines.empty()) {
            printKitchenTicket(printer, *ticket, lines, options);
            printed = true;
        }
    }
    return printed;
}

void PrintController::printKitchenTicket(const PrinterObject& printer, const TicketsObject& ticket,
                                         const std::vector<OrderModel>& lines,
                                         const KitchenPrintOptions& options)
{
    Printout printout{.printer = printer, .ticket = ticket};
    // The layout is chosen now, so a later change of preference does not alter a ticket that waits
    // for its reprint.
    printout.layOut = [=, this, layout = kitchenLayoutFor(printer, options),
                       reprint = options.reprintKot] {
        return layout(printer, prepareTicket(m_db, ticket, lines), reprint);
    };
    if (marksLinesPrinted(printer) && !options.trial) {
        // `pending` is not used in the body. The function owns it so that the lines count as on
        // their way for as long as the printout lives, reprint prompt included. It is taken before
        // the launch, so a second request meanwhile finds the lines held. With two copies the
        // lines are marked twice.
        printout.delivered = [this, lines,
                              pending = m_pendingLines.hold(printer.printerType, lines)] {
            m_db.lines().setOrderPrinted(lines);
        };
    }
    sentPrint(std::move(printout));
}

void PrintController::printToSlave(bool fromRelayPos, Json request)
{
    // A request that came from a peer stops here, or terminals could pass it back and forth.
    if (fromRelayPos || !Pref::get(prefs::relayPrintToSubPos))
        return;
    launch([this, request = std::move(request)]() -> Task<> {
        // The ticket and its lines need a head start.
        co_await delay(3s);
        co_await m_state.emitSocketDataForSlaves(relayEvents::print, request);
    });
}

} // namespace vanu
