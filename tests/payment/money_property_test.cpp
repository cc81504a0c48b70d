// Random sequences of what staff do with money, on this terminal and on a second one whose relay is
// late and out of order, with the books checked after every step. MONEY_SEEDS=n runs n sequences.
#include "data/edit_stamp.h"
#include "model/money_attempt_object.h"
#include "payment/payment_fixture.h"
#include "support/manual_clock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <random>

namespace vanu::test {
namespace {

constexpr char peerAddress[] = "127.0.0.2";
constexpr qint64 secondTerminal = 2;

/// The relay to one peer, held back until the test delivers it, in any order.
class HeldRelay : public RelaySender {
public:
    QStringList peerAddresses() override { return {peerAddress}; }
    void emitSocketDataForSlaves(const QString& event, const Json& data) override
    {
        held.emplace_back(event, data);
    }
    Task<> emitSocketData(QString, Json, QString) override { co_return; }

    std::vector<std::pair<QString, Json>> held;
};

/// Staff who answer what a device asks about by what the bank did: they read the machine.
class HonestStaff : public ScriptedPrompts {
public:
    explicit HonestStaff(std::function<bool()> charged) : m_charged(std::move(charged)) {}

    Task<bool> paymentAlert(QString content, QString) override
    {
        shown << content;
        co_return m_charged();
    }

private:
    std::function<bool()> m_charged;
};

class MoneyProperty : public PaymentFixture {
protected:
    MoneyProperty()
    {
        Pref::set(prefs::localSync, true);
        db.setRelaySender(&toSecond);
        asSecond([&] { second.initialiseDbs(Folders::under(folder.filePath("second"))); });
        second.setRelaySender(&toFirst);
        ownTerminal = Author::current().terminalId;
        startHere();
        asSecond([&] {
            secondPayments.emplace(PaymentContext{second, backOffice, events, sounds, printing,
                                                  secondStaff, secondDialogs},
                                   folder.filePath("second"));
        });
    }

    void startHere()
    {
        payments.emplace(PaymentContext{db, backOffice, events, sounds, printing, staff, dialogs},
                         folders.documents);
    }

    /// Runs the task, letting the clock run on in large steps whenever nothing happens.
    template <typename T>
    T fast(Task<T> task)
    {
        auto* manual = dynamic_cast<ManualClock*>(&Clock::current());
        for (int round = 0; !task.isReady(); ++round) {
            if (round > 20000)
                throw std::runtime_error("A payment did not end");
            const bool busy =
                QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (!busy) {
                QThread::usleep(200);
                manual->advance(250ms);
            }
        }
        return std::move(task).operator co_await().await_resume();
    }
    void idle(Milliseconds duration)
    {
        auto* manual = dynamic_cast<ManualClock*>(&Clock::current());
        for (Milliseconds passed{0}; passed < duration; passed += 250ms) {
            QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
            manual->advance(250ms);
        }
    }

    void asSecond(const std::function<void()>& action)
    {
        Pref::set(prefs::terminalId, QString::number(secondTerminal));
        const auto back =
            qScopeGuard([&] { Pref::set(prefs::terminalId, QString::number(ownTerminal)); });
        action();
    }

    /// Hands over up to `count` held records, chosen at random, to the other terminal.
    void deliver(HeldRelay& relay, DatabaseController& to, std::size_t count)
    {
        for (std::size_t n = 0; n < count && !relay.held.empty(); ++n) {
            const std::size_t pick = random() % relay.held.size();
            const auto [type, data] = relay.held[pick];
            relay.held.erase(relay.held.begin() + static_cast<std::ptrdiff_t>(pick));
            to.relay().receive(type, data);
        }
    }
    void drain()
    {
        for (int round = 0; round < 10; ++round) {
            idle(1500ms);
            if (toFirst.held.empty() && toSecond.held.empty())
                return;
            deliver(toSecond, second, toSecond.held.size());
            asSecond([&] { deliver(toFirst, db, toFirst.held.size()); });
        }
    }

    /// The card records of both terminals, each as its own store holds them, counted over the
    /// current sequence's tickets, on top of what the earlier ones left.
    [[nodiscard]] qint64 cardCents()
    {
        qint64 sum = cardCentsBefore;
        for (const QString& id : tickets)
            sum += cardCentsOn(id);
        return sum;
    }
    [[nodiscard]] qint64 cardCentsOn(const QString& id)
    {
        return cardCentsOf(db.payments().getPaymentRecordByTicket(id), ownTerminal)
               + cardCentsOf(second.payments().getPaymentRecordByTicket(id), secondTerminal);
    }
    [[nodiscard]] static qint64 cardCentsOf(const std::vector<PaymentRecordObject>& records,
                                            qint64 terminal)
    {
        qint64 sum = 0;
        for (const PaymentRecordObject& record : records) {
            if (record.name == paymentNames::card && record.terminalId == terminal)
                sum += toCents(record.amount) + toCents(record.cashOut.value_or(0));
        }
        return sum;
    }
    /// What the bank charged, net of refunds, in the transactions that the steps on the ticket
    /// started.
    [[nodiscard]] qint64 chargedOn(const QString& id) const
    {
        qint64 sum = 0;
        for (const auto& [index, owner] : transactionOwners) {
            if (owner == id)
                sum += bank.chargedCents(index) - bank.chargedCents(index + 1);
        }
        return sum;
    }
    [[nodiscard]] qint64 charged() const
    {
        return chargedBefore + bank.chargedCents(firstTransaction);
    }
    void carryOn()
    {
        const qint64 card = cardCents();
        chargedBefore = charged();
        cardCentsBefore = card;
        firstTransaction = bank.transactions().size();
        tickets.clear();
        transactionOwners.clear();
    }
    void beginSequence()
    {
        cardCentsBefore = cardCentsOf(db.box<PaymentRecordObject>().all(), ownTerminal)
                          + cardCentsOf(second.box<PaymentRecordObject>().all(), secondTerminal);
        firstTransaction = bank.transactions().size();
        chargedBefore = bank.chargedCents();
        tickets.clear();
        transactionOwners.clear();
    }
    /// Of both terminals; on one ticket, or on any.
    [[nodiscard]] qint64 openCents(const std::optional<QString>& id = {})
    {
        qint64 sum = 0;
        for (DatabaseController* store : {&db, &second}) {
            for (const MoneyAttemptObject& attempt : store->journal().openAttempts()) {
                if (!id || attempt.ticketId == id)
                    sum += attempt.cents + attempt.cashOutCents;
            }
        }
        return sum;
    }

    /// What must hold after every step.
    void checkBooks(const QString& step)
    {
        SCOPED_TRACE(step.toStdString());
        // Money moved by a device has its record, or an attempt that is still open; money
        // given back has its record.
        const qint64 unrecorded = charged() - cardCents();
        ASSERT_GE(unrecorded, 0);
        ASSERT_LE(unrecorded, openCents());
        // So too on each ticket: its records are what the bank charged and gave back for it.
        for (const QString& id : tickets) {
            const qint64 unrecordedOn = chargedOn(id) - cardCentsOn(id);
            ASSERT_GE(unrecordedOn, 0) << id.toStdString() << " recorded more than was charged";
            ASSERT_LE(unrecordedOn, openCents(id)) << id.toStdString() << " charged, unrecorded";
        }
        for (const QString& id : tickets) {
            const std::optional<TicketsObject> stored = db.tickets().getTicketById(id);
            ASSERT_TRUE(stored);
            const qint64 taken = db.payments().takenCents(id);
            // A peer's copy may say more while its records are on their way, never less.
            ASSERT_GE(toCents(stored->paid), taken);
            const qint64 total = toCents(
                ticketTotal(subtotalOf(db.tickets().getTickets(id)), adjustmentsOf(*stored)));
            const bool counts = stored->ticketStatus != ticketStatuses::refund
                                && stored->ticketStatus != ticketStatuses::voided
                                && stored->ticketStatus != ticketStatuses::merged;
            if (counts && taken > total)
                ASSERT_GT(db.payments().overpaidCents(*stored), 0) << "overpaid, unmarked";
        }
        for (const QString& id : tickets) {
            for (const MoneyAttemptObject& attempt : db.journal().attemptsOn(id)) {
                if (attempt.state == attemptStates::recorded)
                    ASSERT_TRUE(db.box<PaymentRecordObject>().findBy(
                        &PaymentRecordObject::recordId, attempt.recordId.value_or("")));
            }
        }
    }
    /// Once both terminals have heard everything.
    void checkAgreement()
    {
        drain();
        for (const QString& id : tickets) {
            SCOPED_TRACE(id.toStdString());
            const auto here = db.tickets().getTicketById(id);
            const auto there = second.tickets().getTicketById(id);
            ASSERT_TRUE(here && there);
            const qint64 taken = db.payments().takenCents(id);
            ASSERT_EQ(taken, second.payments().takenCents(id));
            ASSERT_EQ(toCents(here->paid), taken);
            if (toCents(there->paid) != taken) {
                for (const auto& r : db.payments().getPaymentRecordByTicket(id))
                    qWarning() << "A" << r.recordId << r.name << r.amount << r.terminalId;
                for (const auto& r : second.payments().getPaymentRecordByTicket(id))
                    qWarning() << "B" << r.recordId << r.name << r.amount << r.terminalId;
                qWarning() << "A paid" << here->paid << here->ticketStatus.value_or("")
                           << here->updateAt << "B paid" << there->paid
                           << there->ticketStatus.value_or("") << there->updateAt;
            }
            ASSERT_EQ(toCents(there->paid), taken);
        }
    }

    QString newTicket()
    {
        idle(2s);
        const int units = 1 + static_cast<int>(random() % 3);
        const double price = 5 + static_cast<double>(random() % 2000) / 100;
        return tickets.emplace_back(
            sendTicket({cartLine("Burger", price, units), cartLine("Cake", 8.4)}));
    }

    qint64 dueOn(const QString& id)
    {
        const std::optional<Bill> bill = Bill::load(db, id);
        return bill ? bill->dueCents() : 0;
    }

    QString amountUpTo(qint64 cents)
    {
        const qint64 top = std::max<qint64>(cents, 100);
        return amountText(fromCents(1 + static_cast<qint64>(random() % top)));
    }

    void step(const QString& id)
    {
        using enum sandbox::PaymentScript::Outcome;
        static constexpr std::array backEnds{cardBackEnd::tcpTerminal, cardBackEnd::windcave,
                                             cardBackEnd::smartConnect};
        static constexpr std::array outcomes{Approve, Approve, Decline, DropLink, Busy, Cancel};
        staff.answers = {true, true};
        dialogs.queriesLastPayment = random() % 3 != 0;
        const auto kind = random() % 15;
        lastStep = QString::number(kind);
        switch (kind) {
        case 0:
        case 1:
            fast(begin("Cash", amountUpTo(dueOn(id) + 500)));
            break;
        case 2:
        case 3:
        case 4: {
            const char* backEnd = backEnds[random() % backEnds.size()];
            const auto outcome = outcomes[random() % outcomes.size()];
            Pref::set(prefs::paymentType, backEnd);
            bank.script({.outcome = outcome});
            lastStep += QString(" card %1 outcome %2").arg(backEnd).arg(int(outcome));
            const bool cashOut = random() % 5 == 0;
            fast(payments->settle({.ticketId = id,
                                   .paymentName = "EFTPOS",
                                   .tendered = amountUpTo(dueOn(id)),
                                   .cashOut = cashOut ? std::optional(5.0) : std::nullopt}));
            break;
        }
        case 5: {
            dialogs.refundMethod = random() % 2 ? "Cash" : "EFTPOS";
            Pref::set(prefs::paymentType, cardBackEnd::windcave);
            staff.answers = {true};
            const qint64 taken = db.payments().takenCents(id);
            if (taken > 0)
                fast(payments->refund({.ticketId = id, .amount = fromCents(1 + random() % taken)}));
            break;
        }
        case 6:
            attempt([&] {
                const auto ticket = db.tickets().getTicketById(id);
                db.tickets().updateTicketParams(
                    id, {.adjustments = {.discount = static_cast<double>(random() % 60)},
                         .discountReason = QString()});
                std::ignore = ticket;
            });
            break;
        case 7:
            attempt([&] {
                const std::vector<OrderModel> lines = db.tickets().getTickets(id);
                if (lines.empty())
                    return;
                const OrderModel& line = lines.at(random() % lines.size());
                db.transaction([&] {
                    if (random() % 2)
                        db.lines().voidOrder(*line.id, "");
                    else
                        db.lines().changePrice(*line.id,
                                               static_cast<double>(random() % 1500) / 100);
                    db.tickets().updateTicketPrice(id, subtotalOf(db.tickets().getTickets(id)));
                });
            });
            break;
        case 8:
            restartAndResolve();
            break;
        case 9:
            asSecond([&] {
                const std::optional<Bill> bill = Bill::load(second, id);
                if (!bill || bill->isWithdrawn())
                    return;
                const qint64 cents =
                    1
                    + static_cast<qint64>(random() % std::max<qint64>(bill->dueCents() + 300, 100));
                second.payments().updateTicketPayment({.ticketId = id,
                                                       .ticketStatus = cents >= bill->dueCents()
                                                                           ? ticketStatuses::paid
                                                                           : ticketStatuses::unpaid,
                                                       .subtotal = bill->subtotal,
                                                       .adjustments = adjustmentsOf(bill->ticket),
                                                       .amount = fromCents(cents),
                                                       .name = paymentNames::cash});
            });
            break;
        case 10:
            asSecond([&] {
                const qint64 taken = second.payments().takenCents(id);
                if (taken > 0)
                    attempt([&] {
                        second.payments().refundTickets({.ticketId = id,
                                                         .amount = fromCents(1 + random() % taken),
                                                         .paymentName = "Cash"});
                    });
            });
            break;
        case 11:
            asSecond([&] {
                attempt([&] {
                    second.tickets().updateTicketParams(
                        id, {.adjustments = {.gratuity = static_cast<double>(random() % 20)}});
                });
            });
            break;
        case 12:
            attempt([&] {
                // As the payment screen allows it: never the whole ticket.
                const std::vector<OrderModel> lines = db.tickets().getTickets(id);
                if (lines.size() < 2)
                    return;
                fast(db.tickets().splitBill(id, {{lines.front(), 1}}));
            });
            break;
        case 13:
            asSecond([&] {
                // The second terminal's devices are not made to fail: its open attempts are
                // resolved at the end of the sequence.
                static constexpr std::array secondOutcomes{Approve, Approve, Decline};
                const std::optional<Bill> bill = Bill::load(second, id);
                if (!bill || bill->isWithdrawn() || bill->dueCents() <= 0)
                    return;
                const char* backEnd = backEnds[random() % 2];
                Pref::set(prefs::paymentType, backEnd);
                bank.script({.outcome = secondOutcomes[random() % secondOutcomes.size()]});
                lastStep += QString(" second card %1").arg(backEnd);
                fast(secondPayments->settle({.ticketId = id,
                                             .paymentName = "EFTPOS",
                                             .tendered = amountUpTo(bill->dueCents())}));
            });
            break;
        default:
            deliver(toSecond, second, random() % 4);
            asSecond([&] { deliver(toFirst, db, random() % 4); });
        }
        std::ignore = takeCrashReports();
    }

    /// Refusals are part of the game; only the books count.
    static void attempt(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const Error&) {
        }
    }

    void restartAndResolve()
    {
        bank.heal();
        startHere();
        dialogs.queriesLastPayment = true;
        staff.answers = {true, true, true, true, true, true};
        fast(payments->recoverInterruptedPayment());
        // The second terminal too finds out what became of its open attempts.
        asSecond([&] {
            secondStaff.answers = {true, true, true, true};
            fast(secondPayments->recoverInterruptedPayment());
        });
        std::ignore = takeCrashReports();
        EXPECT_THAT(db.journal().openAttempts(), testing::IsEmpty()) << "after a restart";
        EXPECT_THAT(second.journal().openAttempts(), testing::IsEmpty()) << "on the second";
    }

    std::mt19937::result_type random() { return engine(); }

    HonestStaff staff{[this] { return charged() > cardCents(); }};
    /// The index of each bank transaction of the sequence, and the ticket of the step that
    /// started it.
    std::map<std::size_t, QString> transactionOwners;
    qint64 cardCentsBefore = 0;
    qint64 chargedBefore = 0;
    std::size_t firstTransaction = 0;
    HeldRelay toSecond;
    HeldRelay toFirst;
    ScriptedPrompts secondPrompts;
    DatabaseController second{secondPrompts};
    HonestStaff secondStaff{[this] { return charged() > cardCents(); }};
    ScriptedPaymentPrompts secondDialogs;
    std::optional<PaymentController> secondPayments;
    qint64 ownTerminal = 0;
    std::vector<QString> tickets;
    std::mt19937 engine;
    /// What the latest step did, for the trace of a failure.
    QString lastStep;
};

TEST_F(MoneyProperty, TheBooksAddUpAfterEveryStepOfRandomSequences)
{
    const int sequences = qEnvironmentVariableIntValue("MONEY_SEEDS") > 0
                              ? qEnvironmentVariableIntValue("MONEY_SEEDS")
                              : 12;
    const int firstSeed = std::max(1, qEnvironmentVariableIntValue("MONEY_FIRST_SEED"));
    for (int seed = firstSeed; seed < firstSeed + sequences; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine.seed(static_cast<std::mt19937::result_type>(seed));
        // Every hundredth sequence counts the books whole, and not only its own tickets.
        if (seed % 100 == 0)
            beginSequence();
        else
            carryOn();
        const QString first = newTicket();
        const QString other = newTicket();
        drain();
        const int steps = 8 + static_cast<int>(random() % 16);
        for (int n = 0; n < steps; ++n) {
            const QString& on = random() % 3 ? first : other;
            const std::size_t before = bank.transactions().size();
            step(on);
            for (std::size_t index = before; index < bank.transactions().size(); ++index)
                transactionOwners[index] = on;
            if (qEnvironmentVariableIsSet("MONEY_TRACE")) {
                qInfo() << "step" << n << lastStep << "shown" << staff.shown << "journal"
                        << db.box<MoneyAttemptObject>().all().size() << "charged" << charged()
                        << "recorded" << cardCents();
                staff.shown.clear();
            }
            checkBooks(QString("seed %1 step %2: %3").arg(seed).arg(n).arg(lastStep));
            if (HasFatalFailure())
                return;
        }
        restartAndResolve();
        checkBooks(QString("seed %1 after the restart").arg(seed));
        checkAgreement();
        if (HasFatalFailure())
            return;
    }
    const auto records = db.box<PaymentRecordObject>().all();
    const auto attempts = db.box<MoneyAttemptObject>().all();
    RecordProperty("sequences", sequences);
    RecordProperty("device transactions", static_cast<int>(bank.transactions().size()));
    RecordProperty("payment records", static_cast<int>(records.size()));
    RecordProperty("journal attempts", static_cast<int>(attempts.size()));
    const auto secondAttempts = second.box<MoneyAttemptObject>().all();
    RecordProperty("second terminal's attempts", static_cast<int>(secondAttempts.size()));
    qInfo() << sequences << "sequences," << bank.transactions().size() << "device transactions,"
            << records.size() << "records," << attempts.size() << "attempts here,"
            << secondAttempts.size() << "on the second terminal";
}

} // namespace
} // namespace vanu::test
