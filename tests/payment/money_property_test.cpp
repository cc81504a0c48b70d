// Random sequences of what staff and customers do with money, on this terminal and on a second one
// whose relay is late and out of order, with the books checked after every step: card payments on
// every back end, wallet codes and gateway pages closed or paid late, vouchers sold and claimed, an
// account topped up and spent on both tills and paid off by pay all, kiosk orders, refunds of
// returned lines and restarts, some in the middle of a payment. The terminals' clocks run minutes
// or hours from the back office's and are set back at restarts, and the back office changes the
// customer's credit in the middle. MONEY_SEEDS=n runs n sequences, from MONEY_FIRST_SEED on.
#include "data/edit_stamp.h"
#include "model/money_attempt_object.h"
#include "model/pricing.h"
#include "payment/credit_ledger.h"
#include "payment/payment_fixture.h"
#include "payment/terminal_clocks.h"
#include "protocol/http/http_client.h"
#include "services/customers/account_payment.h"
#include "services/customers/voucher_controller.h"
#include "services/kiosk/kiosk_checkout.h"
#include "services/payment/checkout.h"
#include "support/loopback.h"

#include <QRegularExpression>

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

/// Staff who answer what a device or a phone asks about by what the bank did: they read the
/// machine, or the customer's phone, for the amount that they are asked about.
class HonestStaff : public ScriptedPrompts {
public:
    explicit HonestStaff(std::function<bool(std::optional<qint64>)> charged)
        : m_charged(std::move(charged))
    {}

    Task<bool> paymentAlert(QString content, QString) override
    {
        shown << content;
        static const QRegularExpression amount(R"(\$(\d+\.\d\d))");
        const QRegularExpressionMatch found = amount.match(content);
        co_return m_charged(found.hasMatch() ? std::optional(toCents(found.captured(1).toDouble()))
                                             : std::nullopt);
    }

private:
    std::function<bool(std::optional<qint64>)> m_charged;
};

/// Which of a customer's ways of paying by phone.
enum class Phone {
    /// Scans the code or opens the page and pays it.
    Pays,
    /// Starts paying; the bank takes its time, and the code or page is closed meanwhile.
    ClosedWhilePaying,
    /// Starts paying; the bank takes its time, past the code's or page's own.
    PaysLate,
    /// Never pays.
    WalksAway,
};

class MoneyProperty : public PaymentFixture {
protected:
    MoneyProperty()
    {
        Pref::set(prefs::localSync, true);
        Pref::set(prefs::walletMerchant, "cafe-wallet");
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
        // The roads whose money belongs to no ticket or to several, joined as at start-up.
        vouchers.joinPayments(*payments, printing);
        accounts.emplace(db, *payments);
    }

    /// Runs the task, letting the clock run on whenever nothing else can happen.
    template <typename T>
    T fast(Task<T> task)
    {
        turnUntil([&] { return task.isReady(); }, "A payment did not end");
        return std::move(task).operator co_await().await_resume();
    }
    /// Turns the event loop until the condition holds, the clock running on whenever nothing else
    /// can happen, for longer than any time-out.
    void turnUntil(const std::function<bool()>& condition, const char* failure)
    {
        constexpr Milliseconds longest = 2h;
        const qint64 start = Clock::nowMs();
        while (!condition()) {
            if (Clock::nowMs() - start > longest.count())
                throw std::runtime_error(failure);
            turn();
        }
    }
    /// Everything that can happen now, or else the clock runs on.
    void turn()
    {
        if (!settleSockets())
            clock.advance(250ms);
    }
    void idle(Milliseconds duration)
    {
        for (Milliseconds passed{0}; passed < duration; passed += 250ms) {
            settleSockets();
            clock.advance(250ms);
        }
    }
    /// The background checks of awaited pages and codes ask their services `rounds` times, and
    /// hear their answers.
    void lateChecks(int rounds)
    {
        for (int round = 0; round < rounds; ++round) {
            clock.advance(PaymentRecovery::lateCheckInterval);
            settleSockets();
        }
    }

    /// The payment that `start` begins, with the customer's phone doing as `phone` says with the
    /// code or page.
    template <typename Start>
    auto withPhone(const Start& start, Phone phone)
    {
        using enum sandbox::PaymentScript::Outcome;
        dialogs.address.clear();
        if (phone == Phone::Pays)
            bank.script({.outcome = random() % 4 ? Approve : Decline});
        else if (phone != Phone::WalksAway)
            bank.script({.held = true});
        auto task = start();
        turnUntil([&] { return !dialogs.address.isEmpty() || task.isReady(); },
                  "No page or code was shown");
        if (!dialogs.address.isEmpty() && phone != Phone::WalksAway) {
            fast(HttpClient::send({.url = dialogs.address}));
            if (phone == Phone::ClosedWhilePaying && dialogs.close)
                dialogs.close();
        }
        return fast(std::move(task));
    }
    [[nodiscard]] Phone anyPhone()
    {
        static constexpr std::array phones{Phone::Pays, Phone::Pays, Phone::ClosedWhilePaying,
                                           Phone::PaysLate, Phone::WalksAway};
        return phones[random() % phones.size()];
    }
    /// A card back end; Windcave surcharges at times, with the setting that takes it on.
    void chooseBackEnd(const char* backEnd)
    {
        Pref::set(prefs::paymentType, backEnd);
        Pref::set(prefs::surchargeEnable,
                  backEnd == QString(cardBackEnd::windcave) && random() % 3 == 0);
    }
    /// A card payment's script, with what the back end chosen adds to an approved one, of up to
    /// `most` cents. An open attempt knows no surcharge until it is answered.
    sandbox::PaymentScript cardScript(sandbox::PaymentScript::Outcome outcome, qint64 most)
    {
        const qint64 cents = static_cast<qint64>(random() % 3) * most / 2;
        const bool adds =
            Pref::get(prefs::surchargeEnable) && outcome == sandbox::PaymentScript::Approve;
        return {.outcome = outcome, .surchargeCents = adds ? cents : 0};
    }

    /// On the second terminal, by its own clock. Nothing of the first moves meanwhile: its
    /// background checks, woken in that time, would judge their windows on the second's clock.
    void asSecond(const std::function<void()>& action)
    {
        Pref::set(prefs::terminalId, QString::number(secondTerminal));
        const auto back =
            qScopeGuard([&] { Pref::set(prefs::terminalId, QString::number(ownTerminal)); });
        if (std::exchange(actingAsSecond, true)) {
            clocks.asSecond(action);
            return;
        }
        const auto done = qScopeGuard([&] { actingAsSecond = false; });
        std::map<QString, MoneyAttemptObject> firstOpen;
        clocks.asSecond([&] {
            firstOpen = openAttemptsOf(db);
            action();
        });
        for (const auto& [attemptId, was] : firstOpen) {
            const std::optional<MoneyAttemptObject> now = db.journal().find(attemptId);
            if (!now || now->state != was.state || now->updatedAt != was.updatedAt)
                ADD_FAILURE() << "the first till's attempt " << attemptId.toStdString()
                              << " went from " << was.state.toStdString() << " to "
                              << (now ? now->state.toStdString() : "nothing")
                              << " while the second acted";
        }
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
    /// Everything held, both ways, in random order: as a shop-wide hold makes sure that the
    /// holder has the records of the one who held before.
    void deliverAll()
    {
        deliver(toSecond, second, toSecond.held.size());
        asSecond([&] { deliver(toFirst, db, toFirst.held.size()); });
    }
    /// Until nothing is held, once the relay's delays have passed: what arrives may be relayed
    /// in its turn.
    void drain()
    {
        for (int round = 0;; ++round) {
            idle(1500ms);
            if (toFirst.held.empty() && toSecond.held.empty())
                return;
            if (round == 100)
                throw std::runtime_error("The relay never goes quiet");
            deliverAll();
        }
    }

    /// Money that a bank, a gateway or a wallet took.
    [[nodiscard]] static bool isBanked(const PaymentRecordObject& record)
    {
        return record.name == paymentNames::card || record.name == paymentNames::crypto
               || record.name == paymentNames::gateway;
    }
    /// Of the records that both terminals hold, each counted once by its id, wherever it is
    /// stored: both terminals run in this process, so a record does not tell by its terminal which
    /// one wrote it.
    [[nodiscard]] static qint64 bankedCentsOf(const std::vector<PaymentRecordObject>& here,
                                              const std::vector<PaymentRecordObject>& there)
    {
        std::map<QString, qint64> banked;
        for (const auto* records : {&here, &there}) {
            for (const PaymentRecordObject& record : *records) {
                if (isBanked(record))
                    banked.emplace(record.recordId,
                                   toCents(record.amount) + toCents(record.cashOut.value_or(0)));
            }
        }
        qint64 sum = 0;
        for (const auto& [recordId, cents] : banked)
            sum += cents;
        return sum;
    }
    /// On a ticket, or on none.
    [[nodiscard]] qint64 bankedCentsOn(const QString& id)
    {
        return bankedCentsOf(db.payments().getPaymentRecordByTicket(id),
                             second.payments().getPaymentRecordByTicket(id));
    }
    /// Every such record stored since the sequence began.
    [[nodiscard]] qint64 bankedCents()
    {
        const auto since = [](DatabaseController& store, qint64 id) {
            return store.box<PaymentRecordObject>()
                .query()
                .greater(&PaymentRecordObject::id, id)
                .find();
        };
        return bankedCentsOf(since(db, lastRecordBefore.first),
                             since(second, lastRecordBefore.second));
    }
    [[nodiscard]] static qint64 lastRecordOf(DatabaseController& store)
    {
        const auto last = store.box<PaymentRecordObject>()
                              .query()
                              .orderByDescending(&PaymentRecordObject::id)
                              .first();
        return last ? last->id : 0;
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
    [[nodiscard]] qint64 charged() const { return bank.chargedCents(firstTransaction); }
    void beginSequence(int seed)
    {
        lastRecordBefore = {lastRecordOf(db), lastRecordOf(second)};
        firstTransaction = bank.transactions().size();
        tickets.clear();
        kioskOrders.clear();
        pooled.clear();
        transactionOwners.clear();
        customerId = QString("c-%1").arg(seed);
        // Each terminal's clock runs minutes or hours from the back office's, either way.
        static constexpr std::array<Milliseconds, 6> offsets{0min, -4min, 3min, -1h, 2h, -3h};
        clocks.setFirst(offsets[random() % offsets.size()]);
        clocks.setSecond(offsets[random() % offsets.size()]);
        sentCredits.clear();
        if (random() % 2) {
            // A customer of the back office, with credit, whom both terminals download before
            // anything is relayed.
            const qint64 cents = 100 * static_cast<qint64>(random() % 60);
            backOfficeSetsCredit(cents);
            downSyncOn(db);
            asSecond([&] { downSyncOn(second); });
            givenFirst = givenSecond = {.baseCents = cents};
        } else {
            db.customers().addCustomer({.customerId = customerId, .name = "Ana Road"});
            givenFirst = givenSecond = {};
        }
    }

    /// The back office's row of the customer, with that credit, changed now by its own clock.
    void backOfficeSetsCredit(qint64 cents)
    {
        sandbox::BackOffice& office = shop.backOffice();
        Json row = office.find("customers", "customer_id", customerId.toStdString());
        const std::string now = QDateTime::fromMSecsSinceEpoch(clocks.backOfficeMs(), Qt::UTC)
                                    .toString(Qt::ISODateWithMs)
                                    .toStdString();
        if (row.is_null()) {
            // As the back office keeps the customers that it was seeded with.
            row = office.rows("customers").at(0);
            row["id"] = 100000 + customerId.mid(2).toLongLong();
            row["customer_id"] = customerId.toStdString();
            row["name"] = "Ana Road";
            row["tel"] = ("02" + customerId.mid(2)).toStdString();
            row["email"] = "";
            row["created_at"] = now;
        }
        row["credit"] = fromCents(cents);
        row["updated_at"] = now;
        office.put("customers", row);
        sentCredits.insert(cents);
    }
    /// The terminal downloads the payment records and the customers that changed since it last
    /// did. The stamps of the down-sync are preferences, which both terminals of this process
    /// share: each keeps its own here.
    void downSyncOn(DatabaseController& store)
    {
        static constexpr std::array stampKeys{"PAYMENTRECORD_TIME", "CUSTOMER_TIME"};
        std::map<QString, QString>& stamps = &store == &db ? firstStamps : secondStamps;
        for (const char* key : stampKeys)
            Pref::setPref(key, stamps[key]);
        SyncController& office = &store == &db ? backOffice : secondOffice;
        for (const DownTable table : {DownTable::PaymentRecords, DownTable::Customers})
            ASSERT_EQ(fast(office.downSync(table)), SyncOutcome::Done);
        for (const char* key : stampKeys)
            stamps[key] = Pref::getPref(key, {});
    }
    /// The terminal sends up its customers and payment records, and the back office takes them.
    void upSyncOn(DatabaseController& store)
    {
        SyncController& office = &store == &db ? backOffice : secondOffice;
        for (const UpTable table : {UpTable::Customers, UpTable::PaymentRecords})
            ASSERT_NE(fast(office.upSync(table)), SyncOutcome::Failed);
        ASSERT_EQ(store.upSync().countUnsynced<PaymentRecordObject>(), 0);
    }
    /// Once both terminals have sent up everything that they have, the back office changes the
    /// customer's credit. Top-ups may be made on either till before each terminal hears of it at
    /// its next down-sync. From then on, each terminal's credit is the new one and the records
    /// that arrive there after its upload, which the back office cannot have counted.
    void backOfficeChangesCredit()
    {
        drain();
        checkTicketsFollowRecords();
        upSyncOn(db);
        asSecond([&] { upSyncOn(second); });
        const std::pair marks{lastRecordOf(db), lastRecordOf(second)};
        qint64 cents = 0;
        do
            cents = static_cast<qint64>(random() % 10000);
        while (sentCredits.contains(cents));
        backOfficeSetsCredit(cents);
        lastStep += QString(" back office credit %1").arg(cents);
        for (auto count = random() % 3; count > 0; --count)
            topUpOnEither();
        const bool firstFirst = random() % 2;
        if (firstFirst)
            downSyncOn(db);
        asSecond([&] { downSyncOn(second); });
        if (!firstFirst)
            downSyncOn(db);
        givenFirst = {.baseCents = cents, .arrivedAfter = marks.first};
        givenSecond = {.baseCents = cents, .arrivedAfter = marks.second};
    }
    /// A top-up on either till, before the relay has told the other.
    void topUpOnEither()
    {
        onEither([&](DatabaseController& till) {
            till.customers().addCreditToCustomer(customerId, static_cast<double>(random() % 40),
                                                 "Cash");
        });
    }
    /// The terminal's attempts that are open or awaited from a phone, by id.
    [[nodiscard]] static std::map<QString, MoneyAttemptObject>
    openAttemptsOf(DatabaseController& store)
    {
        std::map<QString, MoneyAttemptObject> open;
        for (const MoneyAttemptObject& attempt : store.journal().openAttempts())
            open.emplace(attempt.attemptId, attempt);
        for (const MoneyAttemptObject& attempt : store.journal().awaitedOnline())
            open.emplace(attempt.attemptId, attempt);
        return open;
    }
    /// Of both terminals, open or awaited from a phone (as one that staff said was not paid is);
    /// on one ticket, or on any.
    [[nodiscard]] qint64 openCents(const std::optional<QString>& id = {})
    {
        qint64 sum = 0;
        for (DatabaseController* store : {&db, &second}) {
            for (const auto& [attemptId, attempt] : openAttemptsOf(*store)) {
                if (!id || attempt.ticketId == id)
                    sum += attempt.cents + attempt.cashOutCents + attempt.surchargeCents;
            }
        }
        return sum;
    }

    [[nodiscard]] static double credit(DatabaseController& store, const QString& customer)
    {
        const auto found = store.customers().getCustomerById(customer);
        return found ? found->credit : 0;
    }
    /// The customer's credit records on that terminal.
    [[nodiscard]] std::vector<PaymentRecordObject> creditRecordsOn(DatabaseController& store)
    {
        std::vector<PaymentRecordObject> records =
            store.box<PaymentRecordObject>()
                .query()
                .equal(&PaymentRecordObject::customerId, customerId)
                .find();
        std::erase_if(records, std::not_fn(&PaymentRecordObject::isCreditMovement));
        return records;
    }
    /// The customer's credit on that terminal is the base that it keeps and the credit records
    /// counted on top of it, and never below nothing. It is also the base that the terminal was
    /// last given and the records that have arrived there since, whatever clock dated them.
    void checkCredit(DatabaseController& store, const GivenCredit& given, const char* which)
    {
        const std::optional<CustomerObject> customer =
            store.customers().getCustomerById(customerId);
        if (!customer)
            return;
        const std::vector<PaymentRecordObject> records = creditRecordsOn(store);
        const StoredCreditBase base = StoredCreditBase::of(*customer);
        qint64 sum = base.cents;
        for (const PaymentRecordObject& record : records) {
            if (base.countsOnTop(record))
                sum += toCents(record.amount);
        }
        const qint64 credit = toCents(customer->credit);
        ASSERT_EQ(credit, sum) << which << ": the credit is not its records";
        ASSERT_EQ(store.customers().creditCents(*customer), credit)
            << which << ": the stored credit is not the ledger's";
        ASSERT_GE(credit, 0) << which << ": credit spent that was not there";
        ASSERT_EQ(credit, given.cents(records))
            << which << ": the credit is not the base it was given and the records that arrived "
            << "after it; clocks " << clocks.first().count() / 60000 << " and "
            << clocks.second().count() / 60000 << " minutes from the back office's";
    }

    /// For the trace of a failure.
    void dumpBooks()
    {
        for (std::size_t index = firstTransaction; index < bank.transactions().size(); ++index) {
            const sandbox::Transaction& t = bank.transactions()[index];
            qWarning() << "bank" << index << t.service << t.reference << t.cents << t.cashOutCents
                       << t.script.surchargeCents << "decided" << t.decided << "charged"
                       << t.isCharged() << "for" << transactionOwners[index];
        }
        for (DatabaseController* store : {&db, &second}) {
            for (const MoneyAttemptObject& a : store->box<MoneyAttemptObject>()
                                                   .query()
                                                   .orderByDescending(&MoneyAttemptObject::id)
                                                   .find(30))
                qWarning() << "attempt" << a.attemptId << a.road << a.backEnd << a.state
                           << a.ticketId.value_or("") << a.cents << a.reference
                           << a.recordId.value_or("");
            for (const PaymentRecordObject& r :
                 store->box<PaymentRecordObject>()
                     .query()
                     .greater(&PaymentRecordObject::id,
                              store == &db ? lastRecordBefore.first : lastRecordBefore.second)
                     .find())
                qWarning() << "record" << r.recordId << r.name << r.amount << r.terminalId
                           << r.ticketId.value_or("") << r.customerId.value_or("");
        }
    }

    /// What must hold after every step.
    void checkBooks(const QString& step)
    {
        SCOPED_TRACE(step.toStdString());
        // Money moved by a bank, a gateway or a wallet has its record, or an attempt that is still
        // open; money given back has its record.
        const qint64 unrecorded = charged() - bankedCents();
        if (qEnvironmentVariableIsSet("MONEY_TRACE")
            && (unrecorded < 0 || unrecorded > openCents()))
            dumpBooks();
        ASSERT_GE(unrecorded, 0) << "recorded more than was charged";
        ASSERT_LE(unrecorded, openCents()) << "charged, unrecorded";
        // So too on each ticket that one payment at a time pays: its records are what the bank
        // charged and gave back for it.
        const auto checkOn = [&](const QString& id) {
            if (pooled.contains(id))
                return;
            const qint64 unrecordedOn = chargedOn(id) - bankedCentsOn(id);
            ASSERT_GE(unrecordedOn, 0) << id.toStdString() << " recorded more than was charged";
            ASSERT_LE(unrecordedOn, openCents(id)) << id.toStdString() << " charged, unrecorded";
        };
        for (const QString& id : tickets)
            checkOn(id);
        for (const QString& id : kioskOrders)
            checkOn(id);
        if (HasFatalFailure())
            return;
        for (const QString& id : tickets) {
            const std::optional<TicketsObject> stored = db.tickets().getTicketById(id);
            ASSERT_TRUE(stored);
            const qint64 taken = db.payments().takenCents(id);
            // A peer's copy may say more while its records are on their way, never less.
            ASSERT_GE(toCents(stored->paid), taken);
            // What the lines still owe: returned units were given back.
            double kept = 0;
            for (const OrderModel& line : db.tickets().getTicketLines(id)) {
                const double units = line.count - line.refund.value_or(0);
                if (!line.isVoid() && units > 0)
                    kept += lineAmount(line, units);
            }
            const qint64 total = toCents(ticketTotal(kept, adjustmentsOf(*stored)));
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
        checkCredit(db, givenFirst, "first");
        checkCredit(second, givenSecond, "second");
    }
    /// Once the relay has caught up: on both terminals each ticket's paid is its records, and a
    /// ticket that its records cover is listed unpaid on both or on neither, whatever the edit
    /// stamps of its copies say.
    void checkTicketsFollowRecords()
    {
        for (const QString& id : tickets) {
            SCOPED_TRACE(id.toStdString());
            const auto here = db.tickets().getTicketById(id);
            const auto there = second.tickets().getTicketById(id);
            ASSERT_TRUE(here && there);
            const qint64 taken = db.payments().takenCents(id);
            ASSERT_EQ(taken, second.payments().takenCents(id));
            ASSERT_EQ(toCents(here->paid), taken);
            ASSERT_EQ(toCents(there->paid), taken);
            const bool covered =
                taken > 0 && db.payments().dueCents(id) <= 0 && second.payments().dueCents(id) <= 0;
            if (covered)
                ASSERT_EQ(isOpenStatus(here->ticketStatus), isOpenStatus(there->ticketStatus))
                    << "covered by its records, and "
                    << here->ticketStatus.value_or("").toStdString() << " here but "
                    << there->ticketStatus.value_or("").toStdString() << " on the other till";
        }
    }
    /// Once both terminals have heard everything.
    void checkAgreement()
    {
        drain();
        checkTicketsFollowRecords();
        ASSERT_EQ(toCents(credit(db, customerId)), toCents(credit(second, customerId)))
            << "the two tills differ on the credit";
    }
    /// Once every page and code has had its window: all that was taken is recorded, on the
    /// ticket it was taken for, and every voucher sold is made.
    void checkClosed()
    {
        bank.heal();
        // Until every page and code has had its window, as its terminal's clock measures it: a
        // clock set back since lengthens it.
        const auto awaited = [&] {
            return !db.journal().awaitedOnline().empty()
                   || !second.journal().awaitedOnline().empty();
        };
        constexpr auto mostRounds =
            (PaymentRecovery::lateWindow + 24h) / PaymentRecovery::lateCheckInterval;
        for (int round = 0; awaited() && round < mostRounds; ++round)
            lateChecks(1);
        // Anything nobody answered for is put to staff, who read the machine.
        restartAndResolve();
        for (DatabaseController* store : {&db, &second}) {
            ASSERT_THAT(store->journal().openAttempts(), testing::IsEmpty()) << "left open";
            ASSERT_THAT(store->journal().awaitedOnline(), testing::IsEmpty()) << "still awaited";
        }
        if (charged() != bankedCents())
            dumpBooks();
        ASSERT_EQ(charged(), bankedCents()) << "taken and never recorded";
        for (const QString& id : tickets) {
            if (!pooled.contains(id))
                ASSERT_EQ(chargedOn(id), bankedCentsOn(id)) << id.toStdString();
        }
        for (const QString& id : kioskOrders) {
            ASSERT_EQ(chargedOn(id), bankedCentsOn(id)) << id.toStdString();
            const std::optional<TicketsObject> order = db.tickets().getTicketById(id);
            ASSERT_TRUE(order);
            // Paid and sent, or withdrawn with nothing taken.
            if (db.payments().takenCents(id) > 0)
                ASSERT_EQ(order->ticketStatus, ticketStatuses::paid) << id.toStdString();
            else
                ASSERT_EQ(order->ticketStatus, ticketStatuses::voided) << id.toStdString();
        }
        for (const PaymentRecordObject& record :
             db.box<PaymentRecordObject>()
                 .query()
                 .greater(&PaymentRecordObject::id, lastRecordBefore.first)
                 .find()) {
            if (record.recordId.startsWith(voucherSalePrefix) && record.terminalId == ownTerminal)
                ASSERT_FALSE(shop.backOffice()
                                 .find("vouchers", "payment_id", record.recordId.toStdString())
                                 .empty())
                    << "sold, never made: " << record.recordId.toStdString();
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

    /// Gives the ticket that the step's bank transactions were for, when not `id`; "" for none.
    std::optional<QString> step(const QString& id)
    {
        using enum sandbox::PaymentScript::Outcome;
        static constexpr std::array backEnds{cardBackEnd::tcpTerminal, cardBackEnd::windcave,
                                             cardBackEnd::smartConnect};
        static constexpr std::array outcomes{Approve, Approve, Decline, DropLink, Busy, Cancel};
        std::optional<QString> owner;
        staff.answers = {true, true};
        dialogs.queriesLastPayment = random() % 3 != 0;
        const auto kind = random() % 28;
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
            chooseBackEnd(backEnd);
            bank.script(cardScript(outcome, 50));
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
                db.tickets().updateTicketParams(
                    id, {.adjustments = {.discount = static_cast<double>(random() % 60)},
                         .discountReason = QString()});
            });
            reloadAsThePaymentScreen(db, id);
            break;
        case 7:
            attempt([&] {
                const std::vector<OrderModel> lines = db.tickets().getTicketLines(id);
                if (lines.empty())
                    return;
                const OrderModel& line = lines.at(random() % lines.size());
                db.transaction([&] {
                    if (random() % 2)
                        db.lines().voidOrder(*line.id, "");
                    else
                        db.lines().changePrice(*line.id,
                                               static_cast<double>(random() % 1500) / 100);
                    db.tickets().updateTicketPrice(id, subtotalOf(db.tickets().getTicketLines(id)));
                });
            });
            reloadAsThePaymentScreen(db, id);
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
                reloadAsThePaymentScreen(second, id);
            });
            break;
        case 12:
            attempt([&] {
                // As the payment screen allows it: never the whole ticket.
                const std::vector<OrderModel> lines = db.tickets().getTicketLines(id);
                if (lines.size() < 2)
                    return;
                fast(db.tickets().splitBill(id, {{lines.front(), 1}}));
            });
            reloadAsThePaymentScreen(db, id);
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
                Pref::set(prefs::surchargeEnable, false);
                bank.script({.outcome = secondOutcomes[random() % secondOutcomes.size()]});
                lastStep += QString(" second card %1").arg(backEnd);
                fast(secondPayments->settle({.ticketId = id,
                                             .paymentName = "EFTPOS",
                                             .tendered = amountUpTo(bill->dueCents())}));
            });
            break;
        case 14:
        case 15: {
            // The customer pays the ticket by phone.
            const char* name = random() % 2 ? paymentNames::crypto : paymentNames::gateway;
            const Phone phone = anyPhone();
            lastStep += QString(" %1 phone %2").arg(name).arg(int(phone));
            attempt([&] {
                const QString tendered = amountUpTo(dueOn(id));
                withPhone(
                    [&] {
                        return payments->settle(
                            {.ticketId = id, .paymentName = name, .tendered = tendered});
                    },
                    phone);
            });
            break;
        }
        case 16:
            // The phones that took their time are done, and the background checks hear of it.
            bank.heal();
            lateChecks(1 + static_cast<int>(random() % 4));
            break;
        case 17: {
            // A voucher sold, on any back end.
            static constexpr std::array names{paymentNames::cash, paymentNames::card,
                                              paymentNames::crypto, paymentNames::gateway};
            const char* name = names[random() % names.size()];
            const double value = 5 + static_cast<double>(random() % 30);
            chooseBackEnd(backEnds[random() % backEnds.size()]);
            lastStep += QString(" voucher sale %1 %2").arg(name).arg(value);
            owner = QString();
            attempt([&] {
                std::optional<SaleCharge> sale;
                if (name == QString(paymentNames::crypto)
                    || name == QString(paymentNames::gateway)) {
                    sale = withPhone([&] { return vouchers.takeSale(customerId, value, name, {}); },
                                     anyPhone());
                } else {
                    if (name == QString(paymentNames::card))
                        bank.script(cardScript(outcomes[random() % 3], 80));
                    sale = fast(vouchers.takeSale(customerId, value, name, {}));
                }
                if (sale->sale
                    && fast(vouchers.createVoucher(*sale->sale)).outcome
                           == VoucherCreation::Outcome::Created)
                    voucherCodes.push_back(sale->sale->code);
            });
            break;
        }
        case 18: {
            // A voucher claimed on the ticket, as the voucher dialog claims it.
            const std::optional<Bill> bill = Bill::load(db, id);
            if (voucherCodes.empty() || !bill || bill->isWithdrawn() || bill->dueCents() <= 0)
                break;
            const std::size_t pick = random() % voucherCodes.size();
            const QString code = voucherCodes[pick];
            voucherCodes.erase(voucherCodes.begin() + static_cast<std::ptrdiff_t>(pick));
            lastStep += " voucher claim " + code;
            attempt([&] {
                const std::optional<Voucher> voucher = fast(vouchers.checkVoucher(code));
                if (!voucher)
                    return;
                const double due = fromCents(bill->dueCents());
                const VoucherClaim claim =
                    fast(vouchers.claimVoucher(code, due, *voucher, customerId, id));
                if (!claim.claimed)
                    return;
                if (claim.remainder)
                    voucherCodes.push_back(claim.remainder->voucherCode);
                std::ignore = recordVoucherPayment(
                    db, id, fromCents(std::min(toCents(voucher->value), toCents(due))),
                    claim.attemptId);
            });
            break;
        }
        case 19:
            topUpOnEither();
            break;
        case 20:
        case 21:
            // The ticket goes on the account, paid from the credit as far as it goes, on either
            // till. Spending holds the customer across the shop: what the other till spent has
            // arrived by then.
            deliverAll();
            onEither([&](DatabaseController& till) {
                attempt([&] {
                    const qint64 before = toCents(credit(till, customerId));
                    const qint64 used = toCents(till.payments().payLater(id, customerId));
                    EXPECT_LE(used, before) << "spent more than the credit";
                    EXPECT_GE(used, 0);
                });
            });
            break;
        case 22: {
            // Pay all of the customer's account tickets, as the list was loaded.
            qint64 owed = 0;
            const std::vector<TicketsObject> later = laterTickets(owed);
            const bool byCard = random() % 2;
            if (byCard) {
                chooseBackEnd(backEnds[random() % backEnds.size()]);
                bank.script(cardScript(outcomes[random() % 4], 60));
            }
            const qint64 cents =
                1 + static_cast<qint64>(random() % std::max<qint64>(owed + 1000, 100));
            lastStep += QString(" pay all %1 of %2 over %3").arg(cents).arg(owed).arg(later.size());
            owner = QString();
            // Another till may pay one of them meanwhile.
            if (random() % 2)
                deliver(toFirst, db, toFirst.held.size());
            attempt([&] {
                std::ignore =
                    fast(accounts->payAll(customerId, later, fromCents(cents),
                                          byCard ? paymentNames::card : paymentNames::cash, {}));
            });
            break;
        }
        case 23: {
            // A kiosk order paid by card or by the wallet.
            const bool byCard = random() % 2;
            KioskCheckout kiosk{db, payments->taker(), events, printing};
            const qint64 lastTicket = lastTicketId();
            lastStep += byCard ? " kiosk card" : " kiosk wallet";
            attempt([&] {
                if (byCard) {
                    chooseBackEnd(backEnds[random() % backEnds.size()]);
                    bank.script(cardScript(outcomes[random() % outcomes.size()], 100));
                    std::ignore = fast(kiosk.place(kioskDraft(), KioskPayment::Card));
                } else {
                    std::ignore =
                        withPhone([&] { return kiosk.place(kioskDraft(), KioskPayment::Wallet); },
                                  anyPhone());
                }
            });
            owner = newKioskOrder(lastTicket);
            break;
        }
        case 24: {
            // Lines returned, and what was paid for them given back in cash.
            const std::vector<OrderModel> lines = db.tickets().getTicketLines(id);
            const qint64 taken = db.payments().takenCents(id);
            if (lines.empty())
                break;
            const OrderModel& line = lines.at(random() % lines.size());
            const int units = 1 + static_cast<int>(random() % std::max(1, int(line.count)));
            lastStep += QString(" return %1 of a line").arg(units);
            attempt([&] {
                db.payments().refundTickets(
                    {.ticketId = id,
                     .selected = {{line, static_cast<double>(units)}},
                     .amount =
                         fromCents(taken > 0 ? static_cast<qint64>(random() % (taken + 1)) : 0),
                     .paymentName = "Cash"});
            });
            break;
        }
        case 25: {
            // The power goes while a card or a phone is paying, on any road.
            const auto road = random() % 5;
            const bool byPhone = road == 1;
            lastStep += QString(" restart while paying on road %1").arg(road);
            dialogs.address.clear();
            if (byPhone) {
                bank.script({.held = true});
            } else {
                chooseBackEnd(backEnds[random() % backEnds.size()]);
                bank.script({.outcome = Approve, .held = true});
            }
            const QString tendered = amountUpTo(dueOn(id));
            const qint64 lastTicket = lastTicketId();
            KioskCheckout kiosk{db, payments->taker(), events, printing};
            attempt([&] {
                if (road == 0 || road == 1) {
                    interrupt(payments->settle({.ticketId = id,
                                                .paymentName = byPhone ? paymentNames::crypto
                                                                       : paymentNames::card,
                                                .tendered = tendered}),
                              byPhone);
                    return;
                }
                owner = QString();
                if (road == 2) {
                    interrupt(vouchers.takeSale(customerId, 20, paymentNames::card, {}), false);
                } else if (road == 3) {
                    qint64 owed = 0;
                    interrupt(accounts->payAll(customerId, laterTickets(owed),
                                               fromCents(owed + 500), paymentNames::card, {}),
                              false);
                } else {
                    interrupt(kiosk.place(kioskDraft(), KioskPayment::Card), false);
                }
            });
            if (road == 4)
                owner = newKioskOrder(lastTicket);
            // A road that refused at once restarts all the same.
            if (!interrupted)
                restartAndResolve();
            interrupted = false;
            break;
        }
        case 26:
            backOfficeChangesCredit();
            break;
        default:
            deliver(toSecond, second, random() % 4);
            asSecond([&] { deliver(toFirst, db, random() % 4); });
        }
        std::ignore = takeCrashReports();
        return owner;
    }

    /// What the payment screen does after each change that staff make there, and when it next
    /// shows a ticket changed on the ordering screen: one that its money now covers is paid.
    void reloadAsThePaymentScreen(DatabaseController& till, const QString& id)
    {
        Checkout{till, &till == &db ? static_cast<Prompts&>(prompts) : secondPrompts, id, [] {}}
            .loadData();
    }

    /// Until the bank has been asked, then the power goes.
    template <typename T>
    void interrupt(Task<T> task, bool byPhone)
    {
        const std::size_t before = bank.transactions().size();
        turnUntil(
            [&] {
                if (byPhone && !dialogs.address.isEmpty()) {
                    fast(HttpClient::send({.url = dialogs.address}));
                    dialogs.address.clear();
                }
                return task.isReady() || bank.transactions().size() > before;
            },
            "The bank was never asked");
        // The task outlives the restart, which stops it where it is.
        restartAndResolve();
        interrupted = true;
    }
    /// The customer's account tickets as they are stored here, and what they owe; from then on
    /// they are paid over several.
    std::vector<TicketsObject> laterTickets(qint64& owed)
    {
        std::vector<TicketsObject> later;
        for (const QString& ticket : tickets) {
            const std::optional<TicketsObject> stored = db.tickets().getTicketById(ticket);
            if (stored && stored->ticketStatus == ticketStatuses::later
                && stored->customerId == customerId) {
                later.push_back(*stored);
                owed += db.payments().dueCents(ticket);
                pooled.insert(ticket);
            }
        }
        return later;
    }
    /// One line at a random price.
    KioskDraft kioskDraft()
    {
        const double price = 3 + static_cast<double>(random() % 2500) / 100;
        return {.ticket = KioskCheckout::draftOf({cartLine("Burger", price)}, "kiosk_takeout", {},
                                                 {}, 0, {}),
                .total = price,
                .toPay = price};
    }
    /// The kiosk order stored since that ticket, if any, which its checks then count.
    QString newKioskOrder(qint64 lastTicket)
    {
        QString found;
        for (const TicketsObject& order :
             db.box<TicketsObject>().query().greater(&TicketsObject::id, lastTicket).find()) {
            if (order.ticketId.startsWith(kioskTicketPrefix))
                found = kioskOrders.emplace_back(order.ticketId);
        }
        return found;
    }

    /// On one till or the other, chosen at random.
    void onEither(const std::function<void(DatabaseController&)>& action)
    {
        if (random() % 2) {
            lastStep += " first";
            action(db);
        } else {
            lastStep += " second";
            asSecond([&] { action(second); });
        }
    }
    [[nodiscard]] qint64 lastTicketId()
    {
        const auto last =
            db.box<TicketsObject>().query().orderByDescending(&TicketsObject::id).first();
        return last ? last->id : 0;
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
        // As after a power cut: whatever was under way stops where it was. The terminals come back
        // with their clocks set back, as a flat clock battery or staff leave them.
        static constexpr std::array<Milliseconds, 4> setBacks{2min, 9min, 1h, 2h};
        if (random() % 2)
            clocks.setFirst(clocks.first() - setBacks[random() % setBacks.size()]);
        if (random() % 3 == 0)
            clocks.setSecond(clocks.second() - setBacks[random() % setBacks.size()]);
        cancelAllWaits();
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
        // Only pages and codes that a phone may still pay are left, for their window.
        for (const MoneyAttemptObject& open : db.journal().openAttempts())
            EXPECT_TRUE(PaymentJournal::isAwaitedOnline(open))
                << "after a restart: " << open.attemptId.toStdString() << ' '
                << open.state.toStdString();
        EXPECT_THAT(second.journal().openAttempts(), testing::IsEmpty()) << "on the second";
    }

    std::mt19937::result_type random() { return engine(); }

    /// Whether money is charged and unrecorded, of that amount if one is asked about.
    [[nodiscard]] bool unrecordedCharge(std::optional<qint64> cents)
    {
        if (charged() <= bankedCents())
            return false;
        if (!cents)
            return true;
        for (std::size_t index = firstTransaction; index < bank.transactions().size(); ++index) {
            const sandbox::Transaction& transaction = bank.transactions()[index];
            if (transaction.isCharged() && transaction.cents == *cents)
                return true;
        }
        return false;
    }

    HonestStaff staff{[this](std::optional<qint64> cents) { return unrecordedCharge(cents); }};
    /// The index of each bank transaction of the sequence, and the ticket of the step that
    /// started it ("" for none).
    std::map<std::size_t, QString> transactionOwners;
    /// The newest record of each terminal before the sequence began.
    std::pair<qint64, qint64> lastRecordBefore;
    std::size_t firstTransaction = 0;
    HeldRelay toSecond;
    HeldRelay toFirst;
    ScriptedPrompts secondPrompts;
    DatabaseController second{secondPrompts};
    HonestStaff secondStaff{
        [this](std::optional<qint64> cents) { return unrecordedCharge(cents); }};
    ScriptedPaymentPrompts secondDialogs;
    std::optional<PaymentController> secondPayments;
    VoucherController vouchers{db, backOffice, staff};
    std::optional<AccountPayment> accounts;
    qint64 ownTerminal = 0;
    TerminalClocks clocks{clock};
    SyncController secondOffice{second};
    /// Each terminal's stamps of the down-sync.
    std::map<QString, QString> firstStamps;
    std::map<QString, QString> secondStamps;
    /// What each terminal's credit of the customer must be.
    GivenCredit givenFirst;
    GivenCredit givenSecond;
    /// Every credit that the back office has sent of the customer.
    std::set<qint64> sentCredits;
    std::vector<QString> tickets;
    std::vector<QString> kioskOrders;
    /// Tickets that a payment over several has paid, whose bank money is counted only shop-wide.
    std::set<QString> pooled;
    /// The customer of the sequence.
    QString customerId;
    /// Of vouchers made and not yet claimed.
    std::vector<QString> voucherCodes;
    std::mt19937 engine;
    bool interrupted = false;
    /// What the latest step did, for the trace of a failure.
    QString lastStep;
    /// Within `asSecond`.
    bool actingAsSecond = false;
};

TEST_F(MoneyProperty, TheBooksAddUpAfterEveryStepOfRandomSequences)
{
    const int sequences = qEnvironmentVariableIntValue("MONEY_SEEDS") > 0
                              ? qEnvironmentVariableIntValue("MONEY_SEEDS")
                              : 12;
    const int firstSeed = std::max(1, qEnvironmentVariableIntValue("MONEY_FIRST_SEED"));
    int steps = 0;
    for (int seed = firstSeed; seed < firstSeed + sequences; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine.seed(static_cast<std::mt19937::result_type>(seed));
        beginSequence(seed);
        const QString first = newTicket();
        const QString other = newTicket();
        drain();
        const int count = 8 + static_cast<int>(random() % 16);
        for (int n = 0; n < count; ++n, ++steps) {
            const QString& on = random() % 3 ? first : other;
            const std::size_t before = bank.transactions().size();
            const std::optional<QString> owner = step(on);
            // A script that no transaction took would decide a later step's.
            bank.forgetScripts();
            for (std::size_t index = before; index < bank.transactions().size(); ++index)
                transactionOwners[index] = owner.value_or(on);
            if (qEnvironmentVariableIsSet("MONEY_TRACE")) {
                qInfo() << "step" << n << lastStep << "shown" << staff.shown << "journal"
                        << db.journal().openAttempts().size() << "charged" << charged()
                        << "recorded" << bankedCents();
                staff.shown.clear();
            }
            checkBooks(QString("seed %1 step %2: %3").arg(seed).arg(n).arg(lastStep));
            if (HasFatalFailure())
                return;
        }
        restartAndResolve();
        checkBooks(QString("seed %1 after the restart").arg(seed));
        checkClosed();
        checkAgreement();
        if (HasFatalFailure())
            return;
        // Every hundredth sequence counts the books whole, and not only its own.
        if (seed % 100 == 0) {
            ASSERT_EQ(bank.chargedCents(), bankedCentsOf(db.box<PaymentRecordObject>().all(),
                                                         second.box<PaymentRecordObject>().all()));
        }
    }
    const auto records = db.box<PaymentRecordObject>().all();
    const auto attempts = db.box<MoneyAttemptObject>().all();
    RecordProperty("sequences", sequences);
    RecordProperty("steps", steps);
    RecordProperty("device transactions", static_cast<int>(bank.transactions().size()));
    RecordProperty("payment records", static_cast<int>(records.size()));
    RecordProperty("journal attempts", static_cast<int>(attempts.size()));
    const auto secondAttempts = second.box<MoneyAttemptObject>().all();
    RecordProperty("second terminal's attempts", static_cast<int>(secondAttempts.size()));
    qInfo() << sequences << "sequences," << steps << "steps," << bank.transactions().size()
            << "device transactions," << records.size() << "records," << attempts.size()
            << "attempts here," << secondAttempts.size() << "on the second terminal";
}

} // namespace
} // namespace vanu::test
