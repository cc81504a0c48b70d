/*
 * Takes one payment over several tickets of a customer and shares it out among them. payAll
 * charges first and then books the money through recordOn; record does the booking from a
 * journalled attempt, whose detail holds the customer and ticket ids that payAll put there.
 * recordOn works in a single transaction: it pays the tickets that still owe, gives the rest to
 * the customer as credit and marks the attempt as recorded.
 */
#include "services/customers/account_payment.h"

#include "base/error_report.h"
#include "base/money.h"
#include "data/database_controller.h"
#include "platform/uuid.h"
#include "services/payment/payment_controller.h"
#include "services/payment/ticket_payer.h"

namespace vanu {

AccountPayment::AccountPayment(DatabaseController& db, PaymentController& payments)
    : m_db(db), m_payments(payments)
{
    payments.addRoad(moneyRoads::payAll, *this);
}

Task<PayAllResult> AccountPayment::payAll(QString customerId, std::vector<TicketsObject> tickets,
                                          double amount, QString paymentName, ChargeOptions options)
{
    // Only ids go into the detail, as record loads the tickets afresh. The key names below are
    // read back in purposeOf and record, so they must change together.
    Json ticketIds = Json::array();
    for (const TicketsObject& ticket : tickets)
        ticketIds.push_back(ticket.ticketId.toStdString());
    const Json detail{{"customerId", customerId}, {"tickets", ticketIds}};
    const JournaledCharge charge =
        co_await takeOnRoad(m_payments.taker(),
                            {.road = moneyRoads::payAll,
                             .cents = toCents(amount),
                             .detail = QString::fromStdString(detail.dump())},
                            paymentName, options);
    PayAllResult result{.charge = charge.result};
    // Nothing is booked for a charge that was not taken.
    if (!charge.result.isTaken())
        co_return result;
    // The money is already taken here, so a failure to book it is reported rather than thrown, and
    // the caller still learns of the charge. The recorded flag is set only after recordOn has
    // returned, which tells the two cases apart.
    try {
        result.spread = recordOn(customerId, tickets, amount, paymentName, charge.attemptId,
                                 toCents(charge.result.cardSurcharge));
        result.recorded = true;
    } catch (const std::exception&) {
        reportCurrentException();
    }
    co_return result;
}

QString AccountPayment::purposeOf(const MoneyAttemptObject& attempt) const
{
    // Unreadable detail or an unknown customer still gives a usable text, "for the account of a
    // customer".
    const std::optional<Json> detail = parseJson(attempt.detail);
    const Json& customerId = detail ? member(*detail, "customerId") : Json();
    const std::optional<CustomerObject> customer =
        customerId.is_string() ? m_db.customers().getCustomerById(
                                     QString::fromStdString(customerId.get<std::string>()))
                               : std::nullopt;
    return "for the account of " + (customer ? customer->name : QString("a customer"));
}

void AccountPayment::record(const MoneyAttemptObject& attempt)
{
    const std::optional<Json> detail = parseJson(attempt.detail);
    // Without the customer there is no account to book on or to credit, so this throws before
    // anything is written.
    if (!detail || !member(*detail, "customerId").is_string())
        throw Error("A payment over an account without its customer");
    std::vector<TicketsObject> tickets;
    if (const Json& ids = member(*detail, "tickets"); ids.is_array()) {
        for (const Json& id : ids) {
            if (!id.is_string())
                continue;
            // A ticket that is no longer found is left out, while the amount to spread stays the
            // same.
            if (auto ticket =
                    m_db.tickets().getTicketById(QString::fromStdString(id.get<std::string>())))
                tickets.push_back(*std::move(ticket));
        }
    }
    std::erase_if(tickets, [](const TicketsObject& ticket) { return !isDebt(ticket); });
    std::ignore =
        recordOn(QString::fromStdString(member(*detail, "customerId").get<std::string>()), tickets,
                 attempt.amount(), attempt.paymentName, attempt.attemptId, attempt.surchargeCents);
}

PayAllSpread AccountPayment::recordOn(const QString& customerId,
                                      const std::vector<TicketsObject>& tickets, double amount,
                                      const QString& paymentName,
                                      const std::optional<QString>& attemptId,
                                      qint64 surchargeCents)
{
    PayAllSpread spread;
    const std::optional<CustomerObject> customer = m_db.customers().getCustomerById(customerId);
    const std::optional<QString> owner =
        customer ? std::optional(customer->customerId) : std::nullopt;
    // What the bank added is recorded once, with the first share.
    qint64 surchargeLeft = surchargeCents;
    // Tickets, credit and journal change together, so an attempt is not marked as recorded while
    // its payments are lost.
    m_db.transaction([&] {
        // Each ticket as it is stored now, in the transaction that pays it: a peer, or this
        // terminal since the list was read, may have paid it. One that owes nothing more is left
        // out, and its share becomes credit.
        std::vector<TicketsObject> owing;
        for (const TicketsObject& listed : tickets) {
            std::optional<TicketsObject> stored = m_db.tickets().getTicketById(listed.ticketId);
            if (stored && isDebt(*stored) && stored->ticketStatus != ticketStatuses::voided
                && stored->ticketStatus != ticketStatuses::refund
                && m_db.payments().dueCents(*stored) > 0)
                owing.push_back(*std::move(stored));
        }
        spread = spreadPayment(owing, amount, [this](const TicketsObject& ticket) {
            return m_db.payments().dueCents(ticket);
        });
        for (const TicketShare& share : spread.shares) {
            // The shares were made from owing, so each one's ticket is looked up there.
            const TicketsObject& ticket =
                *std::ranges::find(owing, share.ticketId, &TicketsObject::ticketId);
            Adjustments adjustments{.surcharge = ticket.surcharge,
                                    .discount = ticket.discount,
                                    .gratuity = ticket.gratuity};
            // The first share takes the whole surcharge and leaves 0 for the others. With 150
            // cents and share amounts of 20.00 and 5.00, the amounts stored are 21.50 and 5.00.
            const qint64 surcharge = std::exchange(surchargeLeft, 0);
            // Only the ticket that carries the surcharge needs new adjustments; the others pass on
            // their stored ones.
            if (surcharge != 0) {
                if (const std::optional<Bill> bill = Bill::load(m_db, share.ticketId))
                    adjustments = bill->adjustmentsWith(fromCents(surcharge));
            }
            m_db.payments().updateTicketPayment(
                {.ticketId = share.ticketId,
                 .ticketStatus = share.status,
                 .subtotal = ticket.subtotal,
                 .paid = fromCents(toCents(share.paid) + surcharge),
                 .adjustments = adjustments,
                 .amount = fromCents(toCents(share.amount) + surcharge),
                 .name = paymentName,
                 .customerId = owner});
        }
        // Still set only when there was no share at all, as the first one empties it.
        if (surchargeLeft != 0) {
            // No ticket was paid: the surcharge has a record of its own, and is no credit.
            PaymentRecordObject record =
                PaymentAccess::newRecord(paymentName, fromCents(surchargeLeft));
            record.ticketId.reset();
            // A record of a customer and no ticket moves credit, which a surcharge never is.
            record.reason = "Card surcharge";
            m_db.payments().insertPaymentRecord(record);
        }
        m_db.customers().addCreditToCustomer(customerId, spread.credit, paymentName);
        if (attemptId) {
            // Looked up after the writes above, so that records of this payment are there to be
            // found. If the customer has none, the attempt is marked with an empty id.
            const auto last = m_db.customers().getLastPaymentRecordsByCustomer(customerId);
            m_db.journal().markRecorded(*attemptId, last ? last->recordId : QString());
        }
    });
    return spread;
}

} // namespace vanu
