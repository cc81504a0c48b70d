// The header of one sale, keyed by `ticketId`. Stamps are epoch milliseconds.
#pragma once

#include "model/customer_object.h"
#include "model/order_model.h"
#include "model/order_type.h"
#include "model/record.h"
#include "model/ticket_status.h"

namespace vanu {

struct TicketsObject {
    qint64 id = 0;
    QString ticketId;
    std::optional<qint64> tableId;
    std::optional<int> guest;
    std::optional<qint64> userId;
    qint64 terminalId = 0;
    std::optional<QString> customerId;
    QString ticketType;
    std::optional<QString> ticketStatus;
    /// Percent, like the discount and the gratuity.
    double surcharge = 0;
    double discount = 0;
    double gratuity = 0;
    /// The sum of the lines, before the percentages.
    double subtotal = 0;
    double paid = 0;
    std::optional<qint64> createBy;
    std::optional<int> isSync;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> shortId;
    qint64 createAt = 0;
    /// Set at creation and renewed by most changes. Reports select by it.
    std::optional<qint64> payAt;
    std::optional<qint64> payBy;
    qint64 updateAt = 0;
    std::optional<qint64> agreedDeliveryTime;
    /// Names the last change; the back office acknowledges it.
    std::optional<QString> transId;
    qint64 editedTerminal = 0;
    std::optional<QString> discountReason;
    /// The ticket's note.
    std::optional<QString> co_ref_note;
    std::optional<qint64> deliveryTime;
    std::optional<QString> deliveryType;
    std::optional<QString> order_state;
    std::optional<QString> paymentType;
    /// The order came from a delivery platform.
    std::optional<bool> uber_order;
    std::optional<bool> marked_as_complete_by_kds;
    std::optional<qint64> kioskBufferTime;
    std::optional<QString> pagerNo;
    QStringList readKds;
    /// The ids of the kitchen displays that have completed the ticket.
    QStringList writeKds;
    bool trainingMode = false;
    std::optional<QString> voidReason;
    std::optional<QString> tagId;
    /// When each percentage was last changed, by any terminal, in a count that only ever grows
    /// from one change to the next whatever the clocks say: the copy with the later change brings
    /// it. None on a ticket whose percentage no stamping terminal has changed.
    std::optional<qint64> surchargeChangedAt;
    std::optional<qint64> discountChangedAt;
    std::optional<qint64> gratuityChangedAt;
    /// What had been given back on it where it was settled, by the records that a terminal knew
    /// of when it put the ticket on the customer's account; the most that any such terminal knew.
    /// Money given back there beyond it crossed the account or came after it, so the settle that
    /// it went beyond stands. None where no terminal that says put it there.
    std::optional<double> givenBackWhenLater;
    /// Kept here alone: the ticket that a split on this terminal made this one from, so that
    /// money that comes late for that ticket does not follow its lines here. A merge here that
    /// keeps this one and takes in that one clears it.
    std::optional<QString> splitFrom;
    /// Kept here alone: the ticket that a merge here, or a copy of another terminal's move, last
    /// took lines of this one to. A line that moves on names only the ticket that it left last,
    /// so a ticket merged into one that was merged in its turn finds by this where it went.
    std::optional<QString> linesWentTo;
    // No longer written: kept so that the files that hold them still open.
    std::optional<double> leftSurcharge;
    std::optional<double> leftDiscount;
    std::optional<double> leftGratuity;
    qint64 revision = 0;

    // Never stored: a reader that needs them fills them in.
    std::vector<OrderModel> orders;
    std::optional<CustomerObject> customer;
    std::optional<QString> onlineOrderStatus;
    std::optional<QString> customerName;

    [[nodiscard]] bool isOpen() const { return isOpenStatus(ticketStatus); }
    /// Nothing more will be charged on it. A ticket on an account is neither open nor closed.
    [[nodiscard]] bool isClosed() const
    {
        return !isOpen() && ticketStatus != ticketStatuses::later
               && ticketStatus != ticketStatuses::tab;
    }

    [[nodiscard]] static const RecordType& recordType();
};

/// What a kiosk order's id begins with.
inline constexpr char kioskTicketPrefix[] = "kiosk";
/// Why a kiosk order whose payment took nothing was withdrawn.
inline constexpr char kioskNotTakenReason[] = "Kiosk payment not taken";

/// A kiosk order stored before its payment that has not been paid: on hold while the customer
/// pays, or withdrawn since. It was never a sale, so the kitchen and the reports pass it over.
[[nodiscard]] bool isUnplacedKioskOrder(const TicketsObject& ticket);
/// A kiosk order withdrawn because its payment took nothing, as far as its kiosk knew.
[[nodiscard]] bool isKioskWithdrawal(const TicketsObject& ticket);

} // namespace vanu
