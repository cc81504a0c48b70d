/*
 * Stores payment attempts as rows and lets their state advance by fixed rules. `start` writes the
 * row, and the mark calls for a state hand `move` a target state and a small edit, which `move`
 * checks and stores together in one transaction. `mayMove` decides which steps are allowed, using
 * the order in `rankOf`. The queries then sort attempts by what they still hold up: a device, a
 * ticket, an online answer or a follow-up.
 */
#include "data/payment_journal.h"

#include "base/clock.h"
#include "base/money.h"
#include "base/random.h"
#include "data/database_controller.h"
#include "data/edit_stamp.h"

#include <algorithm>
#include <array>

namespace vanu {
namespace {

// "taken" counts as open, since the money has moved but no payment record closes the attempt yet.
// "declined" is left out, so such an attempt holds up neither its device nor its ticket, though it
// can still move on to taken.
const QStringList& openStates()
{
    static const QStringList states{attemptStates::started, attemptStates::sent,
                                    attemptStates::taken, attemptStates::unknown};
    return states;
}

/// The order of the states; the two final ones come last.
int rankOf(const QString& state)
{
    static constexpr std::array order{attemptStates::started, attemptStates::sent,
                                      attemptStates::unknown, attemptStates::declined,
                                      attemptStates::taken,   attemptStates::refused,
                                      attemptStates::recorded};
    // A state that is not in the list gets rank 7, above all the listed ones, so from there
    // `mayMove` allows none of them but the two final states.
    const auto found = std::ranges::find_if(order, [&](const char* name) { return state == name; });
    return static_cast<int>(found - order.begin());
}

bool mayMove(const QString& from, const QString& to)
{
    if (from == attemptStates::refused || from == attemptStates::recorded)
        return false;
    // An unknown outcome may still turn out refused, taken or recorded; nothing goes back.
    if (to == attemptStates::refused || to == attemptStates::recorded)
        return true;
    // Equal ranks pass, so marking the same open state twice is no error. Unknown (2) may become
    // taken (4), but declined (3) cannot return to unknown (2).
    return rankOf(to) >= rankOf(from);
}

} // namespace

// The base class is initialised before `open`, so the message has read the amount and ticket by
// the time the attempt is moved from. An attempt without a ticket shows "-".
AttemptStillOpen::AttemptStillOpen(MoneyAttemptObject attempt)
    : Error(QString("A payment of %1 for ticket %2 is still open")
                .arg(moneyText(attempt.amount()), attempt.ticketId.value_or("-"))),
      open(std::move(attempt))
{}

MoneyAttemptObject PaymentJournal::start(const AttemptStart& start)
{
    // The check for an open attempt and the new row share one transaction, so a throw from the
    // check leaves nothing stored.
    return m_db.transaction([&] {
        if (std::optional<MoneyAttemptObject> open = openOnDevice(start.backEnd))
            throw AttemptStillOpen(*std::move(open));
        const Author author = Author::current();
        const qint64 now = Clock::nowMs();
        MoneyAttemptObject attempt{
            .attemptId = newRecordKey(author.terminalId) + QString::number(randomBelow(9999)),
            .road = start.road,
            .backEnd = start.backEnd,
            .paymentName = start.paymentName,
            .ticketId = start.ticketId,
            .cents = start.cents,
            .cashOutCents = start.cashOutCents,
            .reference = start.reference,
            .state = attemptStates::started,
            .terminalId = author.terminalId,
            .startedAt = now,
            .updatedAt = now,
            .detail = start.detail,
            .followUp = start.followUp,
        };
        // Counts the ticket's earlier payments under the same name. Amounts of zero or less are
        // left out: records of 20, 5 and -5 give 2. Without a ticket the field keeps its default.
        if (start.ticketId) {
            const auto records = m_db.payments().getPaymentRecordByTicket(*start.ticketId);
            attempt.earlierCards = static_cast<int>(
                std::ranges::count_if(records, [&](const PaymentRecordObject& record) {
                    return record.name == start.paymentName && record.amount > 0;
                }));
        }
        m_db.box<MoneyAttemptObject>().put(attempt);
        // Reads back the row just put, which is why the result can be dereferenced without a
        // check.
        return *find(attempt.attemptId);
    });
}

void PaymentJournal::markSent(const QString& attemptId, const std::optional<QString>& reference)
{
    move(attemptId, attemptStates::sent, [&](MoneyAttemptObject& attempt) {
        // No reference leaves the one given at `start`; a reference that is passed replaces it,
        // even when empty.
        if (reference)
            attempt.reference = *reference;
    });
}

void PaymentJournal::markTaken(const QString& attemptId, qint64 surchargeCents)
{
    // A repeated call passes the state check and overwrites the surcharge, also with the default
    // of 0.
    move(attemptId, attemptStates::taken,
         [&](MoneyAttemptObject& attempt) { attempt.surchargeCents = surchargeCents; });
}

void PaymentJournal::markRefused(const QString& attemptId, const QString& note)
{
    move(attemptId, attemptStates::refused, [&](MoneyAttemptObject& attempt) {
        if (!note.isEmpty())
            attempt.note = note;
    });
}

void PaymentJournal::markUnknown(const QString& attemptId, const QString& note,
                                 const QString& reference)
{
    move(attemptId, attemptStates::unknown, [&](MoneyAttemptObject& attempt) {
        // An empty note or reference keeps what an earlier step stored, so a repeated unknown
        // outcome does not erase the reference.
        if (!note.isEmpty())
            attempt.note = note;
        if (!reference.isEmpty())
            attempt.reference = reference;
    });
}

void PaymentJournal::markDeclined(const QString& attemptId, const QString& note)
{
    // Unlike the refused and unknown steps, this replaces the note even with an empty one.
    move(attemptId, attemptStates::declined,
         [&](MoneyAttemptObject& attempt) { attempt.note = note; });
}

void PaymentJournal::markRecorded(const QString& attemptId, const QString& recordId)
{
    // Allowed from every state but the two final ones, so a second call for the same attempt
    // throws and the first record id stands.
    move(attemptId, attemptStates::recorded,
         [&](MoneyAttemptObject& attempt) { attempt.recordId = recordId; });
}

void PaymentJournal::markFollowedUp(const QString& attemptId)
{
    // Does not go through `move`, which would throw for a recorded attempt, as that state is
    // final. The state itself stays as it is.
    m_db.transaction([&] {
        std::optional<MoneyAttemptObject> attempt = find(attemptId);
        if (!attempt)
            throw Error("No such payment attempt: " + attemptId);
        attempt->followUp = followUps::done;
        attempt->updatedAt = Clock::nowMs();
        m_db.box<MoneyAttemptObject>().put(*attempt);
    });
}

std::vector<MoneyAttemptObject> PaymentJournal::owedFollowUps() const
{
    std::vector<MoneyAttemptObject> owed =
        m_db.box<MoneyAttemptObject>()
            .query()
            .equal(&MoneyAttemptObject::state, QString(attemptStates::recorded))
            .orderBy(&MoneyAttemptObject::id)
            .find();
    // An empty follow-up means that nothing was owed from the start, "done" that it has been
    // settled; both drop out.
    std::erase_if(owed, [](const MoneyAttemptObject& attempt) {
        return attempt.followUp.isEmpty() || attempt.followUp == followUps::done;
    });
    return owed;
}

std::optional<MoneyAttemptObject> PaymentJournal::find(const QString& attemptId) const
{
    return m_db.box<MoneyAttemptObject>().findBy(&MoneyAttemptObject::attemptId, attemptId);
}

std::vector<MoneyAttemptObject> PaymentJournal::openAttempts() const
{
    return m_db.box<MoneyAttemptObject>()
        .query()
        .oneOf(&MoneyAttemptObject::state, openStates())
        .orderBy(&MoneyAttemptObject::id)
        .find();
}

std::optional<MoneyAttemptObject> PaymentJournal::openOnDevice(const QString& backEnd) const
{
    // The oldest match wins. An unknown gateway attempt with a reference is passed over, while one
    // that is still started or sent holds the device.
    for (MoneyAttemptObject& attempt : openAttempts()) {
        // Each page or code is asked after by its own reference, so one that the customer may
        // still pay holds up only its ticket.
        if (attempt.backEnd == backEnd && !isAwaitedOnline(attempt))
            return std::move(attempt);
    }
    return std::nullopt;
}

std::vector<MoneyAttemptObject> PaymentJournal::awaitedOnline() const
{
    std::vector<MoneyAttemptObject> awaited =
        m_db.box<MoneyAttemptObject>()
            .query()
            .oneOf(&MoneyAttemptObject::state,
                   QStringList{attemptStates::unknown, attemptStates::declined})
            .orderBy(&MoneyAttemptObject::id)
            .find();
    // The query narrows by state alone; the back end and the reference are tested here by the
    // shared rule.
    std::erase_if(awaited, [](const MoneyAttemptObject& attempt) {
        return !PaymentJournal::isAwaitedOnline(attempt);
    });
    return awaited;
}

bool PaymentJournal::isAwaitedOnline(const MoneyAttemptObject& attempt)
{
    const bool online =
        attempt.backEnd == paymentNames::crypto || attempt.backEnd == paymentNames::gateway;
    const bool undecided =
        attempt.state == attemptStates::unknown || attempt.state == attemptStates::declined;
    // Without a reference the service cannot be asked about the payment, so an unknown attempt
    // lacking one goes on holding its device.
    return online && undecided && !attempt.reference.isEmpty();
}

// Online attempts are not passed over here as in `openOnDevice`: an unknown one with a reference
// still holds its ticket.
std::optional<MoneyAttemptObject> PaymentJournal::openOnTicket(const QString& ticketId) const
{
    return m_db.box<MoneyAttemptObject>()
        .query()
        .equal(&MoneyAttemptObject::ticketId, ticketId)
        .oneOf(&MoneyAttemptObject::state, openStates())
        .orderBy(&MoneyAttemptObject::id)
        .first();
}

std::vector<MoneyAttemptObject> PaymentJournal::attemptsOn(const QString& ticketId) const
{
    return m_db.box<MoneyAttemptObject>()
        .query()
        .equal(&MoneyAttemptObject::ticketId, ticketId)
        .orderBy(&MoneyAttemptObject::id)
        .find();
}

void PaymentJournal::move(const QString& attemptId, const char* state,
                          const std::function<void(MoneyAttemptObject&)>& change)
{
    // The row is read inside the transaction that writes it, so the state judged is the state
    // replaced. Both throws come before the put.
    m_db.transaction([&] {
        std::optional<MoneyAttemptObject> attempt = find(attemptId);
        if (!attempt)
            throw Error("No such payment attempt: " + attemptId);
        if (!mayMove(attempt->state, state)) {
            throw Error(
                QString("A payment attempt cannot go from %1 to %2").arg(attempt->state, state));
        }
        attempt->state = state;
        attempt->updatedAt = Clock::nowMs();
        // Runs after the state check, so a step that is not allowed alters no field, and before
        // the put, so state and details are stored together.
        if (change)
            change(*attempt);
        m_db.box<MoneyAttemptObject>().put(*attempt);
    });
}

} // namespace vanu
