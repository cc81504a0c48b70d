// Random sequences of kiosk orders on one terminal that lives through them all: cards approved,
// declined or cut off, wallets paid, left or timed out, and restarts at any moment of a payment,
// with the books and the kitchen checked after every step. KIOSK_SEEDS=n runs n sequences.
#include "base/money.h"
#include "base/registry.h"
#include "kiosk/kiosk_fixture.h"
#include "model/money_attempt_object.h"
#include "model/order_type.h"
#include "model/payment_record_object.h"
#include "model/ticket_status.h"
#include "services/kiosk/kiosk_checkout.h"
#include "services/links/event_controller.h"
#include "services/payment/payment_controller.h"
#include "services/printing/print_controller.h"

#include <QAbstractEventDispatcher>
#include <QRegularExpression>
#include <QThread>

#include <random>

namespace vanu::test {
namespace {

using Outcome = sandbox::PaymentScript::Outcome;

/// Where in its payment the terminal goes down.
enum class Restart { Never, DuringTheCharge, AfterTheCharge, BeforeTheRecord };

/// The kiosk's own orders, each with the bank's transactions that it began.
struct PlacedOrder {
    QString ticketId;
    /// Its transactions are those from the first on, up to the end once it has ended.
    std::size_t firstTransaction = 0;
    std::optional<std::size_t> endTransaction;
};

class KioskSequences : public KioskFixture {
protected:
    [[nodiscard]] sandbox::Acquirer& bank() { return shop.acquirer(); }

    [[nodiscard]] qint64 chargedFor(const PlacedOrder& order)
    {
        qint64 sum = 0;
        const std::size_t end = order.endTransaction.value_or(bank().transactions().size());
        for (std::size_t index = order.firstTransaction; index < end; ++index) {
            const sandbox::Transaction& transaction = bank().transactions()[index];
            sum += transaction.isCharged() ? transaction.cents : 0;
        }
        return sum;
    }

    void expire(const PlacedOrder& order)
    {
        const std::size_t end = order.endTransaction.value_or(bank().transactions().size());
        for (std::size_t index = order.firstTransaction; index < end; ++index) {
            const sandbox::Transaction& transaction = bank().transactions()[index];
            if (sandbox::Transaction* open =
                    bank().latest(transaction.service, transaction.reference))
                bank().cancel(*open);
        }
    }

    /// The order that a question names, or else the one being paid.
    [[nodiscard]] const PlacedOrder* orderAsked(const QString& question)
    {
        for (const PlacedOrder& order : orders) {
            if (question.contains(order.ticketId))
                return &order;
        }
        return paying ? &orders.back() : nullptr;
    }

    /// Staff read the machine: they accept a payment only when the bank took it, and during a
    /// payment they sometimes leave it to the recovery instead.
    void answerAcceptOrDecline()
    {
        const PlacedOrder* order = orderAsked(screen.text());
        const bool charged = order && chargedFor(*order) > 0;
        if (charged && !(paying && random() % 3 == 0)) {
            screen.tap("Accept Payment");
            screen.tapKeys(sandbox::cafe::managerPin);
            ++seen["staff accepted"];
        } else {
            screen.tap("Decline");
            ++seen[paying ? "staff declined while paying" : "staff declined"];
            // Once staff have called it unpaid, the code that the customer left is no longer
            // good for paying, as a wallet's code runs out.
            if (order && !paying)
                expire(*order);
        }
    }

    /// Answers whatever the kiosk puts up for staff or the customer.
    bool answerOne()
    {
        // A person reads what has just opened before answering it, and some of it goes by itself.
        if (const Milliseconds left = navigator().unsettledFor(); left > 0ms) {
            clock.advance(left);
            settle();
        }
        if (screen.has("Please Scan With yout Pin App"))
            return false;
        if (screen.has("Query Last Incomplete payment status")) {
            screen.tap(staffQuery ? "Ok" : "Cancel");
            ++seen[staffQuery ? "recovery queried" : "recovery put off"];
            return true;
        }
        if (screen.offers("Accept Payment")) {
            answerAcceptOrDecline();
            return true;
        }
        if (screen.has("Enter your PIN")) {
            screen.tapKeys(sandbox::cafe::managerPin);
            return true;
        }
        for (const char* answer : {"OK", "Ok", "Close"}) {
            if (screen.offers(answer)) {
                screen.tap(answer);
                return true;
            }
        }
        return false;
    }

    /// Lets the kiosk run until the condition holds, answering as it goes. Whenever nothing
    /// happens the clock runs on by a quarter of a second, so that the wallet's minutes pass.
    void serve(const std::function<bool()>& done)
    {
        for (int round = 0; round < 40000; ++round) {
            settle();
            if (answerOne())
                continue;
            if (done())
                return;
            QThread::usleep(200);
            if (!QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents))
                clock.advance(250ms);
        }
        throw Error("The kiosk did not get there:\n" + screen.text());
    }

    /// Lets the clock run on, as between customers.
    void pause(Milliseconds duration)
    {
        const qint64 until = Clock::nowMs() + duration.count();
        serve([&] { return Clock::nowMs() >= until && screen.has("BURGERS"); });
    }

    /// As a power cut: whatever the payment was doing stops there.
    void restart()
    {
        checkout.reset();
        placing.reset();
        stop();
        bank().heal();
        start();
        serve([&] { return screen.has("BURGERS"); });
        pause(2s);
    }

    [[nodiscard]] KioskDraft draftOf(qint64 cents)
    {
        OrderModel line{.count = 1, .tempRate = fromCents(cents), .menu = juice};
        NewTicket ticket = KioskCheckout::draftOf({line}, orderTypes::kioskTakeout, std::nullopt,
                                                  QString::number(++placed), 0, {});
        return {.ticket = std::move(ticket), .total = fromCents(cents), .toPay = fromCents(cents)};
    }

    /// One order, paid as the customer chooses, and perhaps a restart on its way.
    void order(KioskPayment payment, qint64 cents, Restart restart, bool customerCloses)
    {
        KioskDraft draft = draftOf(cents);
        const std::size_t before = bank().transactions().size();
        orders.push_back({.ticketId = draft.ticket.prefix + draft.ticket.ticketId.value(),
                          .firstTransaction = before});
        checkout.emplace(db(), Registry::find<PaymentController>().taker(),
                         Registry::find<EventController>(), Registry::find<PrintController>());
        paying = true;
        placing.emplace(checkout->place(std::move(draft), payment));
        const auto begun = [&] { return bank().transactions().size() > before; };
        const auto ended = [&] { return placing->isReady(); };
        if (restart == Restart::DuringTheCharge || restart == Restart::AfterTheCharge) {
            serve([&] { return begun() || ended(); });
            if (restart == Restart::AfterTheCharge)
                bank().heal();
        } else if (restart == Restart::BeforeTheRecord) {
            // The record's write is where the power goes.
            db().store().database().execute(
                "CREATE TEMP TRIGGER cut BEFORE INSERT ON PaymentRecordObject BEGIN "
                "SELECT RAISE(ABORT, 'power cut'); END");
            serve(ended);
        } else if (customerCloses) {
            serve([&] { return screen.has("Please Scan With yout Pin App") || ended(); });
            pause(10s);
            if (screen.has("Please Scan With yout Pin App"))
                screen.tap("Close");
            serve(ended);
        } else {
            serve(ended);
        }
        orders.back().endTransaction = bank().transactions().size();
        paying = false;
        static constexpr std::array moments{"", "restart during the charge",
                                            "restart after the charge",
                                            "restart before the record"};
        ++seen[payment == KioskPayment::Card ? "card orders" : "wallet orders"];
        if (restart != Restart::Never) {
            ++seen[moments[static_cast<int>(restart)]];
            lastStep += QString(" ") + moments[static_cast<int>(restart)];
            this->restart();
        } else {
            std::ignore = std::move(*placing).operator co_await().await_resume();
            placing.reset();
        }
        std::ignore = takeCrashReports();
    }

    void step()
    {
        static constexpr std::array endings{0, 0, 0, 51, 91};
        const auto kind = random() % 10;
        const qint64 cents = (2 + random() % 30) * 100 + endings[random() % endings.size()];
        const auto restart = static_cast<Restart>(random() % 3 == 0 ? 1 + random() % 3 : 0);
        lastStep = QString("kind %1, %2 cents").arg(kind).arg(cents);
        staffQuery = random() % 4 != 0;
        if (kind < 5) {
            order(KioskPayment::Card, cents, restart, false);
        } else if (kind < 8) {
            // Paid, left unpaid by a customer who walks off, or never decided in time.
            const auto way = random() % 3;
            lastStep += QString(" wallet %1").arg(way);
            const bool pays = way == 0 || (way == 2 && random() % 2 == 0);
            // A wallet with an open attempt takes no order, and so no script either.
            const auto open = db().journal().openAttempts();
            if (std::ranges::none_of(open, [](const MoneyAttemptObject& attempt) {
                    return attempt.backEnd == paymentNames::crypto;
                })) {
                bank().script(
                    {.outcome = pays ? Outcome::Approve : Outcome::Decline, .held = way == 2});
            }
            order(KioskPayment::Wallet, cents,
                  restart == Restart::BeforeTheRecord ? restart
                  : restart != Restart::Never         ? Restart::DuringTheCharge
                                                      : Restart::Never,
                  way == 1);
        } else if (kind == 8) {
            this->restart();
            lastStep += " restart";
        } else {
            // A late wallet payment may come in meanwhile.
            if (random() % 2)
                bank().heal();
            pause(std::chrono::minutes(1 + random() % 20));
        }
    }

    /// How many slips the kitchen has had for each pager number, which is each order's own. Read
    /// as they come, since a long run prints thousands.
    [[nodiscard]] const QHash<QString, int>& kitchenSlips()
    {
        static const QRegularExpression pagerLine(R"(^\s*Pager (\S+)\s*$)",
                                                  QRegularExpression::MultilineOption);
        const auto& jobs = shop.kitchenPrinter().jobs();
        for (; jobsRead < jobs.size(); ++jobsRead) {
            if (jobs[jobsRead].runs.empty())
                continue;
            for (const auto& match : pagerLine.globalMatch(jobs[jobsRead].text))
                ++slips[match.captured(1)];
        }
        return slips;
    }

    /// The orders that can change no more leave the checks, with what the bank took for them.
    void carryOn()
    {
        std::erase_if(orders, [&](const PlacedOrder& order) {
            const auto ticket = db().tickets().getTicketById(order.ticketId);
            if (ticket && ticket->ticketStatus == ticketStatuses::hold)
                return false;
            chargedBefore += chargedFor(order);
            ++seen["ended "
                   + (ticket ? ticket->ticketStatus.value_or("") : "refused").toStdString()];
            return true;
        });
    }

    /// What must hold after every step.
    void checkBooks(bool afterRestart)
    {
        const QHash<QString, int>& slips = kitchenSlips();
        qint64 chargedByOrders = chargedBefore;
        for (const PlacedOrder& order : orders) {
            SCOPED_TRACE(order.ticketId.toStdString());
            const std::optional<TicketsObject> ticket =
                db().tickets().getTicketById(order.ticketId);
            const qint64 charged = chargedFor(order);
            chargedByOrders += charged;
            if (!ticket) {
                // Refused before any money moved.
                ASSERT_EQ(order.endTransaction, order.firstTransaction);
                continue;
            }
            const auto records = db().payments().getPaymentRecordByTicket(order.ticketId);
            const auto attempts = db().journal().attemptsOn(order.ticketId);
            const bool open =
                std::ranges::any_of(attempts, [](const auto& attempt) { return attempt.isOpen(); });
            const QString status = ticket->ticketStatus.value_or("");
            if (status == ticketStatuses::paid) {
                ASSERT_EQ(records.size(), 1U) << "a paid order is recorded once";
                ASSERT_GT(charged, 0) << "a paid order without its charge";
                ASSERT_EQ(toCents(records[0].amount), charged);
                ASSERT_EQ(toCents(ticket->paid), charged);
                ASSERT_FALSE(open);
            } else {
                ASSERT_TRUE(records.empty()) << status.toStdString();
                if (!open)
                    ASSERT_EQ(charged, 0) << "charged, and recorded nowhere";
                if (status == ticketStatuses::hold)
                    ASSERT_TRUE(open) << "on hold, though its attempt is resolved";
                else
                    ASSERT_EQ(status, ticketStatuses::voided);
            }
            if (open)
                ASSERT_EQ(status, ticketStatuses::hold);
            ASSERT_EQ(slips.value(ticket->pagerNo.value_or("")),
                      status == ticketStatuses::paid ? 1 : 0)
                << "the kitchen";
        }
        ASSERT_EQ(bank().chargedCents(), chargedByOrders) << "a charge that no order began";
        if (afterRestart && staffQuery) {
            for (const MoneyAttemptObject& attempt : db().journal().openAttempts()) {
                // Asked about in the background while the customer may still pay.
                const bool awaited = attempt.paymentName == paymentNames::crypto
                                     && attempt.state == attemptStates::unknown
                                     && !attempt.reference.isEmpty();
                ASSERT_TRUE(awaited) << "open after a restart: " << attempt.state.toStdString();
            }
        }
    }

    std::mt19937::result_type random() { return engine(); }

    std::mt19937 engine;
    ProductObject juice;
    /// This sequence's, and the earlier ones' still on hold.
    std::vector<PlacedOrder> orders;
    int placed = 0;
    QHash<QString, int> slips;
    std::size_t jobsRead = 0;
    qint64 chargedBefore = 0;
    std::optional<KioskCheckout> checkout;
    std::optional<Task<KioskPlacing>> placing;
    bool paying = false;
    bool staffQuery = true;
    QString lastStep;
    /// What the sequences did, for the figures at the end.
    std::map<std::string, int> seen;
};

TEST_F(KioskSequences, EveryChargeIsOnePaidOrderAfterEveryStep)
{
    const int sequences = qEnvironmentVariableIntValue("KIOSK_SEEDS") > 0
                              ? qEnvironmentVariableIntValue("KIOSK_SEEDS")
                              : 6;
    const int firstSeed = std::max(1, qEnvironmentVariableIntValue("KIOSK_FIRST_SEED"));
    openKiosk();
    juice = db().box<ProductObject>().findBy(&ProductObject::name, "Orange Juice").value();
    for (int seed = firstSeed; seed < firstSeed + sequences; ++seed) {
        engine.seed(static_cast<std::mt19937::result_type>(seed));
        carryOn();
        const int steps = 6 + static_cast<int>(random() % 10);
        for (int n = 0; n < steps; ++n) {
            step();
            // The printers have their moment.
            pause(20s);
            SCOPED_TRACE(
                QString("seed %1 step %2: %3").arg(seed).arg(n).arg(lastStep).toStdString());
            checkBooks(lastStep.contains("restart"));
            if (qEnvironmentVariableIsSet("KIOSK_TRACE"))
                qInfo().noquote() << "seed" << seed << "step" << n << lastStep;
            if (HasFatalFailure())
                return;
        }
        staffQuery = true;
        restart();
        SCOPED_TRACE(QString("seed %1 after the restart").arg(seed).toStdString());
        checkBooks(true);
        if (HasFatalFailure())
            return;
    }
    carryOn();
    qInfo() << sequences << "sequences," << placed << "orders," << bank().transactions().size()
            << "bank transactions," << db().box<PaymentRecordObject>().all().size() << "records";
    for (const auto& [what, count] : seen)
        qInfo().noquote() << count << QString::fromStdString(what);
}

} // namespace
} // namespace vanu::test
