// The print service: kitchen tickets, receipts, the smaller printouts and the cash drawer.
#pragma once

#include "services/printing/notice_layouts.h"
#include "services/printing/pending_lines.h"
#include "services/printing/print_pipeline.h"

namespace vanu {

class DatabaseController;
class GlobalStateController;

struct KitchenPrintOptions {
    /// All lines, on the printers for online orders.
    bool fromOnlineOrder = false;
    /// A peer asked, so the request is not relayed on.
    bool fromRelayPos = false;
    /// On this printer only, whatever its role.
    std::optional<PrinterObject> printerObject;
    /// All lines under a banner; the kitchen displays show the ticket again.
    bool reprintKot = false;
    /// Used when no ticket is stored under the id.
    std::optional<TicketsObject> ticketObject;
    /// A trial of the printer's set-up: the lines stay unprinted for the real kitchen printers.
    bool trial = false;
};

struct ReceiptOptions {
    bool fromRelayPos = false;
    std::optional<PrinterObject> printerObject;
};

/// An operation without a result returns once its printouts are on their way, and never throws. A
/// printout that does not go out raises "Print Failed" with "Reprint". Call after the commit.
class PrintController : private TaskOwner {
public:
    PrintController(DatabaseController& db, GlobalStateController& state, EventController& events,
                    Prompts& prompts, PrintPrompts& printPrompts);

    // Tickets

    /// The lines that are neither printed nor on their way, each on the printers of its category.
    /// False when no printer had a line of it to print.
    bool printToKitchen(const QString& ticketId, const KitchenPrintOptions& options = {});
    /// The receipt of the ticket as it is stored now, on every receipt printer.
    void printToPrinter(const TicketsObject& ticket, const ReceiptOptions& options = {});

    // Payments

    /// With `log`, the opening is recorded.
    void openDrawer(bool log);
    /// The dialog that ends a payment. The task ends when it closes.
    [[nodiscard]] Task<> printAlert(PostPaymentNotice notice);
    /// A card terminal's receipt, if the shop prints those and it is not the last one again.
    void printWincavePosReceipt(const QString& text);
    /// The cloud card terminal's receipt, printed as the hosted terminal's is. Without a text it
    /// only checks that the receipt printer answers.
    void printSmartPosReceipt(const QString& text = {});
    void printVoucher(const Voucher& voucher);
    void printSingle(const AccountTransaction& transaction);

    // Messages

    void sendMessageToKitchen(const QString& text);
    /// On the first receipt printer.
    void messagePrint(const QString& text);

    // Ready bytes, for which see `newPrintout`

    /// On the first receipt printer, or else the first label printer. Silent when there is none.
    void reportPrint(const QByteArray& bytes, bool toReceiptPrinter);
    /// True once every copy has gone out; false, with the prompt still open, when one has not.
    [[nodiscard]] Task<bool> sentPrintFinal(PrinterObject printer, QByteArray bytes);

    // For other terminals

    /// Prints the bytes of a terminal that leaves its printing to this one.
    void sentPrintFromEvent(const Json& job);
    /// Prints a ticket that was sent here for printers of that role.
    void printRelayedTicket(const Json& ticketJson, const QString& printerType);

    [[nodiscard]] PrinterConnections& connections() { return m_pipeline.connections(); }

private:
    bool routeToKitchen(const QString& ticketId, const KitchenPrintOptions& options);
    void printKitchenTicket(const PrinterObject& printer, const TicketsObject& ticket,
                            const std::vector<OrderModel>& lines,
                            const KitchenPrintOptions& options);
    void printToSlave(bool fromRelayPos, Json request);

    void sentPrint(Printout printout);
    void sendDirectly(const PrinterObject& printer, const QByteArray& bytes);
    void kickNetworkDrawer();

    [[nodiscard]] std::vector<PrinterObject>
    printersFor(const QString& printerType, const std::optional<PrinterObject>& chosen = {});
    /// Runs the action with the first printer of the role, if there is one.
    void withPrinter(const QString& printerType,
                     const std::function<void(const PrinterObject&)>& action);
    /// The same, but says so when there is none.
    void withPrinterOrAlert(const QString& printerType,
                            const std::function<void(const PrinterObject&)>& action);

    DatabaseController& m_db;
    GlobalStateController& m_state;
    EventController& m_events;
    Prompts& m_prompts;
    PrintPrompts& m_printPrompts;
    PendingLines m_pendingLines;
    PrintPipeline m_pipeline;
    QString m_lastCardReceipt;
};

} // namespace vanu
