// Turns online orders into tickets, and accepts them: ready time, customer, ticket, payment,
// kitchen print and the word to the back office or the delivery platform.
#pragma once

#include "base/prompts.h"
#include "base/task_owner.h"
#include "model/tickets_object.h"
#include "services/online_orders/online_order.h"
#include "services/online_orders/online_order_requests.h"

#include <QObject>

#include <set>

namespace vanu {

class AlertNotification;
class DatabaseController;
class GlobalStateController;
class PrintController;

namespace OnlineOrderConversion {
/// An unsaved ticket with its lines and, unless the order was placed at a table, its customer.
/// A line whose product is known neither here nor at the back office is left out, with a message.
/// Throws Error for a line that wants a size and names none.
[[nodiscard]] Task<TicketsObject> processOnlineOrder(DatabaseController& db, Prompts& prompts,
                                                     online::OrderData order, QString status);
/// The name of a paid online order's payment record.
[[nodiscard]] QString getPaymentType(const TicketsObject& ticket);
/// The id of a paid order's payment record: two terminals' records of one order are one record.
[[nodiscard]] QString paymentRecordId(const QString& orderId);
/// What the customer pays: the lines with the order's surcharge and discount, to the cent.
[[nodiscard]] double onlineOrderTotal(const TicketsObject& ticket);
} // namespace OnlineOrderConversion

/// How the ready time was found.
struct ReadyTime {
    /// Epoch milliseconds; 0 for none.
    qint64 epochMs = 0;
    QString responseText;
};

class OnlineOrderHelper : public QObject, private TaskOwner {
    Q_OBJECT

public:
    struct Parts {
        DatabaseController& db;
        OnlineOrderRequests& requests;
        PrintController& printer;
        AlertNotification& sounds;
        Prompts& prompts;
        OnlineOrderPrompts& onlinePrompts;
        GlobalStateController& state;
    };

    explicit OnlineOrderHelper(Parts parts);

    /// Stores the order as a ticket once in the shop, however often, however fast and on however
    /// many terminals it is asked: it holds the order's id shop-wide, and a second acceptance of
    /// an order that is still being accepted, or whose "ACCEPTED" has not yet reached the back
    /// office, is ignored. An automatic acceptance of an order that is stored and told does
    /// nothing. `byStaff` says that someone tapped, so that an order already stored is pointed
    /// out and posted again. True when the order is stored and the back office or the platform
    /// has been told.
    Task<bool> acceptOrder(TicketsObject ticket, bool byStaff);

    [[nodiscard]] bool isAccepting(const QString& ticketId) const
    {
        return m_accepting.contains(ticketId);
    }

signals:
    /// A ticket was stored: the accepted lists reload.
    void ticketStored();

private:
    [[nodiscard]] Task<std::optional<ReadyTime>> readyTime(TicketsObject ticket, QString shortId,
                                                           bool mayAsk);
    [[nodiscard]] std::optional<QString> storeCustomer(const TicketsObject& ticket);
    [[nodiscard]] std::vector<OrderModel> unstoredLines(const TicketsObject& ticket) const;
    void bookPayment(const TicketsObject& ticket, const QString& ticketId,
                     const std::optional<QString>& customerId);
    void postAccepted(const QString& ticketId, const ReadyTime& ready, const QString& shortId);
    void tellFailure(const QString& ticketId);
    /// Lets go of the shop-wide hold once the relay has sent what the acceptance stored.
    void letGoOfOrder(const QString& ticketId);

    Parts m_parts;
    std::set<QString> m_accepting;
    /// The orders whose "ACCEPTED" reached the back office, or the platform, in this run.
    std::set<QString> m_posted;
};

} // namespace vanu
