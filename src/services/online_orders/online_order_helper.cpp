/*
 * Converts an online order into a ticket and carries out its acceptance. The acceptance claims the
 * order on this terminal and then across the shop, settles the ready time, stores customer and
 * ticket, books the payment, prints for the kitchen and tells the back office. Each step looks at
 * what is already stored, so an acceptance that stopped halfway can be run again. `m_accepting`
 * holds the orders in progress and `m_posted` those the back office has confirmed; together they
 * keep the automatic poll and the staff from doing the same work twice.
 */
#include "services/online_orders/online_order_helper.h"

#include "base/log.h"
#include "base/money.h"
#include "base/number_text.h"
#include "base/random.h"
#include "base/relative_time.h"
#include "data/database_controller.h"
#include "model/ticket_status.h"
#include "services/links/alert_notification.h"
#include "services/links/global_state_controller.h"
#include "services/online_orders/online_order_prefs.h"
#include "services/printing/print_controller.h"
#include "store/identity.h"
#include "store/pref_keys.h"

#include <QScopeGuard>

namespace vanu {
namespace {

// A text that is no whole number gives 1, whatever fallback was passed.
qint64 prefNumber(TextPref pref, const char* fallback)
{
    return parseInt64(Pref::get(pref, fallback)).value_or(1);
}

QString shortIdOf(const TicketsObject& ticket)
{
    return ticket.shortId.value_or(QString());
}

CustomerObject customerOf(const online::OrderData& order)
{
    return {.customerId = QString(),
            .userId = prefNumber(prefs::userId, "0"),
            .terminalId = utils::getCurrentTerminal(),
            .tel = order.customer_phone.value_or(QString()),
            .name = order.customer_name.value_or(QString()),
            .addressLine1 = order.customer_address,
            .zipCode = order.customer_zipcode,
            .email = order.customer_email.value_or(QString())};
}

// Fills in what comes from the order as a whole; `processOnlineOrder` adds the customer, lines and
// subtotal. The online order id becomes the ticket id, which is how `acceptOrder` recognises an
// order that is already stored.
TicketsObject ticketOf(const online::OrderData& order, const QString& status)
{
    const qint64 now = Clock::nowMs();
    return {
        .ticketId = order.online_order_id,
        .tableId = order.table_id,
        .guest = order.is_tableside ? order.guest_count : 1,
        .userId = prefNumber(prefs::userId, "1"),
        .terminalId = utils::getCurrentTerminal(),
        .ticketType = order.order_type,
        .ticketStatus = order.payment_status,
        .surcharge = parseDouble(order.surcharge).value_or(0),
        .discount = order.discount,
        .isSync = 0,
        .createAt = now,
        .payAt = 0,
        .updateAt = now,
        .transId = QString::number(now) + QString::number(randomBelow(999)),
        .editedTerminal = prefNumber(prefs::terminalId, "1"),
        .co_ref_note = order.notes,
        .deliveryTime = order.deliver_time.toMSecsSinceEpoch(),
        .deliveryType = order.delivery_type,
        .paymentType = order.payment_type,
        .uber_order = order.uber_order,
        .trainingMode = UiUtil::trainingMode(),
        .onlineOrderStatus = status,
    };
}

// Decides whether the extra price counts: a price of 10 with an extra price of 2 gives a rate of
// 12 on a combo line and 10 on any other.
bool hasCombo(const online::OrderDataDatum& line)
{
    return !line.combo_id.isEmpty() && line.comboBatch != "null";
}

/// The back office writes "null" for no combo, and batches with dashes.
void tidyComboFields(OrderModel& line)
{
    if (line.comboId && !line.comboId->trimmed().isEmpty() && *line.comboId == "null")
        line.comboId.reset();
    // Only the digits stay, so "12-34" becomes "1234", and "null" becomes an empty text rather
    // than unset. Running this twice changes nothing, which matters because `acceptOrder` tidies
    // lines that the conversion has already tidied.
    if (line.comboBatch) {
        QString digits;
        for (const QChar character : *line.comboBatch) {
            if (character >= '0' && character <= '9')
                digits += character;
        }
        line.comboBatch = digits;
    }
}

QString readyIn(qint64 minutes, const char* tail, const QString& shortId)
{
    return "Your order will be ready in " + QString::number(minutes) + tail + shortId;
}

} // namespace

namespace OnlineOrderConversion {

// Builds the ticket in memory and stores no ticket. The order is taken by value because the loop
// still reads it after each wait.
Task<TicketsObject> processOnlineOrder(DatabaseController& db, Prompts& prompts,
                                       online::OrderData order, QString status)
{
    TicketsObject ticket = ticketOf(order, status);
    // An order placed at a table carries no customer, so `storeCustomer` has nothing to store for
    // it later.
    if (!order.is_tableside)
        ticket.customer = customerOf(order);
    for (const online::OrderDataDatum& line : order.data) {
        const std::optional<ProductObject> product =
            co_await db.menu().getOrFetchProduct(line.product_id);
        // An unknown product is shown and reported, and its line is left out; the other lines are
        // still converted.
        if (!product) {
            prompts.snackbar("Error",
                             "Online product not available \n Please contact administator");
            reportError(QString("Online order accept failed for %1 %2 %3")
                            .arg(prefNumber(prefs::userId, "0"))
                            .arg(order.online_order_id)
                            .arg(line.product_id));
            continue;
        }
        OrderModel cartLine{
            .id = line.orderId.value_or(QString()),
            .count = line.count,
            .kitchenNote =
                line.kitchen_note.isEmpty() ? std::nullopt : std::optional(line.kitchen_note),
            .notePrice = 0,
            .rateOfDiscount = line.discount,
            .tempRate = line.price + (hasCombo(line) ? line.extra_price : 0),
            .menu = *product,
            .sizeId = 0,
            .comboId = line.combo_id,
            .comboBatch = line.comboBatch,
        };
        // An unset flag counts as no size. When a size is wanted, the first in the list is taken;
        // an empty list throws, which gives up the whole order and not just this line.
        if (line.sizeenabled == true) {
            if (line.size.empty())
                throw Error("An online order line wants a size and names none");
            cartLine.sizeId = line.size.front().id;
            cartLine.size = line.size.front().size_name;
        }
        // The name and price come from the local menu and only the quantity from the order. An
        // add-on that the menu does not know is skipped.
        for (const online::Modifier& picked : line.modifiers) {
            const std::optional<ModifiersObject> modifier =
                co_await db.modifiers().getModifierObject(picked.addOnId);
            if (modifier)
                cartLine.modifiers.push_back({.id = modifier->id,
                                              .quantity = picked.count,
                                              .name = modifier->modifiersName,
                                              .price = modifier->price});
        }
        // The back office's "null" is no combo, here as on the stored ticket.
        tidyComboFields(cartLine);
        ticket.orders.push_back(std::move(cartLine));
    }
    // Counted from the converted lines, not taken from the order's own subtotal text.
    ticket.subtotal = subtotalOf(ticket.orders);
    co_return ticket;
}

QString getPaymentType(const TicketsObject& ticket)
{
    // Either sign is enough: the flag, or a ticket type that contains "uber" in any case.
    const bool platform =
        ticket.uber_order == true || ticket.ticketType.contains("uber", Qt::CaseInsensitive);
    return platform ? "UBER_PAID" : "ONLINE_PAID";
}

// Derived from the order id alone, so the same order gives the same record id each time: order
// "17" gives "OP17".
QString paymentRecordId(const QString& orderId)
{
    return "OP" + orderId;
}

// Surcharge and discount are percentages of the same subtotal and are netted first: 20.00 with a
// surcharge of 5 and a discount of 10 gives 20 * 0.95 = 19.00.
double onlineOrderTotal(const TicketsObject& ticket)
{
    return roundToCents(ticket.subtotal * (1 + (ticket.surcharge - ticket.discount) / 100));
}

} // namespace OnlineOrderConversion

OnlineOrderHelper::OnlineOrderHelper(Parts parts) : m_parts(parts) {}

// True means that the order has its ticket and the back office has been told or is being told; for
// an Uber order it is the answer to the request. False also covers an order that is being accepted
// elsewhere. The ticket is a copy, so the changes below do not reach the caller's list.
Task<bool> OnlineOrderHelper::acceptOrder(TicketsObject ticket, bool byStaff)
{
    m_parts.sounds.stopNotification();
    const QString ticketId = ticket.ticketId;
    // A second call for the same order stops here. The guard that removes the id does not exist
    // yet at this point, so the running acceptance keeps its claim.
    if (!m_accepting.insert(ticketId).second) {
        qCInfo(logSync) << "Online order" << ticketId << "is being accepted already";
        co_return false;
    }
    // Until the back office has heard: a poll whose list was fetched before then still lists the
    // order as pending.
    bool posting = false;
    // Covers every exit, exceptions included. Once `posting` is set, the task in `postAccepted`
    // removes the id instead. The guard reads the flag by reference, so the flag must be declared
    // before it.
    const auto done = qScopeGuard([this, ticketId, &posting] {
        if (!posting)
            m_accepting.erase(ticketId);
    });
    // Once in the shop: a peer that is accepting the same order keeps it until its ticket has
    // reached this terminal.
    if (!co_await m_parts.state.holdShopWide(ticketId)) {
        qCInfo(logSync) << "Online order" << ticketId << "is being accepted on another terminal";
        if (byStaff)
            co_await m_parts.prompts.alertAlert(
                "This order is being accepted on another terminal. Try again in a moment.");
        co_return false;
    }
    // Created only after the hold was granted, so a refused hold is not released from here.
    const auto held = qScopeGuard([this, ticketId] { letGoOfOrder(ticketId); });

    // "pickup" becomes "ONLINE_pickup", while a type containing "dining" stays as it is.
    // `readyTime` only looks for a word inside the type, so the prefix does not disturb it.
    if (!ticket.ticketType.contains("dining"))
        ticket.ticketType = "ONLINE_" + ticket.ticketType;
    for (OrderModel& line : ticket.orders)
        tidyComboFields(line);

    // Looked up after the hold, so that a ticket stored by the previous holder is found.
    const std::optional<TicketsObject> stored = m_parts.db.tickets().getTicketById(ticketId);
    const bool storedHere = stored && stored->terminalId == utils::getCurrentTerminal();
    // A ticket stored here whose order is not in `m_posted` goes on, so that the back office is
    // told again. Staff always go on, since they expect an answer.
    if (stored && !byStaff && (!storedHere || m_posted.contains(ticketId))) {
        // Accepted already, here or by a peer, and the back office told: asking again would
        // only send the customer a second message.
        qCInfo(logSync) << "Online order" << ticketId << "is accepted already";
        co_return true;
    }
    // A stored ticket keeps its number, so a repeated message to the customer names the same one.
    const QString shortId =
        stored ? shortIdOf(*stored) : co_await m_parts.db.tickets().getShortId();
    // Settled before anything is stored, so a failure here leaves no new ticket behind. An
    // automatic repeat for a stored order does not ask staff for the time again.
    const std::optional<ReadyTime> ready = co_await readyTime(ticket, shortId, !stored || byStaff);
    if (!ready) {
        tellFailure(ticketId);
        co_return false;
    }
    if (stored) {
        // Stored here by an acceptance that stopped before its payment: book it now.
        const bool awaitsItsPayment =
            ticket.ticketStatus == ticketStatuses::paid
            && (isOpenStatus(stored->ticketStatus) || stored->ticketStatus == ticketStatuses::paid);
        // Only the terminal that stored the ticket books, and only while nothing has been taken on
        // it. Without the check on the taken sum, a repeated acceptance would book the same money
        // again.
        if (awaitsItsPayment && storedHere && m_parts.db.payments().takenCents(ticketId) == 0)
            bookPayment(ticket, ticketId, stored->customerId);
        if (byStaff)
            co_await m_parts.prompts.alertAlert("Order Already In Pos");
        // Set before the post so that the id stays claimed until the back office has answered.
        // Otherwise the guard would free it on return, and a poll with an old list could start
        // over.
        posting = true;
        postAccepted(ticketId, *ready, shortId);
        co_return true;
    }

    // Comes before the ticket, which refers to the customer by this id.
    const std::optional<QString> customerId = storeCustomer(ticket);
    // A paid order is stored open and becomes paid with its payment, in one transaction, so that
    // a stop between the two never leaves a paid ticket without its money.
    const bool isPaid = ticket.ticketStatus == ticketStatuses::paid;
    // A missing status is stored as unpaid. The id and the short number are passed in, so the
    // ticket has the number that the ready message already names.
    const std::optional<QString> created = co_await m_parts.db.tickets().createTicket({
        .orders = unstoredLines(ticket),
        .subtotal = ticket.subtotal,
        .ticketType = ticket.ticketType,
        .ticketStatus = isPaid ? QString(ticketStatuses::unpaid)
                               : ticket.ticketStatus.value_or(ticketStatuses::unpaid),
        .tableId = ticket.tableId,
        .guest = ticket.guest,
        .customerId = customerId,
        .co_ref_note = ticket.co_ref_note.value_or(QString()),
        .createBy = prefNumber(prefs::staffId, "0"),
        .terminalId = prefNumber(prefs::terminalId, "0"),
        .userId = prefNumber(prefs::userId, "0"),
        .agreedDeliveryTime = ready->epochMs,
        .uber_order = ticket.uber_order.value_or(false),
        .deliveryTime = ticket.deliveryTime.value_or(0),
        .deliveryType = ticket.deliveryType.value_or(QString()),
        .discount = ticket.discount,
        .surcharge = ticket.surcharge,
        .paymentType = ticket.paymentType.value_or(QString()),
        .shortId = shortId,
        .ticketId = ticketId,
    });
    if (!created) {
        // Stored meanwhile by a peer is as good as stored here; anything else is a failure.
        if (!m_parts.db.tickets().getTicketById(ticketId))
            tellFailure(ticketId);
        // False even when a peer has stored the ticket: this call created nothing, so it neither
        // books a payment nor prints.
        co_return false;
    }

    // The payment goes in before the printing and the signal, so whoever reads the ticket after
    // `ticketStored` finds it paid.
    if (isPaid)
        bookPayment(ticket, *created, customerId);
    m_parts.printer.printToKitchen(*created, {.fromOnlineOrder = true});
    emit ticketStored();

    // This request is awaited and its answer returned. `posting` stays false, so the guard above
    // frees the id once the answer is in.
    if (ticket.uber_order == true) {
        const bool accepted = co_await m_parts.requests.acceptUber(*created, shortId);
        if (accepted)
            m_posted.insert(ticketId);
        co_return accepted;
    }
    posting = true;
    postAccepted(*created, *ready, shortId);
    co_return true;
}

// Gives no value only when the settings cannot be fetched, which the caller treats as a failed
// acceptance. An empty `ReadyTime` is a success without a time of its own.
Task<std::optional<ReadyTime>> OnlineOrderHelper::readyTime(TicketsObject ticket, QString shortId,
                                                            bool mayAsk)
{
    // An order for a set time, or with no delivery type at all, needs no estimate.
    if (ticket.deliveryType != "ASAP")
        co_return ReadyTime{};
    // Taken before the prompt and the request, so waiting does not push the time back: at 12:00 a
    // buffer of 20 minutes gives 12:20, even if the prompt stayed open until 12:03.
    const QDateTime now = Clock::now();
    const bool prompt = Pref::get(prefs::onlineOrderAcceptPrompt);
    if (prompt && mayAsk) {
        const std::optional<AcceptResult> answer = co_await m_parts.onlinePrompts.askReadyTime();
        // A prompt closed without a time falls through to the shop's settings.
        if (answer && answer->time)
            co_return ReadyTime{.epochMs = answer->time->toMSecsSinceEpoch(),
                                .responseText = "Your order will be ready in "
                                                + relativeTimeText(*answer->time, Clock::now())
                                                + " \n your order no is " + shortId};
    }

    const std::optional<online::Data> settings = co_await m_parts.requests.onlineOrderMeta();
    if (!settings)
        co_return std::nullopt;
    const QString kind = ticket.ticketType.toLower();
    const auto after = [&](qint64 minutes) {
        return now.addSecs(minutes * 60).toMSecsSinceEpoch();
    };
    // Pickup is tried before delivery. A kind whose buffer is unset moves on to the 30 minutes at
    // the end, while a buffer of 0 counts as set and means ready now.
    if (kind.contains("pickup") && settings->pickup_buffer_time) {
        const qint64 minutes = *settings->pickup_buffer_time;
        co_return ReadyTime{after(minutes), readyIn(minutes,
                                                    prompt ? " minutes \n your order no is "
                                                           : " minutes from now, your order no is ",
                                                    shortId)};
    }
    if (kind.contains("delivery") && settings->delivery_buffer_time) {
        const qint64 minutes = *settings->delivery_buffer_time;
        co_return ReadyTime{after(minutes),
                            readyIn(minutes, " minutes from now, your order no is ", shortId)};
    }
    co_return ReadyTime{after(30), readyIn(30,
                                           prompt ? " minutes from now,your order no is "
                                                  : " minutes from now, your order no is ",
                                           shortId)};
}

// Returns the id of the customer for the ticket, or nothing when the order has none. A customer is
// known when both phone and name match; otherwise a new record is made.
std::optional<QString> OnlineOrderHelper::storeCustomer(const TicketsObject& ticket)
{
    if (!ticket.customer)
        return std::nullopt;
    const CustomerObject& given = *ticket.customer;
    CustomerAccess& customers = m_parts.db.customers();
    if (const auto known = customers.getCustomerByPhone(given.tel, given.name)) {
        // An order without an address keeps the one the customer gave before.
        const QString address = given.addressLine1.value_or(QString());
        if (!address.isEmpty() && known->addressLine1 != address)
            customers.editCustomer(known->customerId, [&](CustomerObject& customer) {
                customer.addressLine1 = address;
                // Marked 0 like a newly added customer, since the record has changed.
                customer.isSync = 0;
            });
        return known->customerId;
    }
    // The terminal id followed by the milliseconds: terminal 3 at 1700000000000 gives
    // "31700000000000". The leading part keeps two terminals apart that add a customer at the same
    // moment.
    const QString terminal = Pref::get(prefs::terminalId, "1");
    CustomerObject customer{
        .customerId = terminal + QString::number(Clock::nowMs()),
        .userId = prefNumber(prefs::userId, "1"),
        .terminalId = prefNumber(prefs::terminalId, "1"),
        .tel = given.tel,
        .name = given.name,
        .addressLine1 = given.addressLine1,
        .addressLine2 = QString(),
        .zipCode = given.zipCode,
        .email = given.email,
        .credit = 0,
        .loyality = 0,
        .isSync = 0,
    };
    customers.addCustomer(customer);
    return customer.customerId;
}

// Leaves out the lines that the database already has for this ticket id, so that creating the
// ticket does not add them twice. Equal numbers of lines are taken to mean that all are stored.
std::vector<OrderModel> OnlineOrderHelper::unstoredLines(const TicketsObject& ticket) const
{
    const std::vector<OrderObject> storedLines =
        m_parts.db.lines().getOrdersByTicketId(ticket.ticketId);
    if (storedLines.size() == ticket.orders.size())
        return {};
    std::vector<OrderModel> lines = ticket.orders;
    // Each stored line strikes out one match at most, so duplicates are counted properly: of two
    // coffees and a tea, with one coffee stored, one coffee and the tea remain.
    for (const OrderObject& stored : storedLines) {
        const auto same = std::ranges::find_if(lines, [&](const OrderModel& line) {
            return line.menu.id == stored.productId && line.count == stored.productCount;
        });
        if (same != lines.end())
            lines.erase(same);
    }
    return lines;
}

void OnlineOrderHelper::bookPayment(const TicketsObject& ticket, const QString& ticketId,
                                    const std::optional<QString>& customerId)
{
    // The customer paid the ordering service; the journal notes that money as taken, and the
    // record and the ticket's paid total follow from it in the same transaction.
    const double amount = OnlineOrderConversion::onlineOrderTotal(ticket);
    const QString name = OnlineOrderConversion::getPaymentType(ticket);
    DatabaseController& db = m_parts.db;
    db.transaction([&] {
        // The attempt comes first because the two calls after it refer to its id. An amount of
        // 19.00 is entered as 1900 cents.
        const MoneyAttemptObject attempt = db.journal().start({.road = moneyRoads::purchase,
                                                               .backEnd = name,
                                                               .paymentName = name,
                                                               .ticketId = ticketId,
                                                               .cents = toCents(amount),
                                                               .reference = ticketId});
        db.journal().markTaken(attempt.attemptId);
        db.payments().updateTicketPayment({
            .ticketId = ticketId,
            .attemptId = attempt.attemptId,
            .ticketStatus = ticketStatuses::paid,
            .subtotal = ticket.subtotal,
            .adjustments = {.surcharge = ticket.surcharge, .discount = ticket.discount},
            .amount = amount,
            .name = name,
            .credit = 1,
            .customerId = customerId,
            .recordId = OnlineOrderConversion::paymentRecordId(ticketId),
        });
    });
}

// Runs on its own, so the caller does not wait for the back office. The id and the texts are
// copied because the caller's variables may be gone before the answer arrives.
void OnlineOrderHelper::postAccepted(const QString& ticketId, const ReadyTime& ready,
                                     const QString& shortId)
{
    launch([this, ticketId, ready, shortId]() -> Task<> {
        const auto done = qScopeGuard([this, ticketId] { m_accepting.erase(ticketId); });
        // Only a confirmed post is remembered; after a failed one the next automatic acceptance
        // tries again. The id enters `m_posted` before the guard takes it out of `m_accepting`, so
        // there is no moment when it is in neither.
        if (co_await m_parts.requests.acceptRejectOnlineOrder(onlineStatuses::accepted, ticketId,
                                                              ready.responseText, shortId))
            m_posted.insert(ticketId);
    });
}

// Runs on its own so that `acceptOrder` can return at once. The guard releases the hold even when
// the wait throws; otherwise the order would stay held for the peers.
void OnlineOrderHelper::letGoOfOrder(const QString& ticketId)
{
    launch([this, ticketId]() -> Task<> {
        // The records of the acceptance go first, so that a peer that holds the order next
        // finds it stored.
        const auto release =
            qScopeGuard([this, ticketId] { m_parts.state.releaseShopWide(ticketId); });
        co_await m_parts.state.relayCaughtUp();
    });
}

void OnlineOrderHelper::tellFailure(const QString& ticketId)
{
    // Not awaited: an automatic acceptance must not wait for someone to tap.
    std::ignore = m_parts.prompts.showAlert("Order Accepting failed for " + ticketId, "Alert");
}

} // namespace vanu
