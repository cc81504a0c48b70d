#include "app/printing_wiring.h"

#include "base/registry.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "services/links/relay_command.h"
#include "services/printing/print_controller.h"

namespace vanu {

void wirePrinting()
{
    auto& state = Registry::find<GlobalStateController>();
    auto& events = Registry::find<EventController>();
    auto& peers = Registry::find<RelayCommand>();
    auto& printing = Registry::find<PrintController>();

    QObject::connect(&events, &EventController::printJobRelayed,
                     std::bind_front(&PrintController::sentPrintFromEvent, &printing));
    QObject::connect(&events, &EventController::ticketRelayed,
                     std::bind_front(&PrintController::printRelayedTicket, &printing));
    QObject::connect(&state, &GlobalStateController::adminAlertAcknowledged,
                     std::bind_front(&PrintController::messagePrint, &printing));
    QObject::connect(&peers, &RelayCommand::kitchenPrintRequested,
                     [&printing](const QString& ticketId, bool reprintKot, bool fromOnlineOrder) {
                         printing.printToKitchen(ticketId, {.fromOnlineOrder = fromOnlineOrder,
                                                            .fromRelayPos = true,
                                                            .reprintKot = reprintKot});
                     });
    QObject::connect(&peers, &RelayCommand::receiptPrintRequested,
                     [&printing](const TicketsObject& ticket) {
                         printing.printToPrinter(ticket, {.fromRelayPos = true});
                     });
}

} // namespace vanu
