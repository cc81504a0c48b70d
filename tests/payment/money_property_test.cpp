// Random sequences of what staff and customers do with money, on this terminal and on a second one
// whose relay is late and out of order, with the books checked after every step: card payments on
// every back end, wallet codes and gateway pages closed or paid late, vouchers sold and claimed, an
// account topped up and spent on both tills and paid off by pay all, kiosk orders, refunds of
// returned lines and restarts, some in the middle of a payment. The terminals' clocks run minutes
// or hours from the back office's and are set back at restarts, and the back office changes the
// customer's credit in the middle. MONEY_SEEDS=n runs n sequences, from MONEY_FIRST_SEED on;
// each ticket's ending is judged too, unless MONEY_TICKETS=0. MONEY_SKIP names the kinds of step
// (`kindNames`) that the sequences leave out, comma-separated.
//
// What each ticket should end as comes from the model (money_truth.h), which the steps build: the
// lines ordered, returned, voided, split and merged, and the money taken and given back. The
// tills' stores tell it only what a step chose and which ids a till gave what it made.
#include "data/edit_stamp.h"
#include "model/money_attempt_object.h"
#include "model/pricing.h"
#include "payment/money_step_kinds.h"
#include "payment/money_truth.h"
#include "payment/payment_fixture.h"
#include "payment/terminal_clocks.h"
#include "payment/till_view.h"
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
        held.push_back({.event = event, .data = data});
    }
    /// Each copy with the name that its acknowledgement echoes.
    void emitAllForSlaves(const std::vector<RelayedCopy>& records) override
    {
        held.insert(held.end(), records.begin(), records.end());
    }
    /// What a re-send round sends, held too where the sequence hears acknowledgements.
    Task<> emitSocketData(RelayedCopy record, QString) override
    {
        if (holdsResends)
            held.push_back(std::move(record));
        co_return;
    }

    std::vector<RelayedCopy> held;
    bool holdsResends = false;
};

/// Staff who answer what a device or a phone asks about by what the bank did: they read the
/// machine, or the customer's phone, for the amount that they are asked about, and, where the
/// question names the way it was paid online, that way's page or wallet.
class HonestStaff : public ScriptedPrompts {
public:
    /// Whether the bank charged that amount, by that service where one is named.
    using Charged = std::function<bool(std::optional<qint64>, std::optional<QString>)>;

    explicit HonestStaff(Charged charged) : m_charged(std::move(charged)) {}

    Task<bool> paymentAlert(QString content, QString) override
    {
        shown << content;
        static const QRegularExpression amount(R"(\$(\d+\.\d\d))");
        static const QRegularExpression way(R"(paid online with (\S+))");
        const QRegularExpressionMatch found = amount.match(content);
        const QRegularExpressionMatch online = way.match(content);
        std::optional<QString> service;
        if (online.hasMatch())
            service = online.captured(1) == paymentNames::crypto ? "Pay It Now" : "Razorpay";
        co_return m_charged(found.hasMatch() ? std::optional(toCents(found.captured(1).toDouble()))
                                             : std::nullopt,
                            service);
    }

private:
    Charged m_charged;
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
        // As at start-up: the recovery runs, and with it the background checks of both tills.
        fast(payments->recoverInterruptedPayment());
        asSecond([&] { fast(secondPayments->recoverInterruptedPayment()); });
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

    /// Hands over up to `count` held records, chosen at random, to the other terminal, which
    /// stores them by its own clock and as itself.
    void deliver(HeldRelay& relay, DatabaseController& to, std::size_t count)
    {
        if (&to == &second && !actingAsSecond) {
            asSecond([&] { deliver(relay, to, count); });
            return;
        }
        for (std::size_t n = 0; n < count && !relay.held.empty(); ++n) {
            const std::size_t pick = random() % relay.held.size();
            const RelayedCopy frame = relay.held[pick];
            relay.held.erase(relay.held.begin() + static_cast<std::ptrdiff_t>(pick));
            const std::optional<QString> key = to.relay().receive(frame.event, frame.data);
            noteSettles();
            // The acknowledgement of a copy stored, which may be lost or come twice.
            const auto fate = acksHeard ? random() % 4 : 0;
            if (key && fate != 0) {
                DatabaseController* from = &to == &db ? &second : &db;
                acks.push_back({from, frame.event, *key, frame.copy});
                if (fate == 1)
                    acks.push_back({from, frame.event, *key, frame.copy});
            }
        }
    }
    /// The acknowledgements on their way, in random order, each to the till that relayed what
    /// it names; and a re-send round on each till.
    void acknowledgeAndResend()
    {
        while (!acks.empty()) {
            const std::size_t pick = random() % acks.size();
            const Ack ack = acks[pick];
            acks.erase(acks.begin() + static_cast<std::ptrdiff_t>(pick));
            onTill(*ack.to, [&] { acknowledge(*ack.to, ack.type, ack.key, ack.copy); });
        }
        fast(db.relay().resendUnacknowledged());
        asSecond([&] { fast(second.relay().resendUnacknowledged()); });
    }
    /// A payment record's frame held up on its way, either way, while its owner sends it up and
    /// the other till downloads the back office's copy: the relay's copy comes after it.
    void recordBeforeItsFrame()
    {
        const bool toTheSecond = random() % 2;
        HeldRelay& relay = toTheSecond ? toSecond : toFirst;
        std::vector<std::size_t> records;
        for (std::size_t index = 0; index < relay.held.size(); ++index) {
            if (relay.held[index].event == relayTypes::paymentRecord)
                records.push_back(index);
        }
        if (records.empty())
            return;
        const std::size_t late = records[random() % records.size()];
        const auto frame = relay.held[late];
        relay.held.erase(relay.held.begin() + static_cast<std::ptrdiff_t>(late));
        // Or after it.
        const bool frameFirst = random() % 2;
        lastStep +=
            frameFirst ? " a record down after its frame" : " a record down before its frame";
        if (frameFirst) {
            onTill(toTheSecond ? second : db,
                   [&] { (toTheSecond ? second : db).relay().receive(frame.event, frame.data); });
        }
        onTill(toTheSecond ? db : second, [&] { upSyncOn(toTheSecond ? db : second); });
        onTill(toTheSecond ? second : db, [&] { downSyncOn(toTheSecond ? second : db); });
        if (!frameFirst)
            relay.held.push_back(frame);
    }
    /// A frame lost on its way, either way: only a re-send round brings that copy.
    void loseFrame()
    {
        HeldRelay& relay = random() % 2 ? toSecond : toFirst;
        if (relay.held.empty())
            return;
        relay.held.erase(relay.held.begin()
                         + static_cast<std::ptrdiff_t>(random() % relay.held.size()));
        lastStep += " a frame lost";
    }
    /// The peer's acknowledgement of a copy, on the till that relayed it.
    static void acknowledge(DatabaseController& till, const QString& type, const QString& key,
                            qint64 copy)
    {
        till.relay().updateModel(type, key, peerAddress,
                                 copy != 0 ? std::optional(copy) : std::nullopt);
    }
    /// Whether the till still owes the peer that copy, and so sends it again.
    static bool owesCopy(DatabaseController& till, qint64 copy)
    {
        const std::vector<SyncEnsure> rows = till.sideStore().getUnSyncedModels({peerAddress});
        return std::ranges::find(rows, copy, &SyncEnsure::id) != rows.end();
    }
    /// Copies of one record gone out one after another, either way: the peer has the older ones,
    /// some twice, as the relay and a re-send round both brought them, and acknowledges each
    /// copy as often as it came; the newest copy's frame is lost. The peer has not acknowledged
    /// that copy, so its till still owes it.
    void newestCopyLost()
    {
        const bool toTheSecond = random() % 2;
        HeldRelay& relay = toTheSecond ? toSecond : toFirst;
        DatabaseController& from = toTheSecond ? db : second;
        DatabaseController& to = toTheSecond ? second : db;
        // The held copies of each record that its till still owes the peer, by the record.
        std::map<std::pair<QString, QString>, std::vector<RelayedCopy>> copies;
        onTill(to, [&] {
            for (const RelayedCopy& frame : relay.held) {
                if (const auto read =
                        frame.copy != 0 ? to.relay().read(frame.event, frame.data) : std::nullopt)
                    copies[{frame.event, read->key}].push_back(frame);
            }
        });
        std::erase_if(copies, [&](const auto& record) {
            const auto [oldest, newest] =
                std::ranges::minmax(record.second, {}, &RelayedCopy::copy);
            bool owed = false;
            onTill(from, [&] { owed = owesCopy(from, newest.copy); });
            return oldest.copy == newest.copy || !owed;
        });
        if (copies.empty())
            return;
        const auto& [record, frames] =
            *std::next(copies.begin(), static_cast<std::ptrdiff_t>(random() % copies.size()));
        const qint64 newest = std::ranges::max(frames, {}, &RelayedCopy::copy).copy;
        std::erase_if(relay.held, [&](const RelayedCopy& frame) {
            return frame.event == record.first
                   && std::ranges::find(frames, frame.copy, &RelayedCopy::copy) != frames.end();
        });
        lastStep +=
            QString(" %1 copies of a %2 out, the newest lost").arg(frames.size()).arg(record.first);
        for (const RelayedCopy& frame : frames) {
            for (int times = frame.copy == newest ? 0 : 1 + static_cast<int>(random() % 2);
                 times > 0; --times) {
                std::optional<QString> key;
                onTill(to, [&] { key = to.relay().receive(frame.event, frame.data); });
                noteSettles();
                if (key)
                    onTill(from, [&] { acknowledge(from, frame.event, *key, frame.copy); });
            }
        }
        bool owed = false;
        onTill(from, [&] { owed = owesCopy(from, newest); });
        if (!owed)
            ADD_FAILURE() << "the copy " << newest << " of " << record.first.toStdString() << " "
                          << record.second.toStdString()
                          << " counts as delivered, though the peer acknowledged only older ones";
    }
    /// Everything held, both ways, in random order: as a shop-wide hold makes sure that the
    /// holder has the records of the one who held before.
    void deliverAll()
    {
        deliver(toSecond, second, toSecond.held.size());
        deliver(toFirst, db, toFirst.held.size());
    }
    /// Until nothing is held, once the relay's delays have passed: what arrives may be relayed
    /// in its turn.
    void drain()
    {
        for (int round = 0;; ++round) {
            idle(1500ms);
            if (acksHeard)
                acknowledgeAndResend();
            if (toFirst.held.empty() && toSecond.held.empty())
                return;
            // What goes round and round.
            if (round == 99 && qEnvironmentVariableIsSet("MONEY_TRACE")) {
                for (const RelayedCopy& frame : toSecond.held)
                    qDebug().noquote() << "HELD toSecond" << frame.event
                                       << QString::fromStdString(frame.data.dump()).left(900);
                for (const RelayedCopy& frame : toFirst.held)
                    qDebug().noquote() << "HELD toFirst" << frame.event
                                       << QString::fromStdString(frame.data.dump()).left(900);
            }
            if (round == 100)
                throw std::runtime_error(
                    QString("The relay never goes quiet (seed %1)").arg(seedNow).toStdString());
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
    /// The records that the till has stored since the sequence began.
    [[nodiscard]] std::vector<PaymentRecordObject> recordsOfSequence(DatabaseController& store)
    {
        return store.box<PaymentRecordObject>()
            .query()
            .greater(&PaymentRecordObject::id,
                     &store == &db ? lastRecordBefore.first : lastRecordBefore.second)
            .find();
    }
    /// Every such record stored since the sequence began.
    [[nodiscard]] qint64 bankedCents()
    {
        return bankedCentsOf(recordsOfSequence(db), recordsOfSequence(second));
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
        seedNow = seed;
        if (qEnvironmentVariableIsSet("MONEY_TRACE"))
            qInfo() << "seed" << seed;
        lastRecordBefore = {lastRecordOf(db), lastRecordOf(second)};
        firstTransaction = bank.transactions().size();
        tickets.clear();
        kioskOrders.clear();
        surchargesLearnt.clear();
        pooled.clear();
        transactionOwners.clear();
        customerId = QString("c-%1").arg(seed);
        tableId = 1000 + seed;
        // Each terminal's clock runs minutes or hours from the back office's, either way.
        static constexpr std::array<Milliseconds, 6> offsets{0min, -4min, 3min, -1h, 2h, -3h};
        clocks.setFirst(offsets[random() % offsets.size()]);
        clocks.setSecond(offsets[random() % offsets.size()]);
        truth = {};
        // One sequence in four talks to a back office of another version, which keeps none of
        // this system's own keys.
        keysDropped = random() % 4 == 0 && !skips(Kind::DroppedKeys);
        // One in three hears acknowledgements, some lost and some twice, loses frames at times
        // and sends again what was not acknowledged.
        acksHeard = !skips(Kind::Acks) && random() % 3 == 0;
        acks.clear();
        toFirst.holdsResends = acksHeard;
        toSecond.holdsResends = acksHeard;
        shop.backOffice().unknownKeys = keysDropped ? ownKeys : std::set<std::string>{};
        if (random() % 2) {
            // A customer of the back office, with credit, whom both terminals download before
            // anything is relayed.
            const qint64 cents = 100 * static_cast<qint64>(random() % 60);
            backOfficeSetsCredit(cents);
            downSyncOn(db);
            asSecond([&] { downSyncOn(second); });
            truth.creditCents = cents;
        } else {
            db.customers().addCustomer({.customerId = customerId, .name = "Ana Road"});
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
    }
    /// The terminal downloads the payment records and the customers that changed since it last
    /// did, or the tables named. The stamps of the down-sync are preferences, which both
    /// terminals of this process share: each keeps its own here.
    void downSyncOn(DatabaseController& store, std::initializer_list<DownTable> tables = {
                                                   DownTable::PaymentRecords, DownTable::Customers})
    {
        static constexpr std::array stampKeys{"PAYMENTRECORD_TIME", "CUSTOMER_TIME"};
        std::map<QString, QString>& stamps = &store == &db ? firstStamps : secondStamps;
        for (const char* key : stampKeys)
            Pref::setPref(key, stamps[key]);
        SyncController& office = &store == &db ? backOffice : secondOffice;
        for (const DownTable table : tables)
            ASSERT_EQ(fast(office.downSync(table)), SyncOutcome::Done);
        for (const char* key : stampKeys)
            stamps[key] = Pref::getPref(key, {});
    }
    /// The terminal sends up its customers and payment records, and the back office takes them.
    /// Of a lost reply the back office has taken them all the same, and the terminal does not
    /// know it.
    void upSyncOn(DatabaseController& store, bool replyLost = false)
    {
        SyncController& office = &store == &db ? backOffice : secondOffice;
        if (replyLost)
            shop.backOffice().inject({.kind = sandbox::Fault::Drop, .method = "POST"});
        const auto healed = qScopeGuard([&] { shop.backOffice().heal(); });
        for (const UpTable table : {UpTable::Customers, UpTable::PaymentRecords}) {
            const SyncOutcome outcome = fast(office.upSync(table));
            if (!replyLost)
                ASSERT_NE(outcome, SyncOutcome::Failed);
        }
    }
    /// Of MONEY_TRACE: how each terminal and the back office hold the customer's credit, with the
    /// records that make it up (store id, amount, flag, known up, training, name).
    void traceCredit(const char* where)
    {
        if (!qEnvironmentVariableIsSet("MONEY_TRACE"))
            return;
        for (DatabaseController* store : {&db, &second}) {
            const std::optional<CustomerObject> customer =
                store->customers().getCustomerById(customerId);
            if (!customer)
                continue;
            QStringList records;
            for (const PaymentRecordObject& record :
                 store->box<PaymentRecordObject>()
                     .query()
                     .equal(&PaymentRecordObject::customerId, customerId)
                     .find()) {
                if (record.isCreditMovement())
                    records << QString("%1 %2 %3%4%5 %6")
                                   .arg(record.id)
                                   .arg(record.amount)
                                   .arg(record.isSync)
                                   .arg(record.isKnownAtBackOffice() ? "up" : "")
                                   .arg(record.trainingMode ? " training" : "")
                                   .arg(record.name);
            }
            qInfo() << where << (store == &db ? "first" : "second") << customer->credit << "base"
                    << customer->creditBase << "at" << customer->creditBaseMark.value_or(-1)
                    << "sent" << customer->creditSent.value_or(-1) << "at"
                    << customer->creditSentMark.value_or(-1) << "flag" << customer->isSync
                    << records;
        }
        const Json row =
            shop.backOffice().find("customers", "customer_id", customerId.toStdString());
        if (!row.is_null())
            qInfo() << where << "back office" << creditOfRow(row);
    }
    /// Of MONEY_TRACE: the lines whose ticket is not the same on both tills and in the model, and
    /// each ticket's status, paid total and what was known given back when it went on an account.
    void traceLines()
    {
        if (!qEnvironmentVariableIsSet("MONEY_TRACE"))
            return;
        std::map<QString, std::array<QString, 3>> where;
        for (const auto& [id, ticket] : truth.tickets)
            for (const auto& [orderId, line] : ticket.lines)
                where[orderId][2] = id;
        for (DatabaseController* store : {&db, &second})
            for (const auto& [id, ticket] : truth.tickets)
                for (const OrderObject& line : store->lines().getOrdersByTicketId(id))
                    where[line.orderId][store == &db ? 0 : 1] =
                        id + "@" + QString::number(line.movedAt.value_or(0));
        for (const auto& [orderId, on] : where)
            if (on[0].section('@', 0, 0) != on[2] || on[1].section('@', 0, 0) != on[2])
                qInfo() << "  line" << orderId << "first" << on[0] << "second" << on[1] << "truth"
                        << on[2];
        for (const QString& id : tickets) {
            QStringList shown;
            for (DatabaseController* store : {&db, &second}) {
                const std::optional<TicketsObject> ticket = store->tickets().getTicketById(id);
                shown << (ticket ? QString("%1 %2 given back %3")
                                       .arg(ticket->ticketStatus.value_or(""))
                                       .arg(ticket->paid)
                                       .arg(ticket->givenBackWhenLater.value_or(-1))
                                 : QString("none"));
            }
            qInfo() << "  ticket" << id << shown;
        }
    }
    /// The links to the back office and between the tills have caught up: every record has gone
    /// up, both tills have heard back and have told each other.
    void catchUp()
    {
        const auto round = [&] {
            traceCredit("round");
            traceLines();
            drain();
            traceCredit("drained");
            traceLines();
            upSyncOn(db);
            traceCredit("first up");
            drain();
            asSecond([&] { upSyncOn(second); });
            traceCredit("second up");
            drain();
            upSyncOn(db);
            traceCredit("first up");
            downSyncOn(db);
            traceCredit("first down");
            asSecond([&] { downSyncOn(second); });
            traceCredit("second down");
        };
        const auto unsent = [&] {
            return db.upSync().countUnsynced<PaymentRecordObject>()
                   + second.upSync().countUnsynced<PaymentRecordObject>();
        };
        round();
        round();
        drain();
        // Money that a phone paid late, heard of in that last wait, goes up like any other.
        for (int again = 0; again < 2 && unsent() > 0; ++again) {
            round();
            drain();
        }
        for (DatabaseController* store : {&db, &second})
            ASSERT_EQ(store->upSync().countUnsynced<PaymentRecordObject>(), 0);
    }
    /// Once the links have caught up, the back office's staff change the customer's credit: the
    /// account holds what they give it. Top-ups may be made on either till before each terminal
    /// hears of it at its next down-sync.
    void backOfficeChangesCredit()
    {
        catchUp();
        // What came in meanwhile: money that phones paid late, heard of while the links caught up.
        learnRecords();
        learnSurcharges();
        checkTruth("before the back office changes the credit");
        const auto cents = static_cast<qint64>(random() % 10000);
        backOfficeSetsCredit(cents);
        truth.creditCents = cents;
        lastStep += QString(" back office credit %1").arg(cents);
        for (auto count = random() % 3; count > 0; --count)
            topUpOnEither();
        const bool firstFirst = random() % 2;
        if (firstFirst)
            downSyncOn(db);
        asSecond([&] { downSyncOn(second); });
        if (!firstFirst)
            downSyncOn(db);
    }
    /// A top-up on either till, before the relay has told the other.
    void topUpOnEither()
    {
        const auto cents = 100 * static_cast<qint64>(random() % 40);
        lastStep += QString(" top-up %1").arg(cents);
        onEither([&](DatabaseController& till) { topUp(till, cents); });
    }
    /// The till's credit rises by what was put in.
    void topUp(DatabaseController& till, qint64 cents)
    {
        const qint64 before = toCents(credit(till, customerId));
        till.customers().addCreditToCustomer(customerId, fromCents(cents), "Cash");
        EXPECT_EQ(toCents(credit(till, customerId)), before + cents)
            << "credit: the top-up is not on the credit of the till that took it";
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
    /// Every record written since the last step, and what the tickets' money has covered.
    void learnRecords()
    {
        for (DatabaseController* store : {&db, &second}) {
            for (const PaymentRecordObject& record : recordsOfSequence(*store))
                truth.recordWritten(record, customerId);
        }
        noteSettles();
    }
    /// A till settles a ticket once the money that it knows of, paid in less given back, covers
    /// the lines as it knows them, if only until the next record comes, and the money really
    /// kept by then does too: money that no till saw together settles nothing, nor does money
    /// seen together after some of it was given back elsewhere.
    void noteSettles()
    {
        for (auto& [id, ticket] : truth.tickets) {
            for (DatabaseController* store : {&db, &second}) {
                TillView view = tillView(*store, id);
                view.settled = view.settled && truth.takenCents(id) >= view.owedCents;
                ticket.wasCovered = ticket.wasCovered || view.settled;
                if (view.settled)
                    ticket.settledCents = std::max(ticket.settledCents.value_or(0), view.owedCents);
            }
        }
    }
    /// What the bank charged as surcharges, on the tickets that they were charged for, once the
    /// money is recorded: the lines that the till recording it had give the percentage, and no
    /// step delivers it anything in between. Pay all puts it on the first ticket that it pays,
    /// which the model takes from the till that recorded it.
    void learnSurcharges()
    {
        for (std::size_t index = firstTransaction; index < bank.transactions().size(); ++index) {
            const sandbox::Transaction& charge = bank.transactions()[index];
            if (!charge.isCharged() || charge.script.surchargeCents == 0
                || surchargesLearnt.contains(index))
                continue;
            for (DatabaseController* store : {&db, &second}) {
                // Windcave files all of a ticket's payments under one reference: the attempt is
                // the one recorded with this transaction's amount.
                const std::optional<MoneyAttemptObject> attempt =
                    store->box<MoneyAttemptObject>()
                        .query()
                        .equal(&MoneyAttemptObject::reference, charge.reference)
                        .equal(&MoneyAttemptObject::state, QString(attemptStates::recorded))
                        .equal(&MoneyAttemptObject::cents, charge.cents)
                        .first();
                if (!attempt)
                    continue;
                surchargesLearnt.insert(index);
                if (attempt->road == moneyRoads::payAll) {
                    for (auto& [id, ticket] : truth.tickets) {
                        if (const auto stored = store->tickets().getTicketById(id))
                            ticket.adjustments.surcharge = adjustmentsOf(*stored).surcharge;
                    }
                } else if (attempt->ticketId && truth.tickets.contains(*attempt->ticketId)) {
                    truth.surchargeCharged(*attempt->ticketId, charge.script.surchargeCents,
                                           store->tickets().getTicketLines(*attempt->ticketId));
                }
                break;
            }
        }
    }
    /// The lines of a ticket that the till has just made, as it ordered them: nothing has come
    /// to change them yet, so its store holds what was ordered, under the ids that it gave them.
    void learnOrdered(DatabaseController& till, const QString& id)
    {
        TicketTruth& ticket = truth.tickets[id];
        ticket.lines.clear();
        for (const OrderModel& line : till.tickets().getTicketLines(id))
            ticket.lines[line.id.value_or("")] = line;
        if (const std::optional<TicketsObject> stored = till.tickets().getTicketById(id))
            ticket.adjustments = adjustmentsOf(*stored);
    }
    /// Units taken off the line on the till for a ticket of their own, as the payment screen
    /// splits the bill; gives that ticket.
    QString splitUnitOff(DatabaseController& till, const QString& id, const OrderModel& line)
    {
        const QString split = fast(till.tickets().splitBill(id, {{line, 1}}));
        for (const OrderObject& moved : till.lines().getOrdersByTicketId(split))
            truth.unitsTakenOff(moved, line.id.value_or(""), moved.movedAt.value_or(0));
        return split;
    }
    /// Units of the line voided on the till, which become a line of their own.
    void voidUnitOff(DatabaseController& till, const QString& id, const OrderModel& line)
    {
        till.transaction([&] {
            till.lines().voidUnits(line.id.value_or(""), 1, "");
            till.tickets().updateTicketPrice(id, subtotalOf(till.tickets().getTicketLines(id)));
        });
        for (const OrderObject& part : till.lines().getOrdersByTicketId(id)) {
            if (!truth.line(part.orderId))
                truth.unitsTakenOff(part, line.id.value_or(""), 0);
        }
    }
    /// The lines that the till has moved to the ticket from those tickets, each by the stamp of
    /// its move there.
    void learnMoves(DatabaseController& till, const QString& id, const std::set<QString>& from)
    {
        for (const OrderModel& line : till.tickets().getTicketLines(id)) {
            const std::optional<OrderObject> stored =
                till.box<OrderObject>().findBy(&OrderObject::orderId, line.id.value_or(""));
            if (stored && stored->movedAt && from.contains(stored->leftTicketId.value_or("")))
                truth.lineMoved(line, id, *stored->movedAt);
        }
    }
    [[nodiscard]] static qint64 creditOfRow(const Json& row)
    {
        const Json& credit = row["credit"];
        return toCents(credit.is_number()
                           ? credit.get<double>()
                           : QString::fromStdString(credit.get<std::string>()).toDouble());
    }
    /// Whether the sequences also judge each ticket's money, status and marks on both tills
    /// against what really happened to it; MONEY_TICKETS=0 judges the credit alone.
    [[nodiscard]] static bool checksTicketEndings()
    {
        bool set = false;
        const int asked = qEnvironmentVariableIntValue("MONEY_TICKETS", &set);
        return !set || asked > 0;
    }
    /// Once the links have caught up: every terminal and the back office hold the credit that the
    /// account really holds, and, where asked for, every ticket's money, status and mark are what
    /// really happened to it, on both tills.
    void checkTruth(const QString& when)
    {
        SCOPED_TRACE(when.toStdString());
        const Json row =
            shop.backOffice().find("customers", "customer_id", customerId.toStdString());
        ASSERT_FALSE(row.is_null()) << "credit: the customer never went up";
        EXPECT_EQ(creditOfRow(row), truth.creditCents) << "credit: at the back office";
        EXPECT_EQ(toCents(credit(db, customerId)), truth.creditCents) << "credit: on the first";
        EXPECT_EQ(toCents(credit(second, customerId)), truth.creditCents)
            << "credit: on the second";
        if (!checksTicketEndings())
            return;
        for (const auto& [id, ticket] : truth.tickets) {
            SCOPED_TRACE(id.toStdString());
            const qint64 taken = truth.takenCents(id);
            const qint64 total = truth.totalCents(id);
            const bool covered = truth.isCovered(id);
            std::optional<QString> status;
            // A ticket voided on one till and merged on the other, neither knowing, may end
            // either way.
            if (ticket.mergedInto && ticket.voided)
                continue;
            checkLines(id, ticket);
            if (ticket.mergedInto)
                status = ticketStatuses::merged;
            else if (ticket.voided)
                status = ticketStatuses::voided;
            else if (covered || truth.staysSettled(id) || truth.paidAsOwingNothing(id))
                status = ticketStatuses::paid;
            // Every cent paid in given back, where a till had it settled or where it keeps nothing
            // that it comes to, however many refunds and payments back it took: refunded, as one
            // refund of all that was taken leaves it.
            if (((ticket.refunded && taken == 0 && (ticket.wasCovered || total == 0))
                 || ticket.refundClosed)
                && !ticket.mergedInto && !ticket.voided)
                status = ticketStatuses::refund;
            // An order that nobody paid is withdrawn, or still awaited, as the kiosk's checks say.
            if (ticket.kiosk && taken == 0)
                continue;
            const qint64 paidIn = truth.paidInCents(id);
            for (DatabaseController* store : {&db, &second}) {
                const char* which = store == &db ? "first" : "second";
                const std::optional<TicketsObject> stored = store->tickets().getTicketById(id);
                ASSERT_TRUE(stored) << which;
                const QString shown = stored->ticketStatus.value_or("");
                const bool refundedOrPaid = status == ticketStatuses::paid
                                            && shown == ticketStatuses::refund
                                            && truth.mayEndRefunded(id);
                const bool counts =
                    !ticket.mergedInto && !ticket.voided && status != "REFUND" && !refundedOrPaid;
                const qint64 overpaid =
                    ticket.mergedInto ? 0 : std::max<qint64>(0, counts ? taken - total : taken);
                // Money given back beyond what the ticket kept: below nothing on one still owing,
                // or below what its lines came to where it was given back settled; below what its
                // lines still come to on one settled.
                const qint64 overRefunded =
                    ticket.mergedInto || paidIn == 0
                        ? 0
                        : std::clamp<qint64>(status ? (counts ? total : 0) - taken
                                                    : std::max(-taken, truth.belowSettleCents(id)),
                                             0, paidIn - taken);
                EXPECT_EQ(store->payments().takenCents(id), taken)
                    << "a record's ticket: the money taken on the " << which;
                EXPECT_EQ(toCents(stored->paid), taken) << "paid: on the " << which;
                if (qEnvironmentVariableIsSet("MONEY_TRACE")) {
                    qWarning() << "ticket" << id << which << shown << "due"
                               << store->payments().dueCents(id) << "truth" << taken << total
                               << ticket.voided << ticket.mergedInto.value_or("") << covered
                               << "settled" << ticket.settledCents.value_or(-1) << "up to"
                               << ticket.settledUpToCents.value_or(-1) << "given back"
                               << ticket.refunded << ticket.givenBackSettled << "paid in"
                               << truth.paidInCents(id);
                    const auto traceLine = [&](const char* whose, const OrderModel& line) {
                        qWarning() << " " << whose << line.id.value_or("") << line.count
                                   << "returned" << line.refund.value_or(0) << "void"
                                   << line.voidItem << "at" << lineAmount(line, 1);
                    };
                    for (const OrderModel& line : store->tickets().getTicketLines(id))
                        traceLine(which, line);
                    for (const PaymentRecordObject& record :
                         store->payments().getPaymentRecordByTicket(id))
                        qWarning() << " " << which << "record" << record.recordId << record.name
                                   << record.amount << "refund" << record.refund << "settled"
                                   << record.settledWhenGivenBack.value_or(-1) << "owed"
                                   << record.owedWhenGivenBack.value_or(-1);
                    if (store == &db)
                        for (const auto& [orderId, line] : ticket.lines)
                            traceLine("truth", line);
                }
                if (status && !refundedOrPaid)
                    EXPECT_EQ(shown, *status)
                        << "ending: on the " << which << ", taken " << taken << " of " << total;
                else if (!status)
                    EXPECT_TRUE(isOpenStatus(stored->ticketStatus)
                                || stored->ticketStatus == ticketStatuses::later)
                        << "ending: " << shown.toStdString() << " on the " << which
                        << ", yet owing: taken " << taken << " of " << total;
                EXPECT_EQ(store->payments().overpaidCents(*stored), overpaid)
                    << "overpaid mark: on the " << which << ", taken " << taken << " of " << total;
                EXPECT_EQ(store->payments().overRefundedCents(id), overRefunded)
                    << "over-refunded mark: on the " << which << ", taken " << taken << " of "
                    << total;
            }
        }
    }

    /// Once the links have caught up, both tills hold the ticket's lines as the steps left them:
    /// each unit ordered is on one line, returned, voided or kept, on the ticket that its last
    /// move took it to. A kiosk's withdrawal, which its checks make, is left to its own check.
    void checkLines(const QString& id, const TicketTruth& ticket)
    {
        if (ticket.kiosk)
            return;
        using Shown = std::tuple<double, int, int, int, qint64>;
        const auto shownOf = [](const OrderModel& line) {
            return Shown{line.count, line.refund.value_or(0), line.paidCount, line.voidItem,
                         toCents(line.tempRate)};
        };
        std::map<QString, Shown> expected;
        for (const auto& [orderId, line] : ticket.lines)
            expected[orderId] = shownOf(line);
        for (DatabaseController* store : {&db, &second}) {
            std::map<QString, Shown> shown;
            for (const OrderModel& line : store->tickets().getTicketLines(id))
                shown[line.id.value_or("")] = shownOf(line);
            EXPECT_EQ(shown, expected) << "lines (count, returned, paid, void, cents): on the "
                                       << (store == &db ? "first" : "second");
        }
    }

    /// Once every window has closed and the links have caught up, on both tills: a kiosk order
    /// that any till took money for is placed and paid, whichever came first, the withdrawal or
    /// the payment, unless the charge came after the window closed and the order was withdrawn:
    /// it stays withdrawn, overpaid. One that nobody paid is withdrawn.
    void checkKioskOrders()
    {
        for (const QString& id : kioskOrders) {
            const bool taken = truth.takenCents(id) > 0 && !truth.tickets.at(id).voided;
            for (DatabaseController* store : {&db, &second}) {
                const std::optional<TicketsObject> order = store->tickets().getTicketById(id);
                if (!order && !taken && store == &second)
                    continue;
                ASSERT_TRUE(order) << id.toStdString();
                EXPECT_EQ(order->ticketStatus,
                          taken ? ticketStatuses::paid : ticketStatuses::voided)
                    << "kiosk order " << id.toStdString() << " on the "
                    << (store == &db ? "first" : "second");
            }
        }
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
            for (const PaymentRecordObject& r : recordsOfSequence(*store))
                qWarning() << "record" << r.recordId << r.name << r.amount << r.terminalId
                           << r.ticketId.value_or("") << r.customerId.value_or("");
        }
    }

    /// What must hold after every step.
    void checkBooks(const QString& step)
    {
        SCOPED_TRACE(step.toStdString());
        if (qEnvironmentVariableIsSet("MONEY_TRACE"))
            qInfo().noquote() << step;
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
            const qint64 total = keptCents(db, id);
            // A ticket whose lines are all on their way here, as a merge on the other till
            // leaves it until its copy comes, owes what its stored subtotal says.
            if (db.tickets().getTicketLines(id).empty())
                continue;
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
        for (DatabaseController* store : {&db, &second})
            ASSERT_GE(credit(*store, customerId), 0) << "credit: spent that was not there";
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
        for (const QString& id : kioskOrders)
            ASSERT_EQ(chargedOn(id), bankedCentsOn(id)) << id.toStdString();
        for (const PaymentRecordObject& record : recordsOfSequence(db)) {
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
        const QString& id = tickets.emplace_back(sendTicket(
            {cartLine("Burger", price, units), cartLine("Cake", 8.4)}, {.tableId = tableId}));
        learnOrdered(db, id);
        return id;
    }

    /// One percentage changed as the payment screen changes it: the other two as the till has
    /// them.
    static void setPercent(DatabaseController& till, const QString& id, double Adjustments::* which,
                           double percent)
    {
        Adjustments adjustments = adjustmentsOf(till.tickets().getTicketById(id).value());
        adjustments.*which = percent;
        till.tickets().updateTicketParams(id, {.adjustments = adjustments});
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
        refundedOn = nullptr;
        refundingTill = nullptr;
        // Drawn apart, so that a run without them takes the same steps otherwise.
        if (!skips(Kind::ByItems) && random() % 30 == 0) {
            payByItems(id);
            std::ignore = takeCrashReports();
            return owner;
        }
        auto kind = random() % 40;
        // In place of a kind left out, what the relay brings.
        static constexpr std::array newKinds{Kind::TakeOff, Kind::Reload, Kind::Training,
                                             Kind::LateKiosk, Kind::SlowWord};
        if (kind >= 35 && skips(newKinds.at(kind - 35)))
            kind = 27;
        lastStep = QString::number(kind);
        // Where acknowledgements are heard, some come only for the older copies of a record.
        if (acksHeard && random() % 4 == 0)
            newestCopyLost();
        switch (kind) {
        case 0:
        case 1: {
            // Cash counts as paid whatever the ticket still owes, nothing included.
            const bool owesNothing = awaitsOwingNothing(db, id);
            if (fast(payments->settle({.ticketId = id,
                                       .paymentName = "Cash",
                                       .tendered = amountUpTo(dueOn(id) + 500)}))
                    .recorded
                && owesNothing)
                truth.tickets[truth.owner(id)].paidOwingNothing = true;
            break;
        }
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
            refundedOn = &db;
            refundingTill = &db;
            break;
        }
        case 6: {
            const auto discount = static_cast<double>(random() % 60);
            attempt([&] {
                setPercent(db, id, &Adjustments::discount, discount);
                truth.tickets[id].adjustments.discount = discount;
            });
            reloadAsThePaymentScreen(db, id);
            break;
        }
        case 7:
            attempt([&] {
                const std::vector<OrderModel> lines = db.tickets().getTicketLines(id);
                if (lines.empty())
                    return;
                const OrderModel& line = lines.at(random() % lines.size());
                const bool voids = random() % 2;
                const double price = static_cast<double>(random() % 1500) / 100;
                db.transaction([&] {
                    if (voids)
                        db.lines().voidOrder(*line.id, "");
                    else
                        db.lines().changePrice(*line.id, price);
                    db.tickets().updateTicketPrice(id, subtotalOf(db.tickets().getTicketLines(id)));
                });
                // Wherever a merge on the other till has taken it.
                if (OrderModel* changed = truth.line(line.id.value_or(""))) {
                    if (voids)
                        changed->voidItem = 1;
                    else
                        changed->tempRate = price;
                }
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
            refundedOn = &second;
            refundingTill = &second;
            break;
        case 11:
            asSecond([&] {
                const auto gratuity = static_cast<double>(random() % 20);
                attempt([&] {
                    setPercent(second, id, &Adjustments::gratuity, gratuity);
                    truth.tickets[id].adjustments.gratuity = gratuity;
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
                const QString split = splitUnitOff(db, id, lines.front());
                lastStep += " split off to " + split;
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
            // till. Spending holds the customer across the shop, and a hold is released behind
            // the records of its spend: what the other till spent has arrived by then, those
            // still waiting to be sent included.
            drain();
            onEither([&](DatabaseController& till) {
                attempt([&] {
                    const qint64 before = toCents(credit(till, customerId));
                    const qint64 used = toCents(till.payments().payLater(id, customerId));
                    EXPECT_LE(used, before) << "credit: spent more than there was";
                    EXPECT_GE(used, 0);
                    EXPECT_EQ(toCents(credit(till, customerId)), before - used)
                        << "credit: what paid the ticket is not off the credit of the till";
                    // On the account, it owes what its money does not cover, where the till knew
                    // of every refund given back where the ticket was settled.
                    TicketTruth& ticket = truth.tickets[truth.owner(id)];
                    const bool knewEveryRefund =
                        std::ranges::all_of(ticket.givenBackSettledIds, [&](const QString& record) {
                            return till.box<PaymentRecordObject>()
                                .findBy(&PaymentRecordObject::recordId, record)
                                .has_value();
                        });
                    if (till.tickets().getTicketById(id)->ticketStatus == ticketStatuses::later
                        && knewEveryRefund)
                        ticket.settledCents.reset();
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
            // Staff can hand back only the units that are not back already.
            const int left = static_cast<int>(line.count) - line.refund.value_or(0);
            if (left < 1)
                break;
            const int units = 1 + static_cast<int>(random() % left);
            lastStep += QString(" return %1 of a line").arg(units);
            refundingTill = &db;
            attempt([&] {
                db.payments().refundTickets(
                    {.ticketId = id,
                     .selected = {{line, static_cast<double>(units)}},
                     .amount =
                         fromCents(taken > 0 ? static_cast<qint64>(random() % (taken + 1)) : 0),
                     .paymentName = "Cash"});
                // Units returned on two tills, neither knowing of the other, are the greater
                // of the two returns, as the same units handed back at either.
                if (OrderModel* returned = truth.line(line.id.value_or("")))
                    MoneyTruth::unitsReturned(*returned, line.refund.value_or(0) + units);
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
        case 28: {
            // One till's link to the back office works for a while, its reply lost at times.
            const bool replyLost = random() % 3 == 0;
            lastStep += replyLost ? " up-sync, reply lost" : " up-sync";
            onEither([&](DatabaseController& till) { upSyncOn(till, replyLost); });
            break;
        }
        case 29:
            lastStep += " down-sync";
            onEither([&](DatabaseController& till) { downSyncOn(till); });
            break;
        case 30:
            practiseTopUp();
            break;
        case 31: {
            // The table's tickets merged on one till, whatever the other is doing with them.
            lastStep += " merge";
            onEither([&](DatabaseController& till) { mergeOn(till); });
            break;
        }
        case 32:
            lastStep += " void";
            onEither([&](DatabaseController& till) {
                // A ticket that the till knows is merged is gone there: voiding it voids
                // nothing, its lines wherever the merge took them.
                const std::optional<TicketsObject> before = till.tickets().getTicketById(id);
                const bool knownMerged = before && before->ticketStatus == ticketStatuses::merged;
                attempt([&] {
                    till.tickets().voidTicket(id, "walked out");
                    if (knownMerged)
                        return;
                    truth.tickets[id].voided = true;
                    // No copy takes back a line's void: the lines stay voided wherever a merge on
                    // the other till, not known here, has taken them.
                    for (const OrderModel& line : till.tickets().getTicketLines(id)) {
                        if (OrderModel* voided = truth.line(line.id.value_or("")))
                            voided->voidItem = 1;
                    }
                });
            });
            break;
        case 33:
            kioskOrderPaidAtTheCounter();
            owner = QString();
            break;
        case 35:
            takeOffOnBoth(id);
            break;
        case 36:
            reloadFromBackOffice(id);
            break;
        case 37:
            practisePayment(id);
            break;
        case 38:
            owner = kioskOrderChargedLate();
            break;
        case 39:
            ownersWordAfterTheDownSync();
            break;
        default:
            // Where the back office drops this system's keys, its copy of a record comes to a
            // till before the relay's copy at times, and after it at others.
            if (keysDropped && random() % 4 == 0)
                recordBeforeItsFrame();
            if (acksHeard && random() % 4 == 0)
                loseFrame();
            deliver(toSecond, second, random() % 4);
            deliver(toFirst, db, random() % 4);
        }
        std::ignore = takeCrashReports();
        return owner;
    }

    /// A top-up in training mode on one till, perhaps a down-sync meanwhile, then the training
    /// wipe: none of it is money.
    void practiseTopUp()
    {
        const auto cents = 100 * static_cast<qint64>(1 + random() % 40);
        const bool downSync = random() % 3 == 0;
        lastStep += QString(" training top-up %1%2").arg(cents).arg(downSync ? " down-sync" : "");
        onEither([&](DatabaseController& till) {
            const qint64 before = toCents(credit(till, customerId));
            Pref::set(prefs::trainingMode, true);
            const auto off = qScopeGuard([] { Pref::set(prefs::trainingMode, false); });
            topUp(till, cents);
            if (downSync)
                downSyncOn(till);
            Pref::set(prefs::trainingMode, false);
            till.housekeeping().deleteTrainingData();
            if (!downSync)
                EXPECT_EQ(toCents(credit(till, customerId)), before)
                    << "credit: not what it was before training";
        });
    }
    /// A unit of one line paid in cash by itself, as the payment screen pays by items: the unit
    /// counts as paid on every till, whatever copy of the line comes from one that had not heard.
    void payByItems(const QString& id)
    {
        const std::optional<Bill> bill = Bill::load(db, id);
        const std::vector<OrderModel> lines = db.tickets().getTicketLines(id);
        if (!bill || bill->isWithdrawn() || lines.empty())
            return;
        const OrderModel line = lines.at(random() % lines.size());
        if (line.isVoid() || line.count - line.paidCount - line.refund.value_or(0) < 1)
            return;
        const double total = ticketTotal(lineAmount(line, 1), adjustmentsOf(bill->ticket));
        lastStep = QString("by items %1").arg(total);
        std::ignore = fast(payments->settle({.ticketId = id,
                                             .paymentName = "Cash",
                                             .tendered = amountText(total),
                                             .selection = {{line, 1}},
                                             .selectionTotal = total}));
        // What the step did on its till: an earlier card payment of the ticket, found first and
        // recorded in its place, pays no units.
        const std::optional<OrderObject> after =
            db.box<OrderObject>().findBy(&OrderObject::orderId, line.id.value_or(""));
        if (!after || after->paidcount <= line.paidCount)
            return;
        if (OrderModel* paid = truth.line(line.id.value_or("")))
            paid->paidCount = std::max(paid->paidCount, after->paidcount);
    }
    /// Units taken off one line on both tills at once, neither knowing of the other: a unit voided
    /// on one and split off on the other, or split off on each. Both stand.
    void takeOffOnBoth(const QString& id)
    {
        drain();
        const std::vector<OrderModel> lines = db.tickets().getTicketLines(id);
        const auto many = std::ranges::find_if(
            lines, [](const OrderModel& line) { return line.count >= 2 && !line.isVoid(); });
        const bool voidsHere = random() % 2;
        if (many == lines.end() || lines.size() < 2)
            return;
        const OrderModel line = *many;
        lastStep += voidsHere ? " take-off: a unit voided here, split there"
                              : " take-off: split here and there";
        attempt([&] {
            if (voidsHere)
                voidUnitOff(db, id, line);
            else
                std::ignore = splitUnitOff(db, id, line);
        });
        asSecond([&] { attempt([&] { std::ignore = splitUnitOff(second, id, line); }); });
    }
    /// The back office's copy of the ticket's lines pushed to a till, as its reload does: the
    /// copy that went up last, which may be older than what the tills have done since. Where
    /// the back office has none, a till sends the ticket up.
    void reloadFromBackOffice(const QString& id)
    {
        const bool up =
            random() % 3 == 0
            || shop.backOffice().find("orders", "ticket_id", id.toStdString()).is_null();
        lastStep += up ? " ticket up" : " ticket reloaded";
        onEither([&](DatabaseController& till) {
            SyncController& office = &till == &db ? backOffice : secondOffice;
            if (up) {
                for (const UpTable table : {UpTable::Tickets, UpTable::Orders})
                    std::ignore = fast(office.upSync(table));
            } else {
                std::ignore = fast(office.reloadTicket(id));
            }
        });
    }
    /// A real ticket paid in cash in training mode on one till, what the relay brings meanwhile,
    /// and the training wipe: none of it is money.
    void practisePayment(const QString& id)
    {
        const bool whole = random() % 2;
        const auto relayed = random() % 3;
        const bool onFirst = random() % 2;
        lastStep += QString(" training payment%1 on the %2")
                        .arg(whole ? " in full" : "")
                        .arg(onFirst ? "first" : "second");
        DatabaseController& till = onFirst ? db : second;
        onTill(till, [&] {
            Pref::set(prefs::trainingMode, true);
            const auto off = qScopeGuard([] { Pref::set(prefs::trainingMode, false); });
            attempt([&] {
                const std::optional<Bill> bill = Bill::load(till, id);
                if (!bill || bill->isWithdrawn() || bill->dueCents() <= 0)
                    return;
                const qint64 cents = whole ? bill->dueCents() : 1 + bill->dueCents() / 2;
                till.payments().updateTicketPayment(
                    {.ticketId = id,
                     .ticketStatus = whole ? ticketStatuses::paid : ticketStatuses::unpaid,
                     .subtotal = bill->subtotal,
                     .adjustments = adjustmentsOf(bill->ticket),
                     .amount = fromCents(cents),
                     .name = paymentNames::cash});
            });
        });
        // The other till is not in training mode while it takes what the relay brings.
        deliver(onFirst ? toSecond : toFirst, onFirst ? second : db, relayed);
        onTill(till, [&] { till.housekeeping().deleteTrainingData(); });
    }
    /// A kiosk order whose card says nothing until its window has closed, so that the kiosk
    /// withdraws it, and is charged after all: the charge is recorded on the withdrawn order,
    /// which shows overpaid and is placed nowhere again. Gives the order.
    QString kioskOrderChargedLate()
    {
        KioskCheckout kiosk{db, payments->taker(), events, printing};
        const qint64 lastTicket = lastTicketId();
        // A phone that takes its time pays within the half hour that its terminal waits: what the
        // bank holds now is decided before this order's window runs out.
        bank.heal();
        Pref::set(prefs::paymentType, cardBackEnd::tcpTerminal);
        Pref::set(prefs::surchargeEnable, false);
        bank.script({.held = true});
        lastStep += " kiosk card charged after its window";
        attempt([&] { std::ignore = fast(kiosk.place(kioskDraft(), KioskPayment::Card)); });
        const QString order = newKioskOrder(lastTicket);
        if (order.isEmpty())
            return order;
        lateChecks(
            static_cast<int>(PaymentRecovery::lateWindow / PaymentRecovery::lateCheckInterval) + 2);
        truth.tickets[order].voided = true;
        bank.heal();
        lateChecks(3);
        return order;
    }
    /// A top-up on one till reaches the other, flagged unsent by its owner; the owner sends it
    /// and the customer up, and the back office's copy of the customer comes down to the other
    /// before the owner's word that the record is up, and before the record itself at times.
    void ownersWordAfterTheDownSync()
    {
        const auto cents = 100 * static_cast<qint64>(1 + random() % 40);
        const bool onFirst = random() % 2;
        lastStep += QString(" top-up %1 on the %2, its word after the down-sync")
                        .arg(cents)
                        .arg(onFirst ? "first" : "second");
        drain();
        DatabaseController& owner = onFirst ? db : second;
        DatabaseController& other = onFirst ? second : db;
        onTill(owner, [&] { topUp(owner, cents); });
        deliver(onFirst ? toSecond : toFirst, other, (onFirst ? toSecond : toFirst).held.size());
        // The record goes up first, and the customer once it has.
        onTill(owner, [&] {
            upSyncOn(owner);
            upSyncOn(owner);
        });
        const bool customerAlone = random() % 2;
        onTill(other, [&] {
            if (customerAlone)
                downSyncOn(other, {DownTable::Customers});
            else
                downSyncOn(other);
        });
    }
    /// The table's open tickets merged on that till: their money goes where they went.
    void mergeOn(DatabaseController& till)
    {
        std::set<QString> merged;
        std::map<QString, bool> wasMerged;
        for (const auto& [id, ticket] : truth.tickets) {
            const std::optional<TicketsObject> stored = till.tickets().getTicketById(id);
            wasMerged[id] = stored && stored->ticketStatus == ticketStatuses::merged;
        }
        std::optional<TicketsObject> kept;
        attempt([&] { kept = till.tickets().mergeTable(tableId); });
        if (!kept)
            return;
        lastStep += " into " + kept->ticketId;
        for (auto& [id, ticket] : truth.tickets) {
            const std::optional<TicketsObject> stored = till.tickets().getTicketById(id);
            if (id == kept->ticketId || wasMerged[id] || !stored
                || stored->ticketStatus != ticketStatuses::merged)
                continue;
            merged.insert(id);
            // Its bank money is counted with the ticket that it joined, shop-wide.
            pooled.insert(id);
            pooled.insert(kept->ticketId);
            // Merged into another on the other till too, neither knowing: the later merge by
            // the clocks takes its lines, and its money with them.
            qint64 stamp = 0;
            for (const OrderObject& line : till.lines().getOrdersByTicketId(kept->ticketId)) {
                if (line.leftTicketId == id)
                    stamp = std::max(stamp, line.movedAt.value_or(0));
            }
            if (ticket.mergedInto
                && (ticket.mergedAt > stamp
                    || (ticket.mergedAt == stamp && *ticket.mergedInto > kept->ticketId)))
                continue;
            ticket.mergedInto = kept->ticketId;
            ticket.mergedAt = stamp;
            // Where the other till merged the kept one away meanwhile, on to where it went.
            truth.tickets[truth.owner(kept->ticketId)].lines.merge(ticket.lines);
            ticket.lines.clear();
        }
        // Lines that a split on the other till had taken elsewhere meanwhile.
        learnMoves(till, kept->ticketId, merged);
    }
    /// A kiosk order taken in cash at the counter, while at the kiosk its window closes with no
    /// word of its card, and the kiosk withdraws it.
    void kioskOrderPaidAtTheCounter()
    {
        const QString order =
            sendTicket({cartLine("Burger", 12, 2), cartLine("Cake", 8.4)},
                       {.ticketStatus = ticketStatuses::hold, .prefix = kioskTicketPrefix});
        kioskOrders.push_back(order);
        learnOrdered(db, order);
        truth.tickets[order].kiosk = true;
        lastStep += " kiosk order paid at the counter " + order;
        // As the kiosk sends its customer to the counter, and withdraws the order at the end of
        // the window.
        db.relay().relayKioskOrderToCounter(order);
        drain();
        const auto withdraw = [&] {
            if (db.tickets().withdrawUnpaidKioskOrder(order))
                db.relay().relayKioskOrderToCounter(order);
        };
        const bool withdrawnFirst = random() % 2;
        if (withdrawnFirst)
            withdraw();
        asSecond([&] {
            const std::optional<Bill> bill = Bill::load(second, order);
            ASSERT_TRUE(bill);
            second.payments().updateTicketPayment({.ticketId = order,
                                                   .ticketStatus = ticketStatuses::paid,
                                                   .subtotal = bill->subtotal,
                                                   .adjustments = adjustmentsOf(bill->ticket),
                                                   .amount = fromCents(bill->dueCents()),
                                                   .name = paymentNames::cash});
        });
        if (!withdrawnFirst)
            withdraw();
    }

    /// What the payment screen does after each change that staff make there, and when it next
    /// shows a ticket changed on the ordering screen: one that its money now covers is paid, and
    /// so is one whose lines there owe nothing, voided or returned, while it has taken nothing.
    void reloadAsThePaymentScreen(DatabaseController& till, const QString& id)
    {
        if (awaitsOwingNothing(till, id))
            truth.tickets[truth.owner(id)].paidOwingNothing = true;
        Checkout{till, &till == &db ? static_cast<Prompts&>(prompts) : secondPrompts, id, [] {}}
            .loadData();
    }
    /// The ticket awaits payment on the till, its lines there owe nothing and it has taken
    /// nothing: the payment screen takes it as paid.
    [[nodiscard]] bool awaitsOwingNothing(DatabaseController& till, const QString& id)
    {
        const TillView view = tillView(till, id);
        const std::optional<TicketsObject> stored = till.tickets().getTicketById(id);
        const bool awaited =
            stored
            && (isOpenStatus(stored->ticketStatus) || stored->ticketStatus == ticketStatuses::later
                || stored->ticketStatus == ticketStatuses::tab);
        return awaited && !view.lines.empty() && view.owedCents == 0 && view.takenCents == 0
               && view.paidInCents == 0;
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
            if (order.ticketId.startsWith(kioskTicketPrefix)) {
                found = kioskOrders.emplace_back(order.ticketId);
                learnOrdered(db, found);
                truth.tickets[found].kiosk = true;
                // The draft carries none: what the card added comes from the bank.
                truth.tickets[found].adjustments.surcharge = 0;
            }
        }
        return found;
    }

    /// As the till knew the ticket.
    [[nodiscard]] TillView tillView(DatabaseController& till, const QString& id)
    {
        const auto ticket = truth.tickets.find(truth.owner(id));
        return tillViewOf(till, id,
                          ticket != truth.tickets.end() && ticket->second.givenBackSettled);
    }

    /// On that till, as itself.
    void onTill(DatabaseController& till, const std::function<void()>& action)
    {
        if (&till == &second)
            asSecond(action);
        else
            action();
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
    [[nodiscard]] bool unrecordedCharge(std::optional<qint64> cents,
                                        const std::optional<QString>& service)
    {
        if (charged() <= bankedCents())
            return false;
        if (!cents)
            return true;
        for (std::size_t index = firstTransaction; index < bank.transactions().size(); ++index) {
            const sandbox::Transaction& transaction = bank.transactions()[index];
            if (transaction.isCharged() && transaction.cents == *cents
                && (!service || transaction.service == *service))
                return true;
        }
        return false;
    }

    HonestStaff staff{[this](std::optional<qint64> cents, const std::optional<QString>& service) {
        return unrecordedCharge(cents, service);
    }};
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
        [this](std::optional<qint64> cents, const std::optional<QString>& service) {
            return unrecordedCharge(cents, service);
        }};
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
    /// What really happened in the sequence.
    MoneyTruth truth;
    std::vector<QString> tickets;
    std::vector<QString> kioskOrders;
    /// Tickets that a payment over several has paid, whose bank money is counted only shop-wide.
    std::set<QString> pooled;
    /// The customer of the sequence, and the table of its tickets.
    QString customerId;
    qint64 tableId = 0;
    /// Of vouchers made and not yet claimed.
    std::vector<QString> voucherCodes;
    std::mt19937 engine;
    bool interrupted = false;
    /// What the latest step did, for the trace of a failure.
    QString lastStep;
    int seedNow = 0;
    /// Within `asSecond`.
    bool actingAsSecond = false;
    /// The sequence's back office keeps none of this system's own keys.
    bool keysDropped = false;
    /// The sequence hears acknowledgements, and sends again what was not acknowledged.
    bool acksHeard = false;
    /// An acknowledgement on its way to the till that relayed the copy.
    struct Ack {
        DatabaseController* to = nullptr;
        QString type;
        QString key;
        /// The copy that it names, as the peer echoes it; none from a peer that does not.
        qint64 copy = 0;
    };
    std::vector<Ack> acks;
    /// The till on which the latest step gave money back without choosing lines, if any.
    DatabaseController* refundedOn = nullptr;
    /// The till on which the latest step gave money back, with lines or without, if any.
    DatabaseController* refundingTill = nullptr;
    /// The bank transactions whose surcharge the model has put on their tickets.
    std::set<std::size_t> surchargesLearnt;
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
            const QString refunded = truth.owner(on);
            const std::map<DatabaseController*, TillView> viewsBefore{
                {&db, tillView(db, on)}, {&second, tillView(second, on)}};
            const std::optional<QString> owner = step(on);
            // A script that no transaction took would decide a later step's.
            bank.forgetScripts();
            for (std::size_t index = before; index < bank.transactions().size(); ++index)
                transactionOwners[index] = owner.value_or(on);
            if (qEnvironmentVariableIsSet("MONEY_TRACE")) {
                qInfo() << "step" << n << lastStep << "shown" << staff.shown << "journal"
                        << db.journal().openAttempts().size() << "charged" << charged()
                        << "recorded" << bankedCents() << "credit" << truth.creditCents
                        << toCents(credit(db, customerId)) << toCents(credit(second, customerId));
                staff.shown.clear();
                traceCredit("step");
                traceLines();
            }
            const std::size_t known = truth.records.size();
            const std::map<QString, PaymentRecordObject> recordsBefore = truth.records;
            learnRecords();
            learnSurcharges();
            if (refundedOn && truth.records.size() > known) {
                const TillView& before = viewsBefore.at(refundedOn);
                truth.refundedWithoutLines(before.lines, before.covered, before.overpaidCents,
                                           before.takenCents
                                               - refundedOn->payments().takenCents(on));
            }
            // All that the till knew taken given back, where it had the ticket settled or kept
            // nothing that it came to: refunded, as one refund of all that was taken leaves it.
            // Not a ticket merged away meanwhile on the other till: the one that took it owes
            // what the two come to, the refund given back owing.
            if (refundingTill && refunded == on) {
                const TillView& before = viewsBefore.at(refundingTill);
                if (before.takenCents > 0 && tillView(*refundingTill, on).takenCents == 0
                    && (before.settled || (before.owedCents == 0 && !before.lines.empty())))
                    truth.tickets[refunded].refundClosed = true;
            }
            // Money given back where the ticket was settled, as that till knew it: a settle of what
            // its lines came to there, which the refund leaves standing. A ticket merged away
            // meanwhile on the other till is settled no more: the ticket that took it owes what
            // the two come to together, and the refund joins it as one given back owing.
            if (refundingTill && refunded == on && viewsBefore.at(refundingTill).settled
                && tillView(*refundingTill, on).takenCents
                       < viewsBefore.at(refundingTill).takenCents) {
                TicketTruth& ticket = truth.tickets[refunded];
                ticket.givenBackSettled = true;
                ticket.settledCents = std::max(ticket.settledCents.value_or(0),
                                               viewsBefore.at(refundingTill).owedCents);
                const qint64 keptThere = keptCents(*refundingTill, on);
                ticket.settledUpToCents =
                    std::min(ticket.settledUpToCents.value_or(keptThere), keptThere);
                for (const auto& [recordId, record] : truth.records) {
                    if (record.amount < 0 && !recordsBefore.contains(recordId)
                        && truth.owner(record.ticketId.value_or("")) == refunded)
                        ticket.givenBackSettledIds.insert(recordId);
                }
            }
            checkBooks(QString("seed %1 step %2: %3").arg(seed).arg(n).arg(lastStep));
            if (HasFailure())
                return;
        }
        restartAndResolve();
        learnRecords();
        checkBooks(QString("seed %1 after the restart").arg(seed));
        checkClosed();
        learnSurcharges();
        catchUp();
        learnRecords();
        checkTruth(QString("seed %1 at the end").arg(seed));
        checkKioskOrders();
        if (HasFailure())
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
