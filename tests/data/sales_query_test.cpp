/*
 * Runs the ticket and customer lists over a handful of stored rows and compares the ids found,
 * order included. It then asks SQLite how it would run the statements that the two databases have
 * prepared, and fails on one that walks through a table. Statements come from each database's own
 * record, so a query is checked only if the test has run it first; that is why some calls below
 * throw their results away. A last test follows a deleted customer through the lists.
 */
#include "support/data_fixture.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;

class SalesQueryTest : public DataFixture {
protected:
    // Joins the ids in the order found, so that one comparison checks both the choice and the
    // order; an empty list gives an empty string.
    static QString idsOf(const std::vector<TicketsObject>& tickets)
    {
        QStringList ids;
        for (const TicketsObject& ticket : tickets)
            ids << ticket.ticketId;
        return ids.join(' ');
    }

    // Takes milliseconds since the epoch, on the same small scale as the times given to add().
    // Both ends belong to the period: 50 to 70 finds the ticket of 50 and the one of 70.
    static Period period(qint64 start, qint64 end)
    {
        return {QDateTime::fromMSecsSinceEpoch(start), QDateTime::fromMSecsSinceEpoch(end)};
    }

    // The time goes into both payAt and createAt, so a list may filter or order by either.
    // Whatever the passed ticket holds in these five fields is overwritten.
    void add(const char* id, const char* status, const char* type, qint64 time,
             TicketsObject ticket = {})
    {
        ticket.ticketId = id;
        ticket.ticketStatus = status;
        ticket.ticketType = type;
        ticket.payAt = ticket.createAt = time;
        db.tickets().addTicket(ticket);
    }

    // Sees only what has been prepared so far, so it must come after the calls whose statements it
    // is to check. Statements without a WHERE are passed over, as they ask for the whole table
    // anyway.
    void expectNoTableScan(Database& database)
    {
        for (const std::string& sql : database.preparedSql()) {
            if (sql.find("WHERE") == std::string::npos)
                continue;
            // SQLite answers with one row for each step, whose fourth column describes it:
            // "SEARCH" goes by a key or an index, while "SCAN" visits every row. A walk over
            // json_each only reads the values of a list, not a table.
            for (Statement plan = database.prepare("EXPLAIN QUERY PLAN " + sql); plan.step();) {
                const QString step = plan.text(3);
                // A search for part of a customer's name has to look at every customer.
                EXPECT_TRUE(!step.startsWith("SCAN") || step.contains("json_each")
                            || step.contains("CustomerObject"))
                    << qPrintable(step) << " in " << sql;
            }
        }
    }
};

TEST_F(SalesQueryTest, TheStartLooksForCustomersWithoutTheirMarkThroughAnIndex)
{
    // Only the customers of a file from before the mark lack it; a start must not read every
    // customer to find them.
    db.customers().markCreditBases();
    Database& database = db.store().database();
    int plans = 0;
    for (const std::string& sql : database.preparedSql()) {
        if (sql.find("creditBaseMark IS NULL") == std::string::npos)
            continue;
        for (Statement plan = database.prepare("EXPLAIN QUERY PLAN " + sql); plan.step(); ++plans)
            EXPECT_TRUE(plan.text(3).contains("INDEX")) << qPrintable(plan.text(3));
    }
    // Without this, a change in the wording of the statement would leave the loop with nothing to
    // match, and the test would pass unchecked.
    EXPECT_GT(plans, 0);
}

TEST_F(SalesQueryTest, EachListSelectsAndOrdersItsTicketsThroughAnIndex)
{
    Pref::set(prefs::terminalId, "7");
    db.customers().addCustomer({.customerId = "c", .name = "Zo\u00eb"});
    add("TAB1", "UNPAID", "dining", 20, {.tableId = 3, .terminalId = 7});
    add("tab2", "UNPAID", "dining", 10, {.terminalId = 7});
    add("held", "HOLD", "ONLINE_ORDER", 30, {.tableId = 3, .order_state = "ready"});
    add("web", "UNPAID", "ONLINE_PICKUP", 40, {.order_state = ""});
    add("paid", "PAID", "Online-x", 50, {.tableId = 3, .terminalId = 7});
    add("later", "LATER", "bar", 60, {.customerId = "c"});
    add("void", "VOID", "bar", 70);

    const TicketListAccess& lists = db.ticketLists();
    const Period always = period(0, 99);
    // The lists run while this array is built, before the first comparison. The times tell the
    // order: the unpaid ones come newest first, 40 30 20 10, but those of one type oldest first,
    // 10 20. A customer is found by part of the name in either case, beyond ASCII too, and "id"
    // finds both "void" and "paid". The empty order_state of "web" counts as no state.
    const std::pair<std::vector<TicketsObject>, const char*> cases[] = {
        {lists.getAllUnpaidTickets(), "web held TAB1 tab2"},
        {lists.getAllUnpaidTicketsType("dining"), "tab2 TAB1"},
        {lists.getAllUnpaidOnlineTickets(), "web"},
        {lists.getUnpaidTicketsbyTable(3), "TAB1 held"},
        {lists.getTableSideTickets(), "TAB1"},
        {lists.getAllPaidTickets({.period = period(50, 70)}), "void later paid"},
        {lists.getAllPaidTickets({.period = always, .withPaid = false}), "void"},
        {lists.getAllPaidTickets({.period = always, .customer = "O\u00cb"}), "later"},
        {lists.getAllPaidTickets({.period = always, .customer = "nobody"}), ""},
        {lists.getAllPaidTickets({.period = always, .invoice = "id"}), "void paid"},
        {lists.getPayLaterTickets(), "later"},
        {lists.getLaterTicketsByCustomers("zo"), "later"},
        {lists.getLaterTickets(period(0, 59), "zo"), ""},
        {lists.getAcceptedTicketsByStatus(always, "ready", {"ONLINE_ORDER"}), "held"},
        {lists.getAcceptedTicketsByStatusNull(period(0, 60), {"bar"}), "web paid later"},
        {lists.filterTicketsByDate(always, {"PAID", "VOID"}, 7), "paid"},
        {lists.filterTicketsByDateAllTickets(always, {"PAID", "VOID"}), "paid void"},
        {lists.filterTicketsByDateOnly(period(10, 20)), "TAB1 tab2"},
    };
    for (const auto& [found, expected] : cases)
        EXPECT_EQ(idsOf(found), expected);

    // From here to the cleanup the calls matter for the statements they prepare, for refunds,
    // payments, syncing and relaying; their results are not looked at.
    OrderModel line{.count = 1, .modifiers = {{.id = 1}}};
    db.payments().refundTickets({.ticketId = sendTicket({line})});
    db.payments().settleTickets();
    (void)db.payments().getPaymentRecords(always);
    (void)db.payments().getDrawerRecord(always);
    (void)db.customers().getLastPaymentRecordsByCustomer("c");
    (void)db.box<TicketsObject>().query().unsynced().find();
    (void)db.box<OrderObject>().query().unsynced().find();
    (void)db.sideStore().getUnSyncedModels({"peer"});
    db.relay().updateModel(relayTypes::ticket, "paid", "peer");
    db.housekeeping().cleanup(1);
    expectNoTableScan(db.store().database());
    // The side store is a database of its own, with its own record of statements.
    expectNoTableScan(db.sideStore().store().database());
}

TEST_F(SalesQueryTest, ADeletedCustomerLeavesTheListsAndGoesUpWithTheBalanceKept)
{
    // This copy is older than the credit of 15 added below, and it says that it is synced.
    // Deleting through it must neither put the old balance back nor keep the customer from going
    // up.
    const CustomerObject asListed{.customerId = "c", .tel = "021", .name = "Mia", .isSync = 1};
    db.customers().addCustomer(asListed);
    db.customers().addCreditToCustomer("c", 15, "Cash");
    EXPECT_EQ(db.customers().getLastPaymentRecordsByCustomer("c")->amount, 15);
    // Marked as sent first, so that the isSync of 0 at the end can come only from the deletion.
    db.box<CustomerObject>().markSynced(*db.customers().getCustomerById("c"));

    db.customers().deleteCustomer(asListed);

    EXPECT_THAT(db.customers().filterCustomer("mi"), ElementsAre());
    // The search by phone still finds a deleted customer, and takes the name in either case, while
    // the filter above no longer lists them.
    const CustomerObject deleted = db.customers().getCustomerByPhone("021", "MIA").value();
    EXPECT_TRUE(deleted.isDelete == 1 && deleted.isSync == 0 && deleted.credit == 15);
}

} // namespace
} // namespace vanu::test
