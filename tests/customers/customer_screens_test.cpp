/*
 * Drives the customer, voucher, account and coupon screens by taps and typing, then checks what is
 * on screen, in the till's database, at the sandbox back office and on the receipt printer. Rows
 * that a screen is to fetch are put in the back office before the screen opens. A dialog or picker
 * hands back a pending result, which finish() takes once the taps that settle it are done. Work
 * that ends later, such as printing, is awaited with runUntil, and syncs that a test depends on
 * are started by hand, so their order is fixed.
 */
#include "model/order_object.h"
#include "model/ticket_status.h"
#include "payment/payment_screen_fixture.h"
#include "sandbox/json_file.h"
#include "screens/customers/customer_list.h"
#include "screens/customers/customer_select.h"
#include "screens/customers/voucher_cards.h"
#include "screens/customers/voucher_dialog.h"
#include "screens/shared/coupon_dialog.h"
#include "services/backoffice/sync_controller.h"
#include "ui/list_view.h"
#include "ui/navigator.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vanu::test {
namespace {

using sandbox::Fault;

constexpr char mere[] = "111767643200010";
constexpr char tom[] = "111767643200020";

class CustomerScreens : public PaymentScreenFixture {
protected:
    sandbox::BackOffice& office() { return shop.backOffice(); }

    void putVoucher(const QString& code, double value, const QString& customerId, int claimed = 0)
    {
        // The row id is the code's last three digits, so 12345678901 becomes 901. Vouchers of one
        // test need codes that differ there to keep their ids apart.
        office().put("vouchers", {{"id", code.right(3).toInt()},
                                  {"voucher_code", code},
                                  {"value", value},
                                  {"claimed", claimed},
                                  {"cus_id", customerId},
                                  {"updated_at", "2026-03-10T09:53:00.000000Z"},
                                  {"created_at", "2026-03-10T09:53:00.000000Z"}});
    }

    /// The bin at the end of the customer's row.
    void tapBin(const QString& name)
    {
        // Lists have no meta-object of their own, so the list is told apart by its C++ type.
        CustomerList* list = nullptr;
        // The first customer list found is kept; once it is set, the remaining widgets are passed
        // over without a cast.
        for (auto* widget : navigator().top()->findChildren<QWidget*>())
            list = list ? list : dynamic_cast<CustomerList*>(widget);
        // A failed assertion in this helper returns from the helper alone, and the calling test
        // goes on to its next line.
        ASSERT_TRUE(list);
        const auto& items = list->items();
        const auto found = std::ranges::find(items, name, &CustomerObject::name);
        ASSERT_NE(found, items.end());
        const QRect bin = list->deleteArea(static_cast<int>(found - items.begin()));
        // The bin's area is relative to the list's viewport, so its centre is mapped to the window
        // before the tap.
        screen.tapAt(list->viewport()->mapTo(list->window(), bin.center()));
    }

    /// A pay-later ticket of the customer that only the back office has.
    void putRemoteTicket(const QString& id, double subtotal, double paid,
                         const QString& status = ticketStatuses::later)
    {
        // The ticket is made as many seconds ago as its subtotal has dollars, so a smaller
        // subtotal means a newer ticket: 8.00 is 8 seconds old and comes before 9.60 in a
        // newest-first list. Tests that rely on the order choose their amounts by this.
        TicketsObject ticket{.ticketId = id,
                             .userId = sandbox::cafe::accountId,
                             .terminalId = sandbox::cafe::secondTerminalId,
                             .customerId = QString(mere),
                             .ticketType = orderTypes::takeout,
                             .ticketStatus = status,
                             .subtotal = subtotal,
                             .paid = paid,
                             .shortId = "#" + id,
                             .createAt = Clock::nowMs() - static_cast<qint64>(subtotal * 1000),
                             .payAt = Clock::nowMs(),
                             .updateAt = Clock::nowMs()};
        office().put("ticket", toJson(ticket));
    }

    /// One line of a back-office ticket, there for the terminal to fetch when it opens it.
    void putRemoteLine(const QString& ticketId, qint64 productId, double price, double count = 1)
    {
        // The line's id is the ticket's id with "-1", so a second line for the same ticket would
        // carry the same id. The price travels in tempRate.
        OrderObject line{.orderId = ticketId + "-1",
                         .ticketId = ticketId,
                         .userId = sandbox::cafe::accountId,
                         .productId = productId,
                         .productCount = count,
                         .terminalId = sandbox::cafe::secondTerminalId,
                         .tempRate = price};
        office().put("orders", toJson(line));
    }
};

TEST_F(CustomerScreens, TheListSearchesAddsEditsAndDeletes)
{
    openTill();
    navigator().push(CustomersRoute{});
    ASSERT_TRUE(screen.shows("Sione Taufa"));
    // Upper case finds the mixed-case name, so the search ignores case.
    screen.fill("Search ..", "MERE");
    EXPECT_TRUE(screen.shows("Mere Walker"));
    EXPECT_FALSE(screen.has("Tom Fletcher"));
    // A percent sign is searched for as plain text. Taken as a database wildcard it would match
    // every customer instead of none.
    screen.fill("Search ..", "%");
    EXPECT_TRUE(screen.shows("No customers"));
    screen.fill("Search ..", "");
    EXPECT_TRUE(screen.shows("Tom Fletcher"));
    screen.pictureAtEverySize("customers");

    tapBin("Tom Fletcher");
    ASSERT_TRUE(screen.shows("Are you sure you want to delete this customer ?"));
    screen.picture("customer-delete");
    screen.tap("Ok");
    EXPECT_TRUE(runUntil([&] { return !screen.has("Tom Fletcher"); }));
    // The deleted customer stays in the database with isSync 0, which marks the deletion as still
    // to go up.
    EXPECT_EQ(db().customers().getCustomerById(tom)->isSync, 0);
    auto& backOffice = Registry::find<SyncController>();
    // The up-sync has to come before the down-sync below: the back office must know of the
    // deletion before its customers are read back.
    EXPECT_EQ(finish(backOffice.upSync(UpTable::Customers)), SyncOutcome::Done);
    EXPECT_EQ(office().find("customers", "customer_id", tom).value("is_delete", 0), 1);
    EXPECT_EQ(finish(backOffice.downSync(DownTable::Customers)), SyncOutcome::Done);
    // The customers coming down again do not revive the deleted one.
    EXPECT_EQ(db().customers().getCustomerById(tom)->isDelete, 1);

    screen.tap("Mere Walker");
    ASSERT_TRUE(screen.shows("Update"));
    screen.press(Qt::Key_Escape);
    EXPECT_TRUE(screen.shows("Sione Taufa"));
}

TEST_F(CustomerScreens, ThePickersGiveTheChosenAndNothingOnClose)
{
    openTill();
    // The picker's result is still pending here. The taps below settle it, and finish() then takes
    // it.
    auto picked = navigator().show<CustomerSelect>();
    screen.fill("Search Customer", "fletch");
    screen.tap("Tom Fletcher");
    screen.pictureAtEverySize("customer-select");
    screen.tap("Done");
    EXPECT_EQ(finish(std::move(picked))->customerId, tom);

    // A customer is selected this time, yet Close gives an empty result: a selection counts only
    // when Done confirms it.
    auto none = navigator().show<CustomerSelect>();
    screen.tap("Tom Fletcher");
    screen.tap("Close");
    EXPECT_FALSE(finish(std::move(none)));

    // This picker takes several customers and gives back their numbers as strings, where the
    // dialog above gives one whole customer.
    auto numbers = navigator().push(PickCustomersRoute{});
    screen.tap("Tom Fletcher");
    screen.tap("Mere Walker");
    screen.picture("pick-customers");
    screen.tap("Done");
    EXPECT_EQ(finish(std::move(numbers)).value(), QStringList({"0215550102", "0215550101"}));
}

TEST_F(CustomerScreens, AVoucherIsSoldForCashAndMadeAgainAfterAFailure)
{
    openTill();
    // The last argument marks this voucher as claimed, which the screen shows as Used. It also
    // makes the back office's count start at one.
    putVoucher("12345678901", 5, mere, 1);
    navigator().push(CustomerVouchersRoute{mere});
    ASSERT_TRUE(screen.shows("Value 5.00"));
    EXPECT_TRUE(screen.has("Claim status Used"));
    screen.pictureAtEverySize("vouchers");

    // Only the first request to create a voucher is dropped, so the one sent by "Try again" gets
    // through. The cash has been taken by then, which is the case under test.
    office().inject({.kind = Fault::Drop, .path = "vouchers/create", .times = 1});
    screen.tap("Add");
    ASSERT_TRUE(screen.shows("Tendered Amount"));
    screen.pictureAtEverySize("pay-an-amount");
    screen.tap("CASH");
    screen.tapKeys("25");
    screen.picture("pay-an-amount-keypad");
    screen.tap("Ok");
    ASSERT_TRUE(screen.shows("The money was taken, but no voucher was made"));
    screen.picture("voucher-not-made");
    screen.tap("Try again");
    EXPECT_TRUE(screen.shows("Voucher added succesfully"));
    screen.tapOutside();
    EXPECT_TRUE(screen.shows("Value 25.00"));

    std::vector<PaymentRecordObject> sales = db().box<PaymentRecordObject>().all();
    // Payment records for sold vouchers are told apart by an id that starts with "VA".
    std::erase_if(sales, [](const auto& record) { return !record.recordId.startsWith("VA"); });
    // One record after two attempts to create the voucher: trying again repeats the request but
    // not the payment.
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales.front().amount, 25.0);
    EXPECT_EQ(sales.front().name, "Cash");
    // The used voucher from the start and the one just sold; the dropped request left none behind.
    EXPECT_EQ(office().count("vouchers"), 2u);
    // The voucher carries the id of the payment record that bought it, which ties the two
    // together.
    const Json made = office().find("vouchers", "payment_id", sales.front().recordId.toStdString());
    EXPECT_EQ(made.value("value", 0.0), 25.0);
    // The receipt prints in its own time, so the test waits for it instead of looking once.
    EXPECT_TRUE(
        runUntil([&] { return shop.receiptPrinter().printouts().join("").contains("25.00"); }));
}

TEST_F(CustomerScreens, ADeclinedCardSellsNothing)
{
    openTill();
    navigator().push(CustomerVouchersRoute{mere});
    screen.tap("Add");
    screen.tap("EFTPOS");
    // A zero amount is turned away with a message of its own, before any card result is shown.
    screen.tapKeys("0");
    screen.tap("Ok");
    EXPECT_TRUE(screen.shows("Cant process zero in EFTPOS"));
    screen.tap("Close");
    screen.tap("Add");
    screen.tap("EFTPOS");
    screen.tapKeys("12.51");
    screen.tap("Ok");
    ASSERT_TRUE(screen.shows("Transaction declined"));
    screen.picture("pay-an-amount-declined");
    screen.tap("OK");
    // Both conditions are awaited together, as the vouchers screen must be back and the payment
    // dialog gone.
    EXPECT_TRUE(runUntil([&] { return screen.has("Vouchers") && !screen.has("Tendered Amount"); }))
        << screen.text().toStdString();
    // A declined card leaves neither a voucher at the back office nor a payment record on the
    // till.
    EXPECT_EQ(office().count("vouchers"), 0u);
    EXPECT_TRUE(db().box<PaymentRecordObject>().all().empty());
}

TEST_F(CustomerScreens, AVoucherPaysPartOfATicketAndThenAllOfIt)
{
    openTicket();
    putVoucher("11111111111", 10, "");
    putVoucher("22222222222", 50, "");
    screen.tap("Voucher");
    screen.type("11111111111");
    screen.picture("voucher-code");
    screen.tap("Use");
    ASSERT_TRUE(screen.shows("Would you like to pay 10.0 using this voucher ?"));
    screen.picture("voucher-question");
    screen.tap("yes");
    // Compared in cents, so that the fraction of a double cannot decide the result.
    EXPECT_TRUE(runUntil([&] { return toCents(ticket().paid) == 1000; }));
    EXPECT_EQ(office().find("vouchers", "voucher_code", "11111111111").value("claimed", 0), 1);
    ASSERT_TRUE(screen.shows("Voucher claimed"));
    navigator().closeDialogs();

    // Worth more than is due, on a ticket without a customer: no claim.
    screen.tap("Voucher");
    // The newline submits the code, so "Use" needs no tap.
    screen.type("22222222222\n");
    // The first voucher has paid 10.00 of the ticket's 21.10, which leaves 11.10 due; 50.00 less
    // 11.10 is the 38.90 offered as a new voucher.
    ASSERT_TRUE(screen.shows("remaining 38.9 will be created as another voucher ?"));
    screen.tap("yes");
    EXPECT_TRUE(screen.shows("Please select customer to and try again."));
    // The missing customer is noticed before the claim is sent, so the voucher can still be used.
    EXPECT_EQ(office().find("vouchers", "voucher_code", "22222222222").value("claimed", 0), 0);

    // Refused by the back office: nothing recorded.
    navigator().closeDialogs();
    office().inject({.path = "vouchers/claim"});
    // With a customer on the ticket the check that stopped the last attempt passes, and the claim
    // reaches the back office, where the injected fault meets it.
    db().tickets().edit(ticketId, [](TicketsObject& stored) { stored.customerId = QString(mere); });
    screen.tap("Voucher");
    screen.type("22222222222\n");
    screen.tap("yes");
    EXPECT_TRUE(screen.shows("Somthing went wrong"));
    // Still the first voucher's 10.00: a payment is recorded only after the claim succeeds.
    EXPECT_EQ(toCents(ticket().paid), 1000);
}

TEST_F(CustomerScreens, AnAccountIsPaidOffToTheCentAndPrinted)
{
    openTill();
    // Only the two pay-later tickets are owed: 12.10 and 20.20 make 32.30. The merged and the paid
    // ticket must add nothing to that.
    putRemoteTicket("900001", 12.1, 0);
    putRemoteTicket("900002", 20.2, 0);
    putRemoteTicket("900003", 30, 0, ticketStatuses::merged);
    putRemoteTicket("900004", 8, 8, ticketStatuses::paid);
    navigator().push(CustomerTransactionsRoute{mere});
    ASSERT_TRUE(screen.shows("Amount to Pay : $32.30"));
    EXPECT_TRUE(screen.has("Total Credits : $50.0"));
    screen.pictureAtEverySize("transactions");

    screen.tap("Add Credit");
    ASSERT_TRUE(screen.shows("To pay $32.30"));
    // More than is owed, so the rest stays as credit: 50.00 held plus 40.00 paid less 32.30 owed
    // is 57.70.
    screen.fill("Amount", "40");
    screen.picture("pay-all");
    screen.tap("Cash");
    ASSERT_TRUE(screen.shows("Remaining Credits"));
    EXPECT_TRUE(screen.has("57.70"));
    screen.tap("Close");
    for (const char* id : {"900001", "900002"})
        EXPECT_EQ(db().tickets().getTicketById(id)->ticketStatus, ticketStatuses::paid) << id;
    EXPECT_EQ(amountText(db().customers().getCustomerById(mere)->credit), "57.70");
    // The ticket is covered by payment records as well as by its status.
    EXPECT_EQ(amountText(db().payments().recordedAmount("900002")), "20.20");

    ASSERT_TRUE(screen.shows("Amount to Pay : $0.00"));
    auto& backOffice = Registry::find<SyncController>();
    // Any outcome but a failure will do here. The settled tickets go up before the screen is
    // opened again, so its 0.00 has to hold with the back office's copies fetched.
    for (const UpTable table : {UpTable::Tickets, UpTable::PaymentRecords})
        EXPECT_NE(finish(backOffice.upSync(table)), SyncOutcome::Failed);
    screen.press(Qt::Key_Escape);
    navigator().push(CustomerTransactionsRoute{mere});
    ASSERT_TRUE(screen.shows("Amount to Pay : $0.00"));
    screen.tap("Records");
    ASSERT_TRUE(screen.shows("Mere Walker's Transactions"));
    screen.pictureAtEverySize("statement");
    {
        // A record prints from its icon at the row's end, and only from there.
        ui::ListOf<PaymentRecordObject>* records = nullptr;
        for (auto* widget : navigator().top()->findChildren<QWidget*>())
            records = records ? records : dynamic_cast<ui::ListOf<PaymentRecordObject>*>(widget);
        ASSERT_TRUE(records);
        ASSERT_GT(records->count(), 0);
        const QRect row = records->itemArea(0);
        // Counted before both taps, so a print set off by the tap in the middle of the row would
        // show as one too many.
        const auto before = shop.receiptPrinter().printouts().size();
        screen.tapAt(records->viewport()->mapTo(records->window(), row.center()));
        screen.tapAt(records->viewport()->mapTo(
            records->window(), QPoint(row.right() - ui::padding - 20, row.center().y())));
        ASSERT_TRUE(runUntil([&] { return shop.receiptPrinter().printouts().size() > before; }));
        // Time for a second printout to appear if the first tap had started one.
        clock.advance(2s);
        EXPECT_EQ(shop.receiptPrinter().printouts().size(), before + 1);
    }
    // A new starting count, as the single record has printed since the last one.
    const auto printed = shop.receiptPrinter().printouts().size();
    screen.tap("Print");
    ASSERT_TRUE(runUntil([&] { return shop.receiptPrinter().printouts().size() > printed; }));
    const QString statement = shop.receiptPrinter().printouts().last();
    EXPECT_TRUE(statement.contains("Remainig Credits 57.7")) << statement.toStdString();
    EXPECT_TRUE(statement.contains("Total Paid 32.3")) << statement.toStdString();
    // The statement's text goes to the console only in a run that takes pictures.
    if (ScreenDriver::takesPictures())
        std::cout << statement.toStdString();
}

TEST_F(CustomerScreens, AnAccountIsPaidByCardOnlyWhenTheCardIsTaken)
{
    using Script = sandbox::PaymentScript;
    struct Case {
        const char* name;
        Script script;
        /// What staff see, and the button that closes it.
        const char* message;
        // Null where no button has to be tapped, as after an approved card.
        const char* answer;
        bool recorded;
    };
    // The approved case has to stay last. All four pay the same ticket and expect 15.00 to be owed
    // at the start, which holds only while the earlier ones leave it unpaid.
    const std::vector<Case> cases{
        {"declined", {Script::Decline}, "Transaction declined", "OK", false},
        {"settlement reply", {Script::Settle}, "Settlement Ok", "OK", false},
        {"link lost", {Script::DropLink}, "Can't get response from Eftpos", "Decline", false},
        {"approved", {Script::Approve}, "Payment Successful", nullptr, true},
    };
    openTill();
    putRemoteTicket("900010", 15, 0);
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        // Records and charges pile up over the cases, so each case is measured against the counts
        // at its own start.
        const std::size_t records = db().box<PaymentRecordObject>().all().size();
        const std::size_t charges = shop.acquirer().transactions().size();
        shop.acquirer().script(example.script);
        navigator().push(CustomerTransactionsRoute{mere});
        ASSERT_TRUE(screen.shows("Amount to Pay : $15.00"));
        screen.tap("Add Credit");
        screen.fill("Amount", "15");
        screen.tap("EFTPOS");
        if (example.message)
            ASSERT_TRUE(screen.shows(example.message));
        if (example.answer)
            screen.tap(example.answer);
        if (example.recorded) {
            ASSERT_TRUE(screen.shows("Remaining Credits"));
            screen.tap("Close");
        } else {
            ASSERT_TRUE(screen.shows("Payment Failed"));
        }
        // A decline, a settlement reply and a lost link must not make the till send the charge
        // again by itself.
        EXPECT_EQ(shop.acquirer().transactions().size(), charges + 1) << "asked once";
        if (example.script.outcome == Script::DropLink)
            std::ignore = takeCrashReports(); // The payment layer reports a lost link so.
        EXPECT_EQ(db().box<PaymentRecordObject>().all().size() > records, example.recorded);
        // A settlement reply or a lost link leaves the attempt open, under what it was for; the
        // terminal would ask about it before its next card payment, as the payment tests show.
        const std::vector<MoneyAttemptObject> open = db().journal().openAttempts();
        // Open attempts after each case: none when approved or declined, one after a settlement
        // reply or a lost link.
        EXPECT_EQ(open.size(), example.recorded                            ? 0u
                               : example.script.outcome == Script::Decline ? 0u
                                                                           : 1u);
        for (const MoneyAttemptObject& attempt : open) {
            EXPECT_EQ(attempt.road, moneyRoads::payAll);
            // Closes the attempt left open, so the next case starts with none and its card payment
            // is not preceded by a question about this one.
            db().journal().markRefused(attempt.attemptId);
        }
        // Clears away whatever screens and messages the case left, so the next one opens the
        // account afresh.
        navigator().replaceAll(TableRoute{});
        settle();
    }
    EXPECT_EQ(db().tickets().getTicketById("900010")->ticketStatus, ticketStatuses::paid);
    const std::vector<MoneyAttemptObject> attempts = db().box<MoneyAttemptObject>().all();
    ASSERT_FALSE(attempts.empty());
    EXPECT_EQ(attempts.back().state, attemptStates::recorded);
}

TEST_F(CustomerScreens, CouponsComeDownAndOneIsChosenByListOrCode)
{
    openTill();
    // The counter's three coupons, without the kiosk's.
    const Json shopCoupons =
        sandbox::readJsonFile(QString(sandbox::cafe::folder) + "/get_coupons_kiosk.json");
    // The whole set is removed, then only the coupons with an id below 10 are put back, which
    // leaves three.
    office().clear("get_coupons_kiosk");
    for (const Json& coupon : shopCoupons)
        if (coupon.at("id").get<int>() < 10)
            office().put("get_coupons_kiosk", coupon);
    const std::optional<CouponRoot> coupons = finish(Registry::find<SyncController>().getCoupons());
    ASSERT_TRUE(coupons);
    ASSERT_EQ(coupons->data.size(), 3u);

    auto listed = navigator().show<CouponDialog>(coupons->data);
    ASSERT_TRUE(screen.shows("Welcome"));
    EXPECT_FALSE(screen.has("Morning")) << "Found only by its code";
    screen.pictureAtEverySize("coupons");
    screen.tap("Apply");
    EXPECT_FALSE(finish(std::move(listed))) << "Two are listed, and none was chosen";

    auto typed = navigator().show<CouponDialog>(coupons->data);
    // Spaces around the code and its lower case make no difference: this finds EARLY15.
    screen.fill("ENTER COUPON CODE", " early15 ");
    ASSERT_TRUE(screen.shows("Morning"));
    screen.fill("ENTER COUPON CODE", "nothing");
    EXPECT_TRUE(screen.shows(" Do you have a coupon code? "));
    // With an unknown code Apply shows a message and the dialog stays open, so the same pending
    // result is used further down.
    screen.tap("Apply");
    EXPECT_TRUE(screen.shows("There is no coupon with the code nothing"))
        << "A code that is no coupon's applies none";
    screen.fill("ENTER COUPON CODE", "");
    screen.tap("Apply");
    EXPECT_EQ(finish(std::move(typed))->code, "EARLY15") << "The selection outlives the code";

    auto tapped = navigator().show<CouponDialog>(coupons->data);
    // A tap on a listed coupon settles the dialog at once, without Apply.
    screen.tap("Loyal");
    EXPECT_EQ(finish(std::move(tapped))->id, 3);

    // One bad coupon fails the whole list.
    office().put(
        "get_coupons_kiosk",
        {{"id", 2},
         {"result", {{"type", "PERCENTAGE"}, {"DISCOUNT", 10.5}, {"MAX_DISCOUNT_VALUE", 15}}}});
    EXPECT_FALSE(finish(Registry::find<SyncController>().getCoupons()));
}

TEST_F(CustomerScreens, AVoucherCodeIsFoundThroughItsCustomer)
{
    openTill();
    putVoucher("33333333333", 15, tom);
    auto code = navigator().show<VoucherDialog>();
    // Part of a name from its middle is enough: "tch" finds Fletcher and leaves out the other
    // customer.
    screen.type("tch");
    screen.tap("Search by customer");
    ASSERT_TRUE(screen.shows("Select the customer"));
    EXPECT_FALSE(screen.has("Mere Walker"));
    screen.picture("voucher-customers");
    screen.tap("Tom Fletcher");
    ASSERT_TRUE(screen.shows("Value 15.00"));
    screen.picture("voucher-picker");
    // Choosing the voucher fills its code into the first dialog, which stays open until the code
    // is submitted.
    screen.tap("Code 33333333333");
    ASSERT_TRUE(screen.shows("Use"));
    // The 9 becomes a twelfth digit after the eleven filled in, and the newline submits; the
    // result is the first eleven.
    screen.type("9\n");
    EXPECT_EQ(finish(std::move(code)).value(), "33333333333")
        << "A scanned number loses its check digit";
}

TEST_F(CustomerScreens, AnAccountTicketIsCopiedByItsTitleAndASettledOneOpensOnItsOwn)
{
    openTill();
    putRemoteTicket("900006", 9.6, 0);
    putRemoteTicket("900007", 8, 8, ticketStatuses::paid);
    // The line's 8.00 adds up to the ticket's subtotal.
    putRemoteLine("900007", 308, 8); // toast and jam
    navigator().push(CustomerTransactionsRoute{mere});
    ASSERT_TRUE(screen.shows("900006"));
    ui::ListOf<TicketsObject>* list = nullptr;
    for (auto* widget : navigator().top()->findChildren<QWidget*>())
        list = list ? list : dynamic_cast<ui::ListOf<TicketsObject>*>(widget);
    ASSERT_TRUE(list);
    // Newest first, and the newest is shown.
    ASSERT_EQ(list->items().at(0).ticketId, "900007");
    // The ticket of 8.00 is 8 seconds old and the one of 9.60 is 9.6, so 900007 comes first and is
    // selected without a tap.
    EXPECT_EQ(list->selectedIndex(), 0);

    const QRect second = list->itemArea(1);
    // A point near the row's left edge and a quarter of the way down, where the ticket's title is;
    // the tap at the row's centre below selects instead.
    screen.tapAt(list->viewport()->mapTo(
        list->window(), second.topLeft() + QPoint(ui::padding + 46, second.height() / 4)));
    EXPECT_TRUE(screen.shows("Ticket Id copied to clipboard"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "900006");
    EXPECT_EQ(list->selectedIndex(), 0) << "the title only copies";
    screen.tapAt(list->viewport()->mapTo(list->window(), second.center()));
    EXPECT_EQ(list->selectedIndex(), 1);

    screen.tapAt(list->viewport()->mapTo(list->window(), list->itemArea(0).center()));
    ASSERT_EQ(list->selectedIndex(), 0);
    screen.pictureAtEverySize("transactions-settled");
    screen.tap("Open");
    ASSERT_TRUE(screen.shows("Reprint Receipt"));
    // A settled ticket opens on the screen for paid tickets, where its receipt can be printed
    // again.
    EXPECT_EQ(navigator().currentRouteName(), PaidTicketRoute::name);
    // Opening the ticket has stored it on the till; until then only the back office had it.
    EXPECT_TRUE(db().tickets().getTicketById("900007"));
    screen.pictureAtEverySize("account-paid-ticket");
    screen.tap("Reprint Receipt");
    ASSERT_TRUE(runUntil([&] { return !shop.receiptPrinter().printouts().isEmpty(); }));
    screen.tap("Close");
    // Close leads back to the account, where only the unsettled ticket of 9.60 counts as owed.
    EXPECT_TRUE(screen.shows("Amount to Pay : $9.60"));
}

TEST_F(CustomerScreens, ThePayLaterListShowsTheTicketsOnAccount)
{
    openTill();
    putRemoteTicket("900005", 9.6, 0);
    navigator().push(CustomerTransactionsRoute{mere});
    ASSERT_TRUE(screen.shows("900005"));
    // Its lines on the back office fall short of its subtotal.
    screen.tap("Pay");
    // No line was put for this ticket, so 0.00 of its 9.60 is accounted for and Pay is refused.
    EXPECT_TRUE(screen.shows("This ticket's items could not all be loaded."));
    navigator().closeDialogs();
    // Open still works where Pay did not: the ticket goes to the order screen and is stored on the
    // till.
    screen.tap("Open");
    ASSERT_TRUE(screen.shows("Search or scan"));
    EXPECT_TRUE(db().tickets().getTicketById("900005"));
    navigator().replaceAll(PayLaterRoute{});
    ASSERT_TRUE(screen.shows("900005"));
    screen.pictureAtEverySize("pay-later");
    screen.fill("Customer", "zzz");
    // This list filters when Search is tapped, unlike the customer list, which follows the typing.
    screen.tap("Search");
    EXPECT_TRUE(screen.shows("No pay-later tickets"));
}

} // namespace
} // namespace vanu::test
