// The journal of money in motion: a row for every attempt to move money through a device or a
// service, stored before anything is asked and moved on at each step.
#pragma once

#include "model/money_attempt_object.h"

#include <vector>

namespace vanu {

class DatabaseController;

/// What a new attempt is for.
struct AttemptStart {
    /// One of `moneyRoads`.
    QString road;
    QString backEnd;
    QString paymentName;
    std::optional<QString> ticketId;
    qint64 cents = 0;
    qint64 cashOutCents = 0;
    /// Known already where the back end files by the ticket; else given at `markSent`.
    QString reference;
    /// See `MoneyAttemptObject::detail`.
    QString detail;
    /// What stays owed once it is recorded. Such an attempt is kept even where no device takes
    /// part, so that the follow-up survives a restart.
    QString followUp;
};

/// The attempt stands on a device or a ticket that has one still open.
class AttemptStillOpen : public Error {
public:
    explicit AttemptStillOpen(MoneyAttemptObject open);
    MoneyAttemptObject open;
};

/// Each call is one durable commit, or part of the caller's transaction. A state only moves
/// forward, and a closed attempt ("refused", "recorded") never changes again: a later call on it
/// throws Error, having written nothing.
class PaymentJournal {
public:
    explicit PaymentJournal(DatabaseController& db) : m_db(db) {}

    /// Stores a "started" attempt of this terminal. Throws AttemptStillOpen when the device has an
    /// attempt that is not closed: that one is to be resolved first. The flows ask about an open
    /// attempt on the same ticket before they start one.
    MoneyAttemptObject start(const AttemptStart& start);

    /// Just before the request leaves. The reference may only now be known.
    void markSent(const QString& attemptId, const std::optional<QString>& reference = {});
    void markTaken(const QString& attemptId, qint64 surchargeCents = 0);
    void markRefused(const QString& attemptId, const QString& note = {});
    /// The reference, when given, is what the back end can be asked by from then on.
    void markUnknown(const QString& attemptId, const QString& note = {},
                     const QString& reference = {});
    /// Staff said that an online payment was not made, which its service may still take.
    void markDeclined(const QString& attemptId, const QString& note);
    /// For the transaction that writes the payment record, which it names.
    void markRecorded(const QString& attemptId, const QString& recordId);
    /// What was owed after the record is done.
    void markFollowedUp(const QString& attemptId);

    [[nodiscard]] std::optional<MoneyAttemptObject> find(const QString& attemptId) const;
    /// This terminal's attempts that are not closed, oldest first.
    [[nodiscard]] std::vector<MoneyAttemptObject> openAttempts() const;
    [[nodiscard]] std::optional<MoneyAttemptObject> openOnDevice(const QString& backEnd) const;
    [[nodiscard]] std::optional<MoneyAttemptObject> openOnTicket(const QString& ticketId) const;
    /// The gateway's pages and the wallet's codes that the customer may still pay: unknown, or
    /// declined by staff, under the reference that the service knows them by. Oldest first.
    [[nodiscard]] std::vector<MoneyAttemptObject> awaitedOnline() const;
    [[nodiscard]] static bool isAwaitedOnline(const MoneyAttemptObject& attempt);
    /// The recorded attempts whose follow-up is still owed, oldest first.
    [[nodiscard]] std::vector<MoneyAttemptObject> owedFollowUps() const;
    /// Every attempt on the ticket, oldest first.
    [[nodiscard]] std::vector<MoneyAttemptObject> attemptsOn(const QString& ticketId) const;

private:
    void move(const QString& attemptId, const char* state,
              const std::function<void(MoneyAttemptObject&)>& change = {});

    DatabaseController& m_db;
};

} // namespace vanu
