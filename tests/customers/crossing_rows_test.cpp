// Money that crosses between terminals, one case for each way in which it went wrong on the way,
// and the sound result now.
#include "customers/two_tills.h"
#include "data/down_sync_writer.h"
#include "services/backoffice/up_table.h"
#include "support/log_capture.h"

#include <map>

namespace vanu::test {
namespace {

constexpr char ana[] = "c-ana";
constexpr char ben[] = "c-ben";

class CrossingRows : public TwoTills {
public:
    struct Row {
        const char* name;
        void (CrossingRows::*run)();
        /// Only the key of the records that the back office's credit counts tells its case apart.
        bool needsKeys = false;
    };

    void aTopUpRelayedBeforeItGoesUp();
    void aTopUpWhoseUpSyncReplyIsLost();
    void aCreditGoneUpThatAPeerSendsUpWithout();
    void aCustomerSentUpBeforeATopUpWhoseReplyIsLost();
    void aTopUpWhoseReplyIsLostComingDownToAPeerThatSpentIt();
    void aTopUpGoneUpBesideASpendThatHasNotComingDownFromAnotherTillsCredit();
    void aRelayedCreditRecordThatMoves();
    void aPeersTopUpWhoseOwnersWordIsSlowerThanTheDownSync();
    void aCreditThatTheBackOfficesStaffChange();
    void aNewCustomerWithACreditBeyondTheTillsLimit();
    void trainingMoney();

protected:
    CrossingRows()
    {
        office[ana] = 50;
        downSync(db);
        downSync(second);
    }

    /// What the back office keeps of the accounts: the credit that it was last sent, and the
    /// records, with the flags that they went up with.
    std::map<QString, double> office;
    std::map<QString, PaymentRecordObject> officeRecords;
    /// Unless it drops them, the key of the records that the credit sent counts, which a change
    /// of the credit keeps.
    bool officeKeepsKeys = true;
    std::map<QString, std::optional<QString>> officeCounts;

    /// The till's customers and records go up as its up-sync sends them; a lost reply leaves
    /// them at the back office and the till none the wiser.
    void upSync(DatabaseController& till, bool replyLost = false)
    {
        for (const UpTable table : {UpTable::Customers, UpTable::PaymentRecords}) {
            const UpBatch batch = rowOf(table).collectUnsynced(till);
            for (const Json& item : batch.records) {
                if (table == UpTable::Customers) {
                    const CustomerObject customer = fromJson<CustomerObject>(item);
                    office[customer.customerId] = customer.credit;
                    officeCounts[customer.customerId] =
                        officeKeepsKeys ? customer.creditCounts : std::nullopt;
                } else {
                    PaymentRecordObject record = fromJson<PaymentRecordObject>(item);
                    if (!officeKeepsKeys)
                        record.makerSeq.reset();
                    officeRecords[record.recordId] = record;
                }
            }
            if (!replyLost)
                std::ignore = batch.complete(Json{{"status", true}});
        }
    }
    [[nodiscard]] std::vector<CustomerObject> officeCustomers()
    {
        std::vector<CustomerObject> customers;
        for (const auto& [customerId, credit] : office) {
            CustomerObject& customer =
                customers.emplace_back(CustomerObject{.customerId = customerId, .credit = credit});
            customer.isSync = 1;
            customer.creditCounts = officeCounts[customerId];
        }
        return customers;
    }
    /// One reply with every customer that the back office has, and none of its records.
    void downSyncCustomers(DatabaseController& till)
    {
        const std::vector<CustomerObject> customers = officeCustomers();
        till.downSync().storeReply([&] { till.downSync().write(customers); });
    }
    /// One reply with every customer and record that the back office has.
    void downSync(DatabaseController& till, bool recordsFirst = false)
    {
        const std::vector<CustomerObject> customers = officeCustomers();
        std::vector<PaymentRecordObject> records;
        for (const auto& [recordId, record] : officeRecords)
            records.push_back(record);
        till.downSync().storeReply([&] {
            if (recordsFirst)
                till.downSync().write(records);
            till.downSync().write(customers);
            if (!recordsFirst)
                till.downSync().write(records);
        });
    }
    [[nodiscard]] qint64 officeCents(const QString& customerId)
    {
        return toCents(office[customerId]);
    }
    /// The account pays `amount` on `till`, made by `terminal`, as a record alone.
    static void spend(DatabaseController& till, qint64 terminal, const QString& customerId,
                      double amount)
    {
        PaymentRecordObject record = PaymentAccess::newRecord("Customer", -amount);
        record.recordId = newRecordKey(terminal) + "spend";
        record.customerId = customerId;
        record.credit = 1;
        till.payments().insertPaymentRecord(record);
    }
    /// Once the links have caught up, every terminal and the back office hold what is there.
    void catchUp(const QString& customerId, qint64 cents)
    {
        for (int round = 0; round < 3; ++round) {
            upSync(db);
            asSecond([&] { upSync(second); });
            deliverAll();
        }
        downSync(db);
        asSecond([&] { downSync(second); });
        EXPECT_EQ(officeCents(customerId), cents);
        EXPECT_EQ(creditCents(db, customerId), cents);
        EXPECT_EQ(creditCents(second, customerId), cents);
    }
    [[nodiscard]] static PaymentRecordObject creditRecord(const QString& id, double amount)
    {
        PaymentRecordObject record = PaymentAccess::newRecord("Cash", amount);
        record.recordId = id;
        record.customerId = ana;
        record.terminalId = secondTerminal;
        record.credit = 1;
        record.isSync = 1;
        return record;
    }
};

void CrossingRows::aTopUpRelayedBeforeItGoesUp()
{
    // The first till's link to the back office is down; the other hears of its top-up.
    db.customers().addCreditToCustomer(ana, 20, "Cash");
    deliverAll();
    EXPECT_EQ(creditCents(second, ana), 7000);
    upSync(second);
    EXPECT_EQ(officeCents(ana), 5000) << "the back office lacks the record that 70.00 counts";
    downSync(db);
    EXPECT_EQ(creditCents(db, ana), 7000);
    // The link is back: the record goes up, and the other till hears so, then the customers.
    upSync(db);
    deliverAll();
    upSync(db);
    upSync(second);
    EXPECT_EQ(officeCents(ana), 7000);
    downSync(db);
    downSync(second);
    EXPECT_EQ(creditCents(db, ana), 7000);
    EXPECT_EQ(creditCents(second, ana), 7000);
    upSync(db);
    EXPECT_EQ(officeCents(ana), 7000);
    // The word that a top-up is up overtakes its first copy.
    db.customers().addCreditToCustomer(ana, 5, "Cash");
    upSync(db);
    deliverAll();
    EXPECT_FALSE(second.customers().hasCreditToSendUp(ana));
    upSync(db);
    upSync(second);
    EXPECT_EQ(officeCents(ana), 7500);
}

void CrossingRows::aTopUpWhoseUpSyncReplyIsLost()
{
    for (const bool recordsFirst : {false, true}) {
        SCOPED_TRACE(recordsFirst ? "records first" : "customers first");
        const qint64 before = creditCents(db, ana);
        db.customers().addCreditToCustomer(ana, 20, "Cash");
        upSync(db, true);
        // A till that has the record from the back office sends up the credit that counts it.
        office[ana] = fromCents(before + 2000);
        downSync(db, recordsFirst);
        EXPECT_EQ(creditCents(db, ana), before + 2000);
        EXPECT_FALSE(db.customers().hasCreditToSendUp(ana));
        EXPECT_EQ(db.upSync().countUnsynced<PaymentRecordObject>(), 0) << "it is up";
    }
    // Another till's record, which went up with its flag 0, beside the credit that counts it.
    const qint64 before = creditCents(db, ana);
    PaymentRecordObject there = creditRecord("there", 5);
    there.isSync = 0;
    officeRecords[there.recordId] = there;
    office[ana] = fromCents(before + 500);
    downSync(db, true);
    EXPECT_EQ(creditCents(db, ana), before + 500);
    EXPECT_EQ(db.upSync().countUnsynced<PaymentRecordObject>(), 0) << "it goes up from there";
    upSync(db);
    EXPECT_EQ(officeCents(ana), before + 500);
}

void CrossingRows::aCreditGoneUpThatAPeerSendsUpWithout()
{
    const auto moveOnSecond = [&](const QString& customerId, double amount) {
        asSecond([&] {
            PaymentRecordObject record = PaymentAccess::newRecord("Cash", amount);
            record.recordId = newRecordKey(secondTerminal) + customerId;
            record.customerId = customerId;
            record.credit = 1;
            second.payments().insertPaymentRecord(record);
            // The record goes up; its customer waits for the next up-sync.
            upSync(second);
        });
    };
    const auto agreeOn = [&](const QString& customerId, qint64 cents) {
        asSecond([&] {
            downSync(second);
            EXPECT_EQ(creditCents(second, customerId), cents) << "the credit sent lacks it";
            upSync(second);
        });
        deliverAll();
        upSync(db);
        downSync(db);
        asSecond([&] { downSync(second); });
        EXPECT_EQ(officeCents(customerId), cents);
        EXPECT_EQ(creditCents(db, customerId), cents);
        EXPECT_EQ(creditCents(second, customerId), cents);
        EXPECT_EQ(db.upSync().countUnsynced<CustomerObject>(), 0) << "answered, it is sent";
    };
    // A customer new here, whom the second till has only by relay, tops up there; the relay to
    // this till is slow, and this till sends the customer up with nothing.
    db.customers().addCustomer({.customerId = ben, .name = "Ben Hill"});
    deliverAll();
    moveOnSecond(ben, 15);
    upSync(db);
    EXPECT_EQ(officeCents(ben), 0);
    agreeOn(ben, 1500);
    // A top-up here that the second has heard of; the account pays there, and this till sends up
    // the credit without that.
    const qint64 before = creditCents(db, ana);
    db.customers().addCreditToCustomer(ana, 14, "Cash");
    deliverAll();
    moveOnSecond(ana, -11.78);
    upSync(db);
    upSync(db);
    EXPECT_EQ(officeCents(ana), before + 1400);
    agreeOn(ana, before + 1400 - 1178);
}

void CrossingRows::aTopUpWhoseReplyIsLostComingDownToAPeerThatSpentIt()
{
    // A customer made here goes up with nothing; the other till has him by relay alone. A top-up
    // here goes up unanswered, so he waits here, and the other till, which heard of it by relay,
    // spends it. The back office has the record, and still the 0.00 that no credit counting it
    // has replaced.
    db.customers().addCustomer({.customerId = ben, .name = "Ben Hill"});
    upSync(db);
    db.customers().addCreditToCustomer(ben, 20, "Cash");
    deliverAll();
    upSync(db, true);
    asSecond([&] { spend(second, secondTerminal, ben, 20); });
    EXPECT_EQ(officeCents(ben), 0);
    for (const bool recordsFirst : {false, true}) {
        SCOPED_TRACE(recordsFirst ? "records first" : "customers first");
        asSecond([&] { downSync(second, recordsFirst); });
        EXPECT_EQ(creditCents(second, ben), 0) << "the credit sent lacks the top-up";
    }
    catchUp(ben, 0);
}

void CrossingRows::aTopUpGoneUpBesideASpendThatHasNotComingDownFromAnotherTillsCredit()
{
    // A customer made here goes up with nothing. The other till, which has him by relay alone,
    // tops up 6.00 and sends the record up; the customer waits there, as the account has paid
    // 4.77 here, which has not gone up. The back office's 0.00 counts neither.
    db.customers().addCustomer({.customerId = ben, .name = "Ben Hill"});
    upSync(db);
    deliverAll();
    asSecond([&] { second.customers().addCreditToCustomer(ben, 6, "Cash"); });
    deliverAll();
    spend(db, ownTerminal, ben, 4.77);
    deliverAll();
    asSecond([&] {
        upSync(second);
        EXPECT_EQ(officeCents(ben), 0);
        downSync(second);
        EXPECT_EQ(creditCents(second, ben), 123) << "0.00 lacks the top-up as well as the spend";
    });
    catchUp(ben, 123);
}

void CrossingRows::aCustomerSentUpBeforeATopUpWhoseReplyIsLost()
{
    // Made here and sent up with nothing; the back office keeps 0.00 while the top-up goes up
    // unanswered, and the account pays the ticket.
    db.customers().addCustomer({.customerId = ben, .name = "Ben Hill"});
    upSync(db);
    db.customers().addCreditToCustomer(ben, 50, "Cash");
    upSync(db, true);
    EXPECT_EQ(db.payments().payLater(ticketId, ben), 32.4);
    downSync(db);
    EXPECT_EQ(creditCents(db, ben), 1760) << "0.00 is the credit sent before the top-up";
    upSync(db);
    upSync(db);
    EXPECT_EQ(officeCents(ben), 1760);
}

void CrossingRows::aRelayedCreditRecordThatMoves()
{
    db.customers().addCustomer({.customerId = ben, .name = "Ben Hill"});
    const qint64 anas = creditCents(db, ana);
    PaymentRecordObject topUp = creditRecord("moving", 10);
    db.relay().receive(relayTypes::paymentRecord, toJson(topUp));
    EXPECT_EQ(creditCents(db, ana), anas + 1000);
    // The same record again, for another customer.
    topUp.customerId = ben;
    db.relay().receive(relayTypes::paymentRecord, toJson(topUp));
    EXPECT_EQ(creditCents(db, ana), anas);
    EXPECT_EQ(creditCents(db, ben), 1000);
    // Again, spent on a ticket; then on another.
    topUp.ticketId = ticketId;
    db.relay().receive(relayTypes::paymentRecord, toJson(topUp));
    EXPECT_EQ(creditCents(db, ben), 0);
    EXPECT_EQ(ticket().paid, 10);
    topUp.ticketId = sendTicket({cartLine("Tea", 5)});
    db.relay().receive(relayTypes::paymentRecord, toJson(topUp));
    EXPECT_EQ(ticket().paid, 0) << "the ticket that it left";
    EXPECT_EQ(db.payments().dueCents(ticketId), 3240);
    // The back office files it under the first ticket again: the tea owes again.
    const QString tea = *topUp.ticketId;
    topUp.ticketId = ticketId;
    officeRecords[topUp.recordId] = topUp;
    downSync(db);
    EXPECT_EQ(ticket().paid, 10);
    EXPECT_EQ(db.tickets().getTicketById(tea)->paid, 0) << "the ticket that it left";
}

void CrossingRows::aPeersTopUpWhoseOwnersWordIsSlowerThanTheDownSync()
{
    // The other till's top-up of 10.00 comes here before it goes up; that till sends it up and
    // then the customer with 60.00. Its word that the record is up, the record's copy from the
    // back office and the back office's 60.00 then come here in every order.
    enum Word { credit, record, ownersWord };
    const std::vector<std::vector<Word>> orders = {
        {credit, record, ownersWord}, {credit, ownersWord, record}, {record, credit, ownersWord},
        {record, ownersWord, credit}, {ownersWord, credit, record}, {ownersWord, record, credit}};
    qint64 expected = officeCents(ana);
    for (const std::vector<Word>& order : orders) {
        SCOPED_TRACE(testing::PrintToString(order));
        asSecond([&] { second.customers().addCreditToCustomer(ana, 10, "Cash"); });
        expected += 1000;
        deliverAll();
        EXPECT_EQ(creditCents(db, ana), expected);
        asSecond([&] {
            upSync(second);
            upSync(second);
        });
        EXPECT_EQ(officeCents(ana), expected);
        for (const Word word : order) {
            if (word == credit)
                downSyncCustomers(db);
            else if (word == record)
                downSync(db);
            else
                asSecond([&] { deliverBackwards(toFirst, db); });
            EXPECT_EQ(creditCents(db, ana), expected) << word;
        }
        downSyncCustomers(db);
        EXPECT_EQ(creditCents(db, ana), expected) << "the same credit again";
        upSync(db);
        EXPECT_EQ(officeCents(ana), expected);
    }
    catchUp(ana, expected);
}

void CrossingRows::aCreditThatTheBackOfficesStaffChange()
{
    // The back office holds 60.00 from this till; the other till's top-up of 5.00 goes up after
    // it, and its word comes here.
    db.customers().addCreditToCustomer(ana, 10, "Cash");
    upSync(db);
    upSync(db);
    EXPECT_EQ(officeCents(ana), 6000);
    asSecond([&] { second.customers().addCreditToCustomer(ana, 5, "Cash"); });
    deliverAll();
    asSecond([&] { upSync(second); });
    deliverAll();
    EXPECT_EQ(creditCents(db, ana), 6500);
    // Its staff make it 90.00, counting what it has, whatever key it kept from the 60.00.
    office[ana] = 90;
    downSyncCustomers(db);
    EXPECT_EQ(creditCents(db, ana), 9000);
}

void CrossingRows::aNewCustomerWithACreditBeyondTheTillsLimit()
{
    const LogCapture log;
    office["rich"] = 1e300;
    office["richer"] = 2'000'000;
    downSync(db);
    EXPECT_TRUE(log.contains("A credit beyond the till's limit is left out"));
    EXPECT_EQ(creditCents(db, "rich"), 0);
    EXPECT_EQ(creditCents(db, "richer"), 0);
    EXPECT_EQ(db.customers().getCustomerById("rich")->creditBase, 0);
    // A credit that a till can hold is taken.
    office["richer"] = 30;
    downSync(db);
    EXPECT_EQ(creditCents(db, "richer"), 3000);
}

void CrossingRows::trainingMoney()
{
    Pref::set(prefs::trainingMode, true);
    db.customers().addCreditToCustomer(ana, 20, "Cash");
    EXPECT_EQ(db.payments().payLater(ticketId, ana), 32.4);
    EXPECT_EQ(creditCents(db, ana), 3760);
    deliverAll();
    EXPECT_EQ(creditCents(second, ana), 5000);
    // The back office's staff change the credit meanwhile.
    office[ana] = 80;
    downSync(db);
    EXPECT_EQ(creditCents(db, ana), 8000 + 2000 - 3240);
    Pref::set(prefs::trainingMode, false);
    db.housekeeping().deleteTrainingData();
    EXPECT_EQ(creditCents(db, ana), 8000);
    upSync(db);
    EXPECT_EQ(officeCents(ana), 8000);
    EXPECT_EQ(db.customers().getCustomerById(ana)->isSync, 1) << "nothing of it goes up";
}

/// Each row with a back office that keeps the key of the records that a credit counts, and with
/// one that drops it, where the tills reckon without it.
class CrossingRowsTable : public CrossingRows,
                          public testing::WithParamInterface<std::tuple<CrossingRows::Row, bool>> {
};

TEST_P(CrossingRowsTable, EndsWithWhatReallyMoved)
{
    const auto& [row, keepsKeys] = GetParam();
    if (!keepsKeys && row.needsKeys)
        GTEST_SKIP() << "without the key the figures are all there is to go by";
    officeKeepsKeys = keepsKeys;
    (this->*row.run)();
}

const CrossingRows::Row rows[] = {
    {"ATopUpRelayedBeforeItGoesUp", &CrossingRows::aTopUpRelayedBeforeItGoesUp},
    {"ATopUpWhoseUpSyncReplyIsLost", &CrossingRows::aTopUpWhoseUpSyncReplyIsLost},
    {"ACreditGoneUpThatAPeerSendsUpWithout", &CrossingRows::aCreditGoneUpThatAPeerSendsUpWithout},
    {"ACustomerSentUpBeforeATopUpWhoseReplyIsLost",
     &CrossingRows::aCustomerSentUpBeforeATopUpWhoseReplyIsLost},
    {"ATopUpWhoseReplyIsLostComingDownToAPeerThatSpentIt",
     &CrossingRows::aTopUpWhoseReplyIsLostComingDownToAPeerThatSpentIt},
    {"ATopUpGoneUpBesideASpendThatHasNotComingDownFromAnotherTillsCredit",
     &CrossingRows::aTopUpGoneUpBesideASpendThatHasNotComingDownFromAnotherTillsCredit},
    {"ARelayedCreditRecordThatMoves", &CrossingRows::aRelayedCreditRecordThatMoves},
    {"APeersTopUpWhoseOwnersWordIsSlowerThanTheDownSync",
     &CrossingRows::aPeersTopUpWhoseOwnersWordIsSlowerThanTheDownSync, true},
    {"ACreditThatTheBackOfficesStaffChange", &CrossingRows::aCreditThatTheBackOfficesStaffChange},
    {"ANewCustomerWithACreditBeyondTheTillsLimit",
     &CrossingRows::aNewCustomerWithACreditBeyondTheTillsLimit},
    {"TrainingMoney", &CrossingRows::trainingMoney},
};

INSTANTIATE_TEST_SUITE_P(Rows, CrossingRowsTable,
                         testing::Combine(testing::ValuesIn(rows), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) ? "" : "WithoutKeys");
                         });

} // namespace
} // namespace vanu::test
