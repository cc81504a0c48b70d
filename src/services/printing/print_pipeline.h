// Sees a printout through: its copies, the relay to the main terminal, and the offer to reprint.
#pragma once

#include "base/prompts.h"
#include "base/task_owner.h"
#include "model/tickets_object.h"
#include "services/printing/print_prompts.h"
#include "services/printing/printer_connections.h"

#include <functional>
#include <memory>

namespace vanu {

class EventController;

inline constexpr char printFailed[] = "Print Failed";

/// It lives, with whatever its functions hold, until it is printed or the staff give it up.
struct Printout {
    PrinterObject printer;
    /// Called until it has succeeded once, so that a reprint has the same bytes.
    std::function<QByteArray()> layOut;
    /// What a printer of the main terminal is sent in place of the bytes.
    std::optional<TicketsObject> ticket;
    /// Called after each copy that went out.
    std::function<void()> delivered = [] {};
};

/// A task ends with the first attempt. When that fails, the prompt stays with the staff, and its
/// "Reprint" tries again what is still owed.
class PrintPipeline : private TaskOwner {
public:
    /// `kickDrawer` is called for each copy on a printer whose record asks for the drawer.
    PrintPipeline(EventController& events, Prompts& prompts, PrintPrompts& printPrompts,
                  std::function<void()> kickDrawer)
        : m_events(events),
          m_prompts(prompts),
          m_printPrompts(printPrompts),
          m_kickDrawer(std::move(kickDrawer))
    {}

    /// Whether this terminal leaves all its printing to the main terminal.
    [[nodiscard]] static bool relaysToMainTerminal();

    [[nodiscard]] Task<bool> print(Printout printout);

    /// One job for a network address, whatever the records and the relay settings say.
    [[nodiscard]] Task<bool> printAt(NetworkAddress address, QByteArray bytes, QString printerName,
                                     QString failure);

    [[nodiscard]] PrinterConnections& connections() { return m_connections; }

private:
    struct Progress;
    using Attempt = std::function<Task<bool>()>;

    [[nodiscard]] Task<bool> withReprint(Attempt attempt, QString printerName, QString failure);
    [[nodiscard]] Task<bool> sendCopies(std::shared_ptr<Progress> progress);
    [[nodiscard]] Task<bool> sendCopy(std::shared_ptr<Progress> progress);
    [[nodiscard]] Task<bool> relayTicket(PrinterObject printer, TicketsObject ticket);
    [[nodiscard]] bool relayBytes(const PrinterObject& printer, const QByteArray& bytes);

    EventController& m_events;
    Prompts& m_prompts;
    PrintPrompts& m_printPrompts;
    std::function<void()> m_kickDrawer;
    PrinterConnections m_connections;
};

} // namespace vanu
