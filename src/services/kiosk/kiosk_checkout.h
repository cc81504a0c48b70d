// The money of a kiosk order: the ticket is stored, on hold, before anything is charged, so that a
// taken payment always has its ticket to be recorded on, even across a restart; only once it is
// recorded are the main terminal told and the printers sent the order.
#pragma once

#include "data/ticket_access.h"

namespace vanu {

class EventController;
class PaymentTaker;
class PrintController;

/// The kiosk order as a ticket, with what it comes to.
struct KioskDraft {
    NewTicket ticket;
    /// Before and after the coupon.
    double total = 0;
    double toPay = 0;
};

/// How the customer pays: the names of their payment records.
enum class KioskPayment { Card, Wallet, Counter };

/// How a kiosk order ended at the kiosk.
struct KioskPlacing {
    /// As stored: placed, or on hold while its payment is awaited.
    std::optional<TicketsObject> ticket;
    /// Nobody knows yet whether the money was taken: the customer takes the order number to the
    /// counter, and the payment recovery's background checks settle the order.
    bool awaited = false;

    [[nodiscard]] bool isPlaced() const { return ticket && !awaited; }
};

class KioskCheckout {
public:
    KioskCheckout(DatabaseController& db, PaymentTaker& taker, EventController& events,
                  PrintController& printer);

    /// No ticket when it was refused or the payment was not taken.
    [[nodiscard]] Task<KioskPlacing> place(KioskDraft draft, KioskPayment payment);

    /// Whether a card back end is set up, without which "Pay by EFTPOS" takes nothing.
    [[nodiscard]] static bool takesCards();

    /// A kiosk ticket: its id begins with "kiosk", and it has no customer or guests.
    [[nodiscard]] static NewTicket draftOf(std::vector<OrderModel> lines, const QString& orderType,
                                           std::optional<qint64> tableId,
                                           std::optional<QString> pagerNo, double couponPercent,
                                           std::optional<qint64> readyTime);

    /// At start-up: sends the kitchen the paid orders of the last day whose slip a restart
    /// stopped on its way. The kitchen's printer marks the lines that it has had, so none goes
    /// twice.
    static void sendUnsentToKitchen(DatabaseController& db, PrintController& printer);

private:
    [[nodiscard]] Task<std::optional<TicketsObject>> store(NewTicket ticket);
    void announce(const TicketsObject& ticket, int receipts);

    DatabaseController& m_db;
    PaymentTaker& m_taker;
    EventController& m_events;
    PrintController& m_printer;
};

} // namespace vanu
