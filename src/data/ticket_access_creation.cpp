// How a cart becomes a ticket.

#include "base/log.h"
#include "base/money.h"
#include "data/database_controller.h"
#include "data/edit_stamp.h"
#include "store/identity.h"
#include "store/pref_keys.h"

#include <algorithm>

namespace vanu {
namespace {

// Gives the text of the first refusal that applies, or null when the customer will do. A missing
// customer is refused whatever the settings say, so the later checks can read `customer` without
// testing it again.
const char* customerRefusal(const QString& orderType, const std::optional<CustomerObject>& customer)
{
    if (!customer || (isCustomerInfoMandatory(orderType, "Name") && customer->name.isEmpty()))
        return "Please select customer to forward";
    if (isCustomerInfoMandatory(orderType, "Address") && customer->addressLine1 == QString())
        return customerAddressMissing;
    if (isCustomerInfoMandatory(orderType, "Telephone") && customer->tel.isEmpty())
        return customerTelephoneMissing;
    return nullptr;
}

const char* zeroValueRefusal(const NewTicket& draft)
{
    if (isOnlineOrderType(draft.ticketType) || Pref::get(prefs::canProcessZeroOrder))
        return nullptr;
    // Compared in whole cents, so a subtotal of 0.001 counts as zero too.
    if (toCents(draft.subtotal) == 0)
        return "Sorry we cant process zero value order cart";
    // A cart with a total may still hold a free line: rates of 0 and 12.50 are refused because of
    // the first.
    if (std::ranges::count(draft.orders, 0.0, &OrderModel::tempRate) > 0)
        return "Sorry we cant process orders with zero value item";
    return nullptr;
}

TicketsObject ticketFrom(const NewTicket& draft)
{
    // The id is the prefix followed by the given id or a new key: "K-" and "17" give "K-17".
    // `isAlreadyStored` must join them in the same way, or it would miss a repeated order.
    TicketsObject ticket{
        .ticketId =
            draft.prefix + (draft.ticketId ? *draft.ticketId : newRecordKey(draft.terminalId)),
        .tableId = draft.tableId,
        .guest = draft.guest,
        .userId = draft.userId,
        .terminalId = draft.terminalId,
        .customerId = draft.customerId,
        .ticketType = draft.ticketType,
        .ticketStatus = draft.ticketStatus,
        .surcharge = draft.surcharge,
        .discount = draft.discount,
        .subtotal = draft.subtotal,
        .createBy = draft.createBy,
        .shortId = draft.shortId,
        .agreedDeliveryTime = draft.agreedDeliveryTime,
        .co_ref_note = draft.co_ref_note,
        .deliveryTime = draft.deliveryTime,
        .deliveryType = draft.deliveryType,
        .paymentType = draft.paymentType,
        .uber_order = draft.uber_order,
        .marked_as_complete_by_kds = false,
        .kioskBufferTime = draft.kioskBufferTime,
        .pagerNo = draft.pagerNo,
        .trainingMode = UiUtil::trainingMode(),
    };
    // The stamp must come first, as it sets the `updateAt` that the next line copies: a new ticket
    // starts with its three times equal.
    stampEdit(ticket);
    ticket.payAt = ticket.createAt = ticket.updateAt;
    return ticket;
}

} // namespace

Task<std::optional<QString>> TicketAccess::createTicket(NewTicket draft)
{
    std::optional<NewTicket> checked = co_await checkNewTicket(std::move(draft));
    // The repeat test comes after the checks, so a draft that they refuse leaves no subtotal
    // behind and can be sent again at once. A draft with its own id skips this test, as
    // `isAlreadyStored` finds its repeats.
    if (!checked || (!checked->ticketId && isDoubleSubmission(checked->subtotal)))
        co_return std::nullopt;

    if (checked->ticketType == orderTypes::dining && !checked->tableId) {
        const std::optional<TicketSeating> seating = co_await askSeating();
        if (!seating) {
            m_db.prompts().alertAlert("Something went wrong");
            co_return std::nullopt;
        }
        checked->tableId = seating->tableId;
        checked->guest = seating->guest;
    }
    // The number is fetched only once the seating is settled, so an order dropped at the table
    // question does not ask for one.
    if (!checked->shortId)
        checked->shortId = co_await getShortId();
    // The same online order may have come in again during the waits.
    if (isAlreadyStored(*checked))
        co_return std::nullopt;
    co_return storeNewTicket(*checked);
}

Task<std::optional<NewTicket>> TicketAccess::checkNewTicket(NewTicket draft)
{
    if (!draft.customerId && isCustomerInfoMandatory(draft.ticketType)) {
        draft.customerId = co_await askMandatoryCustomer(draft.ticketType);
        if (!draft.customerId)
            co_return std::nullopt;
    }
    if (const char* refusal = zeroValueRefusal(draft)) {
        // Without prompts the reason goes unseen, but the draft is refused all the same.
        if (TicketPrompts* prompts = m_db.ticketPrompts())
            co_await prompts->showRefusal(refusal);
        co_return std::nullopt;
    }
    if (isAlreadyStored(draft))
        co_return std::nullopt;
    co_return std::optional(std::move(draft));
}

// A sale does not wait on shop-wide numbering: when that is off, has no counter, gives nothing or
// throws, the terminal's own number is used. A shop-wide 12 gives "#12"; short code "A" with batch
// id 12 gives "#A12".
Task<QString> TicketAccess::getShortId()
{
    ShortIdCounter* counter = m_db.shortIdCounter();
    if (counter && Pref::get(prefs::centralShortId)) {
        try {
            if (const std::optional<qint64> number = co_await counter->getCounterLock())
                co_return '#' + QString::number(*number);
            qCInfo(logStore) << "Network id got null \npossibly due to faild network";
        } catch (const std::exception& error) {
            qCWarning(logStore) << "No shop-wide ticket number:" << messageOf(error);
        }
    }
    co_return '#' + Pref::get(prefs::terminalShortCode) + QString::number(Pref::getBatchId());
}

Task<std::optional<QString>> TicketAccess::askMandatoryCustomer(QString orderType)
{
    std::optional<CustomerObject> customer;
    // Without prompts `customer` stays empty, which `customerRefusal` answers with a refusal.
    if (TicketPrompts* prompts = m_db.ticketPrompts())
        customer = co_await prompts->askCustomer(orderType);
    if (const char* refusal = customerRefusal(orderType, customer)) {
        co_await m_db.prompts().showAlert(refusal, "Alert");
        co_return std::nullopt;
    }
    co_return std::optional(customer->customerId);
}

Task<std::optional<TicketSeating>> TicketAccess::askSeating()
{
    TicketPrompts* prompts = m_db.ticketPrompts();
    if (!prompts)
        co_return std::nullopt;
    // One guest stands when the question about guests is turned off or dismissed. Dismissing the
    // table question instead gives up the whole seating.
    TicketSeating seating{.guest = 1};
    seating.tableId = co_await prompts->askTable();
    if (!seating.tableId)
        co_return std::nullopt;
    if (!Pref::get(prefs::disableTableCover))
        seating.guest = (co_await prompts->askGuests()).value_or(1);
    co_return std::optional(seating);
}

bool TicketAccess::isAlreadyStored(const NewTicket& draft) const
{
    return draft.ticketId && getTicketById(draft.prefix + *draft.ticketId);
}

bool TicketAccess::isDoubleSubmission(double subtotal)
{
    // A repeat returns before the timer is touched, so the second runs from the first submission:
    // after 12.50 at 0 s, another at 0.8 s is refused and one at 1.1 s passes. A different
    // subtotal passes and takes the remembered one's place.
    if (subtotal == m_lastSubtotal)
        return true;
    m_lastSubtotal = subtotal;
    m_doubleSubmissionWindow.startOnce(1s, [this] { m_lastSubtotal.reset(); });
    return false;
}

QString TicketAccess::storeNewTicket(const NewTicket& draft)
{
    TicketsObject ticket = ticketFrom(draft);
    // The ticket and its lines are stored together: if `createOrders` throws, no ticket is left
    // without its lines.
    m_db.transaction([&] {
        put(ticket);
        m_db.lines().createOrders(draft.orders, {.ticketId = ticket.ticketId,
                                                 .createBy = draft.createBy,
                                                 .terminalId = draft.terminalId,
                                                 .userId = draft.userId});
    });
    return ticket.ticketId;
}

} // namespace vanu
