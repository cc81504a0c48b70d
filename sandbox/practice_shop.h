// A whole shop for a terminal to run against: stand-ins for its services and devices, on loopback.
#pragma once

#include "sandbox/back_office.h"
#include "sandbox/cafe.h"
#include "sandbox/event_server.h"
#include "sandbox/online_ordering.h"
#include "sandbox/payments/card_relay.h"
#include "sandbox/payments/card_terminal.h"
#include "sandbox/payments/gateway_service.h"
#include "sandbox/payments/hit_service.h"
#include "sandbox/payments/smart_connect_service.h"
#include "sandbox/payments/wallet_service.h"
#include "sandbox/place_service.h"
#include "sandbox/printers/network_printer.h"
#include "sandbox/second_service.h"

namespace vanu::sandbox {

struct ShopOptions {
    /// Where the shop keeps its data. A shop started on it again carries on from there.
    QString directory;
    /// The shop's JSON files.
    QString folder = cafe::folder;
    /// Pads the menu to that many products, and to that many categories first.
    int products = 0;
    int categories = 0;
    /// Terminals that the shop has on top of its files', by name.
    QStringList terminals;
    /// Takes what the peers have to show to a person, such as printouts.
    std::function<void(const QString&)> console = [](const QString&) {};
    /// Every terminal takes its tickets' numbers from the shop's counter ("CENTRAL_SHORT_ID").
    bool shopWideNumbers = false;
    /// Terminals by name, added unless the shop has them, and the addresses at which they relay
    /// their sales to each other: each switches "Local Sync" on and lists the others.
    std::map<QString, QString> relayAddresses;
};

/// Serves from the thread's event loop as soon as it is constructed, and throws if it cannot.
///
/// To add a peer, give it a member below and a port from `m_ports`. The shop's files can name that
/// port, and `deployment` lists the addresses that the terminal is told.
class PracticeShop {
public:
    explicit PracticeShop(ShopOptions options);

    /// For the terminal's --deployment. It is written last, so it shows that the shop is ready.
    [[nodiscard]] QString deploymentFile() const { return pathOf("deployment.json"); }
    [[nodiscard]] Json deployment();

    [[nodiscard]] BackOffice& backOffice() { return m_backOffice; }
    [[nodiscard]] EventServer& eventServer() { return m_eventServer; }
    [[nodiscard]] NetworkPrinter& kitchenPrinter() { return m_kitchenPrinter; }
    [[nodiscard]] NetworkPrinter& receiptPrinter() { return m_receiptPrinter; }
    [[nodiscard]] NetworkPrinter& labelPrinter() { return m_labelPrinter; }
    /// Where a terminal's drawer kicks go unless its settings say otherwise.
    [[nodiscard]] NetworkPrinter& cashDrawer() { return m_cashDrawer; }
    [[nodiscard]] SecondService& secondService() { return m_secondService; }
    /// Scripts the outcome of payments, and knows what was charged.
    [[nodiscard]] Acquirer& acquirer() { return m_acquirer; }
    [[nodiscard]] CardTerminal& cardTerminal() { return m_cardTerminal; }
    /// Passes the settlement on to the card terminal.
    [[nodiscard]] CardRelay& cardRelay() { return m_cardRelay; }
    [[nodiscard]] HitService& windcave() { return m_windcave; }
    [[nodiscard]] SmartConnectService& smartConnect() { return m_smartConnect; }
    [[nodiscard]] GatewayService& gateway() { return m_gateway; }
    [[nodiscard]] WalletService& wallet() { return m_wallet; }
    [[nodiscard]] PlaceService& places() { return m_places; }
    /// The shop's web ordering: places orders and keeps their status.
    [[nodiscard]] OrderingService& ordering() { return m_ordering; }
    [[nodiscard]] DeliveryPlatform& deliveryPlatform() { return m_deliveryPlatform; }
    [[nodiscard]] OrderingControl& orderingControl() { return m_orderingControl; }
    [[nodiscard]] Port& port(const QString& name) { return m_ports[name]; }

private:
    void linkTerminals();
    [[nodiscard]] QString pathOf(const QString& file) const;

    ShopOptions m_options;
    PortBook m_ports{pathOf("ports.json")};
    RequestLog m_log{pathOf("requests.jsonl")};
    Ledger m_ledger{pathOf("journal.jsonl")};

    NetworkPrinter m_kitchenPrinter{"kitchen", m_ports["kitchenPrinter"], pathOf("prints"),
                                    m_options.console};
    NetworkPrinter m_receiptPrinter{"receipt", m_ports["receiptPrinter"], pathOf("prints"),
                                    m_options.console};
    NetworkPrinter m_labelPrinter{"label", m_ports["labelPrinter"], pathOf("prints"),
                                  m_options.console};
    NetworkPrinter m_cashDrawer{"drawer", m_ports["cashDrawer"], pathOf("prints"),
                                m_options.console};

    EventServer m_eventServer{m_ports};
    BackOffice m_backOffice{m_ports, m_log, m_ledger};
    SecondService m_secondService{m_ports, m_log, m_ledger};
    PlaceService m_places{m_ports, m_log};
    OrderingService m_ordering{m_backOffice, m_secondService, m_eventServer};
    DeliveryPlatform m_deliveryPlatform{m_ordering, m_secondService};
    OrderingControl m_orderingControl{m_ports, m_log, m_ordering, m_deliveryPlatform};

    Acquirer m_acquirer{pathOf("charges.jsonl"), m_options.console};
    CardTerminal m_cardTerminal{m_ports["cardTerminal"], m_acquirer};
    CardRelay m_cardRelay{m_ports, m_log};
    HitService m_windcave{m_ports, m_log, m_acquirer};
    SmartConnectService m_smartConnect{m_ports, m_log, m_acquirer};
    GatewayService m_gateway{m_ports, m_log, m_acquirer, m_backOffice};
    WalletService m_wallet{m_ports, m_log, m_acquirer};
};

} // namespace vanu::sandbox
