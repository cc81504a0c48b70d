// Single tickets: making, reading and changing them, and the voids, splits and merges.
#pragma once

#include "base/clock.h"
#include "base/task.h"
#include "model/pricing.h"

#include <functional>

namespace vanu {

class DatabaseController;

/// A cart that is to become a ticket.
struct NewTicket {
    std::vector<OrderModel> orders;
    double subtotal = 0;
    QString ticketType;
    QString ticketStatus = ticketStatuses::unpaid;
    std::optional<qint64> tableId;
    std::optional<int> guest;
    std::optional<QString> customerId;
    QString co_ref_note;
    qint64 createBy = 0;
    qint64 terminalId = 0;
    qint64 userId = 0;
    qint64 agreedDeliveryTime = 0;
    std::optional<QString> pagerNo;

    // For kiosk and online orders.
    bool uber_order = false;
    qint64 deliveryTime = 0;
    QString deliveryType;
    /// Percent, like the discount.
    double discount = 0;
    double surcharge = 0;
    std::optional<qint64> kioskBufferTime;
    QString paymentType;
    QString prefix;
    std::optional<QString> shortId;
    std::optional<QString> ticketId;
};

/// A further send to an open ticket. Here and below, what is absent keeps its stored value.
struct TicketUpdate {
    QString ticketId;
    /// Only the new lines.
    std::vector<OrderModel> orders;
    /// Of the whole ticket.
    double subtotal = 0;
    std::optional<qint64> tableId;
    std::optional<int> guest;
    std::optional<QString> customerId;
    std::optional<QString> co_ref_note;
    qint64 createBy = 0;
    qint64 terminalId = 0;
    qint64 userId = 0;
};

struct TicketParams {
    Adjustments adjustments;
    std::optional<QString> discountReason;
    std::optional<double> paid;
    std::optional<double> subtotal;
};

struct TicketSeating {
    std::optional<QString> ticketType;
    /// 0 frees the table.
    std::optional<qint64> tableId;
    std::optional<int> guest;
};

/// What the void of every open ticket did: a ticket that has taken money is kept for a refund.
struct UnpaidVoid {
    int voided = 0;
    std::vector<TicketsObject> kept;
};

/// Each write is one transaction, after which the ticket is relayed and `ticketsChanged` emitted.
/// A change of a ticket that is not stored does nothing, unless said otherwise.
class TicketAccess {
public:
    explicit TicketAccess(DatabaseController& db) : m_db(db) {}

    [[nodiscard]] std::optional<TicketsObject> getTicketById(const QString& ticketId) const;
    /// The ticket's lines in stored order, void ones included. A line whose product is not stored
    /// gets a stand-in.
    [[nodiscard]] std::vector<OrderModel> getTicketLines(const QString& ticketId) const;
    /// The same, without their products and price tags: what the ticket's money is reckoned by.
    [[nodiscard]] std::vector<OrderModel> getPricedLines(const QString& ticketId) const;
    /// `utils::ticketPrice` over the stored lines.
    [[nodiscard]] double ticketPrice(const TicketsObject& ticket) const;

    /// Asks for a customer, table and guests where they are needed. Gives the new ticket's id, or
    /// nothing when it refused: the reason has then been shown, except for a repeated submission
    /// (a given id that is already stored, or, without a given id, the same subtotal within a
    /// second).
    [[nodiscard]] Task<std::optional<QString>> createTicket(NewTicket draft);
    /// The customer, zero-value and stored-id checks of `createTicket` alone, for callers that
    /// charge first. Gives the draft, with the customer that was chosen, unless it is refused.
    [[nodiscard]] Task<std::optional<NewTicket>> checkNewTicket(NewTicket draft);
    /// "#" and the shop's or this terminal's next number.
    [[nodiscard]] Task<QString> getShortId();
    /// Stores the ticket as it is, in place of the one with its `ticketId`.
    void addTicket(TicketsObject ticket);

    /// Throws Error, and stores no line, when the ticket is not stored.
    void updateTicket(const TicketUpdate& update);
    void updateTicketParams(const QString& ticketId, const TicketParams& params);
    void updateTicketPrice(const QString& ticketId, double subtotal);
    void updateTicketStatus(const QString& ticketId, const QString& ticketStatus,
                            const std::optional<QString>& customerId = {});
    /// One of `orderStates`. Shows "Ticket not found" when it is not.
    void changeTicketStatus(const QString& ticketId, const QString& orderState);
    void updateTicketTicketTypeAndTableIdAndSeatCount(const QString& ticketId,
                                                      const TicketSeating& seating);
    void updateTicketCustomer(const QString& ticketId, const QString& customerId);

    // The kitchen displays' marks are relayed, but neither go up nor reload the floor.

    /// Stores the ticket's `writeKds` and nothing else.
    void updateTicketNew(const TicketsObject& ticket);
    /// Shows the ticket on the displays again, for a reprint. False when it is not stored.
    bool resetKitchenMarks(const QString& ticketId);

    /// With its lines.
    void voidTicket(const QString& ticketId, const QString& voidReason);
    /// A kiosk order waits on hold while its payment is asked for: once that has taken nothing,
    /// the order is voided. Any other ticket is left as it is, and so is an order that was paid
    /// meanwhile, at the counter or here. True when it was voided.
    bool withdrawUnpaidKioskOrder(const QString& ticketId);
    /// Asks first. True for either button, nothing when the question was dismissed.
    Task<std::optional<bool>> voidAllUnpaidTickets();
    /// Voids every open ticket that has taken no money; gives how many it voided and those kept.
    UnpaidVoid confirmVoid();

    /// Moves the chosen units to a new ticket, whose id it gives, and lowers the source's subtotal.
    /// Throws Error when the ticket, or a chosen unit, is gone or settled.
    [[nodiscard]] Task<QString> splitBill(QString ticketId, LineSelection selection);
    /// Merges the table's open tickets into the first and gives that; nothing when none is open.
    std::optional<TicketsObject> mergeTable(qint64 tableId);
    void mergedTicket(const QString& ticketId);
    /// For the data layer: a line of `fromTicketId` came to `ticketId` by a merge here or by a
    /// copy of another terminal's move. The one notes where its lines went; if a split here made
    /// the other from it, the split no longer says that it is not where `fromTicketId` went.
    void tookLineFrom(const QString& ticketId, const QString& fromTicketId);

    /// For the data layer: changes the stored ticket under a new edit stamp. False when not stored.
    /// Throws MoneyTaken, having changed nothing, when the total would drop below the money taken.
    bool edit(const QString& ticketId, const std::function<void(TicketsObject&)>& change);
    /// The same for the record of money itself, which no guard may stop: the money has moved.
    bool editWithMoney(const QString& ticketId, const std::function<void(TicketsObject&)>& change);

private:
    [[nodiscard]] Task<std::optional<QString>> askMandatoryCustomer(QString orderType);
    [[nodiscard]] Task<std::optional<TicketSeating>> askSeating();
    [[nodiscard]] bool isAlreadyStored(const NewTicket& draft) const;
    [[nodiscard]] bool isDoubleSubmission(double subtotal);
    [[nodiscard]] QString storeNewTicket(const NewTicket& draft);
    [[nodiscard]] OrderModel detachUnits(const QString& ticketId, const LineUnits& chosen);
    bool editKitchenMarks(const QString& ticketId,
                          const std::function<void(TicketsObject&)>& change);
    void put(TicketsObject& ticket);
    bool changeStored(const QString& ticketId, const std::function<void(TicketsObject&)>& change,
                      bool guarded);

    DatabaseController& m_db;
    std::optional<double> m_lastSubtotal;
    Timer m_doubleSubmissionWindow;
};

} // namespace vanu
