/*
 * Checks which sales the cleaning jobs remove and that a sale goes or stays as a whole. Each test
 * stores sales spread over four boxes and a queue in the side store, runs the nightly purge, the
 * training wipe or the full wipe, and compares the keys left in every place. Marks set by kitchen
 * displays live in the preferences, outside both stores, so they are checked separately.
 */
#include "support/data_fixture.h"

namespace vanu::test {
namespace {

class HousekeepingTest : public DataFixture {
protected:
    /// A ticket with a line, a modifier and a payment, whose keys are all `key`.
    struct Sale {
        QString key;
        // In each of these flags, 1 means the record was accepted and 0 that it still has to be
        // sent.
        int ticketSync = 1;
        int lineSync = 1;
        int modifierSync = 1;
        int paymentSync = 1;
        // Zero is the epoch, so a sale is long out of date unless a test gives it a time. Only an
        // unsent part can then save it from the purge.
        qint64 ticketChangedAt = 0;
        bool training = false;
    };

    // One key links the line to its ticket and the modifier to its line, and is also queued in the
    // side store.
    void store(const Sale& sale)
    {
        db.box<TicketsObject>().put(TicketsObject{.ticketId = sale.key,
                                                  .isSync = sale.ticketSync,
                                                  .updateAt = sale.ticketChangedAt,
                                                  .trainingMode = sale.training});
        db.box<OrderObject>().put(OrderObject{.isSync = sale.lineSync,
                                              .orderId = sale.key,
                                              .ticketId = sale.key,
                                              .trainingMode = sale.training});
        db.box<OrderModifierObject>().put(OrderModifierObject{.ordermodifierId = sale.key,
                                                              .orderId = sale.key,
                                                              .isSync = sale.modifierSync,
                                                              .trainingMode = sale.training});
        // The date stays 0 even for a recent sale, so it is the ticket's time of change that has
        // to protect it.
        db.box<PaymentRecordObject>().put(PaymentRecordObject{.recordId = sale.key,
                                                              .ticketId = sale.key,
                                                              .date = 0,
                                                              .isSync = sale.paymentSync,
                                                              .trainingMode = sale.training});
        db.sideStore().addSyncModel(relayTypes::order, sale.key);
    }

    template <typename T>
    static QStringList keysOf(Box<T> box, QString T::* key)
    {
        QStringList keys;
        for (const T& record : box.all())
            keys << record.*key;
        return keys;
    }

    // Compares whole lists, order included, so both a lost part and a leftover one fail the test.
    void expectWholeSales(const QStringList& keys)
    {
        EXPECT_EQ(keysOf(db.box<TicketsObject>(), &TicketsObject::ticketId), keys);
        EXPECT_EQ(keysOf(db.box<OrderObject>(), &OrderObject::orderId), keys);
        EXPECT_EQ(keysOf(db.box<OrderModifierObject>(), &OrderModifierObject::orderId), keys);
        EXPECT_EQ(keysOf(db.box<PaymentRecordObject>(), &PaymentRecordObject::recordId), keys);
    }

    static void markDone(const QStringList& lineIds)
    {
        for (const QString& lineId : lineIds)
            Pref::setPrefBool(CartLineAccess::doneMarkKey(lineId), true);
    }

    /// The lines that a kitchen display has marked done, of those `store` makes.
    static QStringList doneMarks()
    {
        QStringList marked;
        // Marks are looked up one line at a time, so a test that stores a sale under a new key
        // must add it here, or its mark goes unseen.
        for (const char* lineId : {"old", "recent", "ticket", "line", "modifier", "payment",
                                   "training", "real", "sale"}) {
            if (Pref::contains(CartLineAccess::doneMarkKey(lineId)))
                marked << lineId;
        }
        return marked;
    }

    QStringList queuedKeys()
    {
        return keysOf(db.sideStore().store().box<SyncEnsure>(), &SyncEnsure::typeId);
    }
};

TEST_F(HousekeepingTest, TheNightlyPurgeKeepsWholeEverySaleThatIsRecentOrNotAccepted)
{
    // Set before the sales are stored, because their ages are counted back from this clock.
    clock.setTime(QDateTime(QDate(2026, 3, 20), QTime(3, 58)));
    store({.key = "old", .ticketChangedAt = Clock::now().addDays(-11).toMSecsSinceEpoch()});
    store({.key = "recent", .ticketChangedAt = Clock::now().addDays(-9).toMSecsSinceEpoch()});
    store({.key = "ticket", .ticketSync = 0});
    store({.key = "line", .lineSync = 0});
    store({.key = "modifier", .modifierSync = 0});
    store({.key = "payment", .paymentSync = 0});
    // Nothing of this sale was sent, yet the purge takes it: being unsent protects real sales
    // only.
    store({"training", 0, 0, 0, 0, 0, true});
    db.startJobs();

    // At 3:59 all seven sales are still there. Two more minutes carry the clock past 4:00, and the
    // purge has run.
    clock.advance(1min);
    EXPECT_EQ(db.box<TicketsObject>().query().count(), 7);
    markDone({"old", "recent", "training"});
    clock.advance(2min);

    const QStringList kept{"recent", "ticket", "line", "modifier", "payment"};
    expectWholeSales(kept);
    EXPECT_EQ(queuedKeys(), kept);
    // A kitchen display's marks of the lines go with them.
    EXPECT_EQ(doneMarks(), QStringList{"recent"});
}

// The real sale is out of date and fully synced, so it would fall to the nightly purge; this wipe
// must go by the training flag alone.
TEST_F(HousekeepingTest, TheTrainingWipeTakesOnlyTrainingSales)
{
    store({.key = "real"});
    store({.key = "training", .training = true});
    markDone({"real", "training"});
    db.housekeeping().deleteTrainingData();
    expectWholeSales({"real"});
    EXPECT_EQ(doneMarks(), QStringList{"real"});
}

TEST_F(HousekeepingTest, TheFullWipeEmptiesBothStoresAndAsksForEverythingAgain)
{
    store({.key = "sale"});
    markDone({"sale"});
    (void)cartLine("Latte", 5);
    // Makes sure that the product is there to be wiped, or the empty search below would mean
    // nothing.
    EXPECT_EQ(db.menu().filterProducts("Latte").size(), 1U);
    Pref::setPref("PRODUCT_TIME", "1773135660");
    Pref::setPref("ORDER_ALERT_TIME", "15");

    db.housekeeping().deleteDb();

    expectWholeSales({});
    EXPECT_TRUE(queuedKeys().isEmpty() && db.menu().filterProducts("Latte").empty());
    // The time is set back to "0" and not removed, which the empty default would reveal. The alert
    // time is a setting, and the wipe leaves it alone.
    EXPECT_EQ(Pref::getPref("PRODUCT_TIME", ""), "0");
    EXPECT_EQ(Pref::getPref("ORDER_ALERT_TIME", ""), "15");
    EXPECT_EQ(doneMarks(), QStringList());
}

} // namespace
} // namespace vanu::test
