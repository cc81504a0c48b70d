#include "services/kiosk/kiosk_checkout.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/money.h"
#include "data/database_controller.h"
#include "data/edit_stamp.h"
#include "model/payment_record_object.h"
#include "model/ticket_status.h"
#include "platform/uuid.h"
#include "services/kiosk/kiosk_prefs.h"
#include "services/links/event_controller.h"
#include "services/payment/payment_taker.h"
#include "services/payment/payment_texts.h"
#include "services/payment/ticket_payer.h"
#include "services/printing/print_controller.h"
#include "store/pref_keys.h"

namespace vanu {
namespace {

/// A customer stands at the terminal: messages close by themselves, and staff settings such as
/// "EFTPOSENABLE" do not apply.
constexpr ChargeOptions kioskOptions{.honoursEftposSwitch = false,
                                     .dialsUnsetAddress = false,
                                     .unsetAddress = "1",
                                     .asksAfterCloudTimeout = false,
                                     .soundsCloudRefusal = false,
                                     .successClosesItself = true,
                                     .display = ChargeOptions::Display::WindcaveAlerts};

qint64 prefNumber(TextPref pref)
{
    return Pref::get(pref).toLongLong();
}

} // namespace

KioskCheckout::KioskCheckout(DatabaseController& db, PaymentTaker& taker, EventController& events,
                             PrintController& printer)
    : m_db(db), m_taker(taker), m_events(events), m_printer(printer)
{}

bool KioskCheckout::takesCards()
{
    return PaymentTaker::usesCardDevice(paymentNames::card, kioskOptions);
}

NewTicket KioskCheckout::draftOf(std::vector<OrderModel> lines, const QString& orderType,
                                 std::optional<qint64> tableId, std::optional<QString> pagerNo,
                                 double couponPercent, std::optional<qint64> readyTime)
{
    const qint64 terminal = prefNumber(prefs::terminalId);
    return {.orders = std::move(lines),
            .ticketType = orderType,
            .ticketStatus = ticketStatuses::unpaid,
            .tableId = tableId,
            .guest = 1,
            .co_ref_note = QString(),
            .createBy = prefNumber(prefs::staffId),
            .terminalId = terminal,
            .userId = prefNumber(prefs::userId),
            .agreedDeliveryTime = Clock::nowMs(),
            .pagerNo = std::move(pagerNo),
            .uber_order = false,
            .discount = couponPercent,
            .kioskBufferTime = readyTime,
            .paymentType = "CASH",
            .prefix = kioskTicketPrefix,
            // With an id of its own the ticket cannot be taken for a repeated submission, so a
            // paid order is never refused once its checks have passed.
            .ticketId = newRecordKey(terminal)};
}

Task<KioskPlacing> KioskCheckout::place(KioskDraft draft, KioskPayment payment)
{
    NewTicket ticket = std::move(draft.ticket);
    ticket.subtotal = draft.total;
    if (payment == KioskPayment::Counter) {
        ticket.paymentType = "CASH";
        std::optional<TicketsObject> stored = co_await store(std::move(ticket));
        if (stored)
            announce(*stored, 1);
        co_return KioskPlacing{.ticket = std::move(stored)};
    }

    // Without a card back end nothing could take the card: the order is not stored at all.
    if (payment == KioskPayment::Card && !takesCards()) {
        co_await m_taker.announce({.forStaff = {paymentText::cardsNotTakenHere}},
                                  paymentNames::card, kioskOptions);
        co_return KioskPlacing{};
    }

    // The order is stored before any money moves, on hold as a ticket on a payment screen is: a
    // refused ticket is never charged, and a charge that a restart interrupts is recorded on it
    // at the next start, which then sends it to the kitchen.
    const QString name = payment == KioskPayment::Card ? paymentNames::card : paymentNames::crypto;
    ticket.paymentType = name;
    ticket.ticketStatus = ticketStatuses::hold;
    const std::optional<TicketsObject> held = co_await store(std::move(ticket));
    if (!held)
        co_return KioskPlacing{};
    const Charge charge{.paymentName = name,
                        .amount = draft.toPay,
                        .reference = uuidV1(),
                        .purpose = kioskOrderPurpose(*held)};
    std::optional<JournaledCharge> journaled;
    try {
        journaled = co_await m_taker.takeJournaled({.road = moneyRoads::purchase,
                                                    .ticketId = held->ticketId,
                                                    .cents = toCents(draft.toPay),
                                                    .reference = charge.reference},
                                                   charge, kioskOptions);
    } catch (const AttemptStillOpen& open) {
        // For staff, who are not at the kiosk; its customer may pay another way.
        m_events.tellMainTerminal(stillOpenText(open.open));
    }
    // Where money may have moved the order stays on hold, and the customer is sent to the
    // counter with its number while the payment recovery asks after the money in the background.
    // The staff tills hear of it, so that its payment can be taken there.
    if (journaled && journaled->result.outcome == ChargeResult::Outcome::Unknown) {
        m_db.relay().relayKioskOrderToCounter(held->ticketId);
        co_return KioskPlacing{.ticket = m_db.tickets().getTicketById(held->ticketId),
                               .awaited = true};
    }
    if (!journaled || !journaled->result.isTaken()) {
        m_db.tickets().withdrawUnpaidKioskOrder(held->ticketId);
        co_await m_taker.announce(
            journaled ? journaled->result
                      : ChargeResult{.forStaff = {.text = paymentText::cardTerminalBusy}},
            name, kioskOptions);
        co_return KioskPlacing{};
    }
    const ChargeResult& result = journaled->result;
    // What the bank took, a card surcharge included, is what is recorded, and the ticket's total
    // comes to it.
    const double charged = fromCents(toCents(draft.toPay) + toCents(result.cardSurcharge));
    const std::optional<Bill> bill = Bill::load(m_db, held->ticketId);
    m_db.payments().updateTicketPayment(
        {.ticketId = held->ticketId,
         .attemptId = journaled->attemptId,
         .ticketStatus = ticketStatuses::paid,
         .subtotal = draft.total,
         .paid = charged,
         .adjustments = bill ? bill->adjustmentsWith(result.cardSurcharge) : adjustmentsOf(*held),
         .amount = charged,
         .name = name});
    const std::optional<TicketsObject> stored = m_db.tickets().getTicketById(held->ticketId);
    // The kitchen hears of the order before the customer's message: a restart while that shows
    // would leave a paid order that nobody makes.
    if (stored)
        announce(*stored, payment == KioskPayment::Wallet ? 2 : 1);
    co_await m_taker.announce(result, name, kioskOptions);
    co_return KioskPlacing{.ticket = stored};
}

void KioskCheckout::sendUnsentToKitchen(DatabaseController& db, PrintController& printer)
{
    constexpr qint64 dayMs = 24LL * 60 * 60 * 1000;
    const std::vector<TicketsObject> paid =
        db.box<TicketsObject>()
            .query()
            .equal(&TicketsObject::ticketStatus, ticketStatuses::paid)
            .greater(&TicketsObject::createAt, Clock::nowMs() - dayMs)
            .find();
    for (const TicketsObject& ticket : paid) {
        const auto unsent = [](const OrderModel& line) {
            return line.printKot == 0 && !line.isVoid();
        };
        if (ticket.ticketId.startsWith(kioskTicketPrefix)
            && std::ranges::any_of(db.tickets().getTicketLines(ticket.ticketId), unsent))
            printer.printToKitchen(ticket.ticketId);
    }
}

Task<std::optional<TicketsObject>> KioskCheckout::store(NewTicket ticket)
{
    const std::optional<QString> id = co_await m_db.tickets().createTicket(std::move(ticket));
    co_return id ? m_db.tickets().getTicketById(*id) : std::nullopt;
}

void KioskCheckout::announce(const TicketsObject& ticket, int receipts)
{
    // The main terminal hears of the order once it is stored.
    if (Pref::get(prefs::newOrderOnKioskNotification))
        m_events.newKioskOrderNotificationPush();
    for (int receipt = 0; receipt < receipts; ++receipt)
        m_printer.printToPrinter(ticket);
    m_printer.printToKitchen(ticket.ticketId);
}

} // namespace vanu
