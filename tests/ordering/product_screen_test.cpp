/*
 * Drives the ordering screen by taps, typed codes and key pads, and checks the outcome in three
 * places: the text on the screen, the tickets in the database and the jobs on the kitchen printer.
 * The fixture opens the till, and a test then builds a cart, sends, holds or pays it, and often
 * reopens the ticket to change it. Some tests write to the database or the preferences directly in
 * the middle of a flow, to put the screen in front of a state it did not cause. Kitchen prints are
 * taken one after the other, so a print left unread would be met by a later check.
 */
#include "platform/native_host.h"
#include "screens/shared/menu_tile.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "services/links/scale_preferences.h"
#include "services/ordering/ordering_prefs.h"
#include "support/ordering_fixture.h"
#include "ui/drag_scroller.h"
#include "ui/list_view.h"
#include "ui/navigator.h"

#include <QScrollBar>

namespace vanu::test {
namespace {

using testing::HasSubstr;

// Puts itself in place as the native host when it is built and answers whatever method is called
// with a weight of 0.25, so weighed products get a fixed price. It must stay in scope for as long
// as a test weighs anything.
class BuiltInScale final : public NativeHost {
public:
    BuiltInScale() { replace(*this); }

    bool isPresent() const override { return true; }
    Task<Reply> invokeMethod(HostMethod, Json) override { co_return Reply{true, 0.25}; }
};

std::string lowered(const QString& text)
{
    return text.toLower().toStdString();
}

class OrderingScreen : public OrderingFixture {
protected:
    void startTakeAway()
    {
        openTill();
        screen.tap("Take Away");
    }

    [[nodiscard]] bool isPrintedAsVoid(const QString& product)
    {
        // Looks at the latest job and needs at least one, so wait for the print with
        // nextKitchenPrint() before calling this.
        return shop.kitchenPrinter().jobs().back().styleOf(product).contains("reverse");
    }

    /// Leaves a ticket of two juices and a croissant open on the screen.
    void reopenSentOrder()
    {
        openTable("Table 1");
        add("Cold drinks", "Orange Juice");
        // More raises the juice line to two. Two juices at 6.50 and a croissant at 5.00 make the
        // subtotal of 18.00 on which the tests below build.
        screen.tap("More");
        add("Bakery", "Croissant");
        screen.tap("Send");
        // Takes this first print away, so that the next one a test reads is the one it caused
        // itself.
        std::ignore = nextKitchenPrint();
        screen.tap("Table 1");
    }
};

TEST_F(OrderingScreen, SellsForCashAndFitsEveryWindow)
{
    openTill();
    openTable("Table 4", "3");
    screen.picture("ordering-empty");
    add("Breakfast", "Eggs Benedict");
    screen.tap("Smoked salmon");
    add("Cold drinks", "Orange Juice");
    screen.tap("Send");
    EXPECT_TRUE(nextKitchenPrint().contains("Eggs Benedict", Qt::CaseInsensitive));

    screen.tap("Table 4");
    add("Coffee", "Flat White");
    screen.picture("ordering-size");
    screen.tap("Large");
    screen.tap("Oat milk");
    EXPECT_TRUE(screen.showsItsWholeFace("Less Oat milk"));
    screen.tap("More");
    screen.picture("ordering-options");
    EXPECT_THAT(screen.smallTargets(), testing::IsEmpty());
    screen.tap("Kitchen note");
    screen.tap("Extra hot");
    screen.picture("ordering-note");
    screen.tap("Save");
    add("Bakery", "Almond Croissant");
    screen.tap("10% off almond croissants");
    screen.tap("Coffee");
    selectLine("Flat White · Large");
    EXPECT_EQ(total(), "$48.65");
    screen.picture("ordering");

    EXPECT_THAT(screen.smallTargets(), testing::IsEmpty());
    screen.resize(1024, 768);
    screen.picture("ordering-small");
    EXPECT_THAT(screen.smallTargets(), testing::IsEmpty());
    // The sub-categories cut at the edge say that there are more, and take a tap to show them.
    screen.tap("Scroll on");
    EXPECT_TRUE(screen.offers("Kids", "Sub-categories"));
    screen.picture("ordering-small-scrolled");
    // The grid scrolls here, and its mark lies beside the last column's tiles, not over them.
    int grids = 0;
    // The search goes through the whole navigator, so lists other than the product grid turn up
    // and are passed over by type and by accessible name.
    for (const QListView* found : navigator().findChildren<QListView*>()) {
        const auto* grid = dynamic_cast<const ui::ListView*>(found);
        if (!grid || grid->accessibleName() != "Products")
            continue;
        ++grids;
        // Without something to scroll the check of the mark's place below would prove nothing.
        ASSERT_GT(grid->verticalScrollBar()->maximum(), 0);
        // The last tile of the first row, moved from the viewport's coordinates to those of the
        // grid, in which the width below is measured.
        const QRect tile = grid->itemArea(grid->columns() - 1).translated(grid->viewport()->pos());
        EXPECT_LT(tile.right(), grid->width() - ui::scrollMarkWidth);
    }
    // Guards against a loop that found no grid and so checked nothing.
    EXPECT_EQ(grids, 1);
    screen.resize(1080, 1920);
    screen.picture("ordering-portrait");
    EXPECT_THAT(screen.smallTargets(), testing::IsEmpty());
    for (const char* shown : {"Flat White · Large", "Pour Over", "Pay", "Bakery"})
        EXPECT_TRUE(screen.offers(shown)) << shown;

    // Twenty does not cover the 48.65 and is turned down. Fifty does, and 50.00 less 48.65 leaves
    // the 1.35 of change shown next.
    screen.tap("$20");
    EXPECT_TRUE(screen.shows("Select Higher Denomiation"));
    screen.tap("Close");
    screen.tap("$50");
    EXPECT_TRUE(screen.shows("1.35"));
    screen.tap("Close");
    EXPECT_FALSE(isOrdering());
    ASSERT_EQ(tickets().size(), 1U);
    EXPECT_EQ(tickets()[0].ticketStatus, "PAID");
    // The amount owed is stored, not the fifty that was handed over.
    EXPECT_DOUBLE_EQ(tickets()[0].paid, 48.65);
}

TEST_F(OrderingScreen, ADismissedPromotionKeepsTheProductAndIsNotAskedAgain)
{
    startTakeAway();
    add("Bakery", "Almond Croissant");
    ASSERT_TRUE(screen.shows("Please Select Promo To Apply"));
    screen.tapOutside();
    EXPECT_FALSE(screen.has("Please Select Promo To Apply"));
    EXPECT_TRUE(lines().contains("Almond Croissant")) << lines().toStdString();

    screen.tap("Croissant");
    EXPECT_FALSE(screen.has("Please Select Promo To Apply"));
    // Two matches, because the name Almond Croissant contains the word as well: one from the line
    // kept after the dismissal and one from the plain croissant.
    EXPECT_EQ(lines().count("Croissant"), 2) << lines().toStdString();

    // Another product's promotion is still offered, so the dismissal did not silence promotions as
    // a whole.
    add("Cold drinks", "Kombucha");
    ASSERT_TRUE(screen.shows("Please Select Promo To Apply"));
    screen.tap("$1 off kombucha");
    EXPECT_FALSE(screen.has("Please Select Promo To Apply"));
}

TEST_F(OrderingScreen, AnOrderOfEveryKindIsSentAddedToPartlyVoidedAndMoved)
{
    // Built before the till opens and kept to the end of the test, because the potato salad is
    // priced by its weight.
    const BuiltInScale scale;
    shop.backOffice().setPreference("SCALE", true);
    openTill();
    openTable("Table 4");

    add("Coffee", "Flat White");
    screen.tap("Large");
    screen.tap("Oat milk");
    screen.tap("Extra shot");
    // Takes the extra shot off again. It must then be missing from the price as well as from the
    // kitchen print.
    screen.tap("Less Extra shot");
    screen.tap("Kitchen note");
    screen.tap("Extra hot");
    screen.tap("Save"); // 6.90
    add("Deli", "Open Item");
    enterNumber("3.25");
    add("Deli", "Potato Salad");                                  // 6.00
    screen.type("0400000001012\n0400000001012\n2000042009502\n"); // 9.00 and 9.50
    add("Bakery", "Almond Croissant");
    screen.tap("10% off almond croissants"); // 5.85
    // The sum of the prices noted above: 6.90 + 3.25 + 6.00 + 9.00 + 9.50 + 5.85 = 40.50.
    EXPECT_EQ(total(), "$40.50");
    screen.tap("Combos");
    screen.tap("Burger Meal");
    screen.tap("Note");
    screen.tap("Birthday");
    screen.tap("Save");
    screen.picture("ordering-combo-in-cart");
    // The combo adds 29.00 to the 40.50.
    EXPECT_EQ(total(), "$69.50");
    screen.tap("Send");

    const std::string first = lowered(nextKitchenPrint());
    for (const char* part : {"table 4", "flat white", "large", "oat milk", "extra hot",
                             "potato salad", "sparkling water", "beef burger", "birthday"})
        EXPECT_THAT(first, HasSubstr(part));
    EXPECT_THAT(first, Not(HasSubstr("extra shot")));

    screen.tap("Table 4");
    add("Cold drinks", "Orange Juice");
    screen.tap("Send");
    // A second send prints what was added since the first one, not the whole order again.
    EXPECT_THAT(lowered(nextKitchenPrint()),
                AllOf(HasSubstr("orange juice"), Not(HasSubstr("flat white"))));

    screen.tap("Table 4");
    selectLine("Sparkling Water");
    // The water was scanned twice and stands at two. One step down leaves one to void, as the
    // question below spells out.
    screen.tap("Less");
    screen.picture("ordering-sent-line");
    screen.tap("Void Item");
    EXPECT_TRUE(screen.shows("Sure you want to Void following products ?\n\n1 x Sparkling Water"));
    screen.tap("Confirm");
    screen.picture("void-reason");
    screen.tap("Sold out");
    // The count at the start of the line is the voided one, not the two that were ordered.
    EXPECT_THAT(lowered(nextKitchenPrint()),
                AllOf(HasSubstr("1       sparkling water"), Not(HasSubstr("juice"))));
    EXPECT_TRUE(isPrintedAsVoid("Sparkling Water"));
    EXPECT_TRUE(lines().contains("Void · Sold out"));

    screen.tap("Order type");
    screen.picture("order-type");
    screen.tap("Change Table");
    screen.tap("Table 6");
    // 69.50 and a juice at 6.50 make 76.00. One of the two waters, half of 9.00, comes off and
    // leaves 71.50, which the change of table must not alter.
    EXPECT_EQ(total(), "$71.50");
    screen.tap("Back");
    EXPECT_TRUE(screen.shows("$71.50"));

    ASSERT_EQ(tickets().size(), 1U);
    const TicketsObject ticket = tickets()[0];
    EXPECT_EQ(db().setUp().getTableById(ticket.tableId)->name, "Table 6");
    EXPECT_EQ(ticket.guest, 2);
    EXPECT_DOUBLE_EQ(ticket.subtotal, 71.50);
    EXPECT_EQ(ticket.ticketStatus, "UNPAID");
}

TEST_F(OrderingScreen, BadInputAndAFailedSaveKeepTheCart)
{
    startTakeAway();
    add("Cold drinks", "Orange Juice");

    // Points the scale at a path in the test's own folder where no device answers, so the weighed
    // product cannot be priced.
    Pref::set(prefs::scalePort, folder.filePath("no-port"));
    add("Deli", "Potato Salad");
    EXPECT_TRUE(screen.shows("The scale gave no weight"));
    screen.tap("OK");
    screen.type("999\n");
    EXPECT_TRUE(screen.shows("No product has the code 999"));
    add("Deli", "Open Item");
    screen.tap("Ok");
    EXPECT_TRUE(screen.shows("Price: enter a number."));
    screen.tap("Close");
    screen.tap("Close");
    add("Bakery", "Macaron");
    enterNumber("0");
    add("Coffee", "Batch Brew");
    screen.tap("Discount");
    // More than the whole order, so the discount must be refused and the total left as it was.
    screen.tapKeys("120");
    screen.tap("Save");
    EXPECT_TRUE(screen.shows("Discount can't be greater than order value"));
    screen.tapOutside();
    screen.tap("Close");

    // SQLite now refuses writes but still answers reads, so the save fails while the tickets can
    // be counted below.
    db().store().database().execute("PRAGMA query_only = ON");
    screen.tap("Send");
    EXPECT_TRUE(screen.shows("The order could not be saved"));
    screen.tap("Close");
    // The price of the juice alone: none of the refused entries left an amount behind, and the
    // failed save did not empty the cart.
    EXPECT_EQ(total(), "$6.50");
    EXPECT_TRUE(tickets().empty());

    db().store().database().execute("PRAGMA query_only = OFF");
    clock.advance(1s);
    screen.tap("Send");
    // The same cart goes through once writes are allowed again, without being entered anew.
    EXPECT_EQ(tickets().size(), 1U);
}

TEST_F(OrderingScreen, AHeldOrderReachesTheKitchenOnlyWhenItIsSent)
{
    openTill();
    openTable("Table 2");
    add("Breakfast", "Eggs on Toast");
    screen.tap("Done");
    screen.tap("Hold");
    // Both Done and Hold are tapped before an egg style is chosen. The order can be held once
    // Poached is picked.
    EXPECT_TRUE(screen.shows("Please select atleast 1 from Eggs"));
    screen.tap("Close");
    screen.tap("Poached");
    screen.tap("Hold");
    EXPECT_EQ(tickets().at(0).ticketStatus, "UNPAID");

    screen.tap("Table 2");
    add("Cold drinks", "Orange Juice");
    screen.tap("Back");
    screen.tap("Cancel");
    screen.tap("Send");
    // Both names must stand in one print. Had Hold already printed, that job would have carried
    // the eggs without the juice.
    EXPECT_THAT(lowered(nextKitchenPrint()), AllOf(HasSubstr("poached"), HasSubstr("juice")));
}

TEST_F(OrderingScreen, ComesBackFromThePaymentScreenWithItsLinesStoredOnce)
{
    startTakeAway();
    add("Cold drinks", "Orange Juice");
    screen.tap("Pay");
    // Opening the payment screen already stores the ticket. Coming back must therefore update this
    // one instead of adding another, which the count of one checks at the end.
    EXPECT_EQ(tickets().at(0).ticketStatus, "HOLD");
    screen.tap("Back");
    add("Bakery", "Croissant");
    EXPECT_EQ(total(), "$11.50");
    screen.tap("Pay");
    screen.tap("$20");
    screen.tap("Close");
    EXPECT_FALSE(isOrdering());
    ASSERT_EQ(tickets().size(), 1U);
    EXPECT_DOUBLE_EQ(tickets()[0].paid, 11.5);
    // The order was never sent by hand, so it is the payment that brings both lines to the
    // kitchen.
    EXPECT_THAT(lowered(nextKitchenPrint()), AllOf(HasSubstr("juice"), HasSubstr("croissant")));
}

TEST_F(OrderingScreen, AnEditedComboTakesThePlaceOfTheOldOne)
{
    startTakeAway();
    screen.tap("Combos");
    screen.picture("ordering-combos");
    screen.tap("Burger Meal");
    screen.tap("Kitchen note");
    screen.tap("Nut allergy");
    screen.tap("Save");
    screen.tap("Edit Combo");
    screen.picture("ordering-combo-edit");
    EXPECT_THAT(screen.smallTargets(), testing::IsEmpty());
    screen.tap("Add");
    // One combo's price. A second line left beside the edited one would double it to 58.00.
    EXPECT_EQ(total(), "$29.00");
    EXPECT_TRUE(lines().contains("Nut allergy"));
    screen.tap("Delete");
    // Deleting one line empties the cart, which also shows that the edit left no old combo behind.
    EXPECT_EQ(total(), "$0.00");

    // Leaves for the payment screen with the combo editor still open. On the way back the editor,
    // with its Add button, must be gone.
    for (const char* step : {"Combos", "Burger Meal", "Edit Combo", "Pay", "Back"})
        screen.tap(step);
    EXPECT_FALSE(screen.offers("Add"));
}

TEST_F(OrderingScreen, ACustomersProgressFollowsWhatIsSentAndVoided)
{
    startTakeAway();
    // Reads the customer afresh on each call, through the first stored ticket. A ticket with a
    // customer must exist by then, since at(0) throws on an empty list and the customer is
    // dereferenced unchecked.
    const auto progress = [] {
        const auto customer = db().customers().getCustomerById(tickets().at(0).customerId);
        return member(parseJson(*customer->cussstomerMapp).value(), "1").get<double>();
    };
    screen.tap("Customer");
    screen.fill("Name", "Tom");
    screen.tap("Tom Fletcher");
    screen.tap("Proceed");
    add("Coffee", "Long Black");
    screen.tap("Quantity");
    enterNumber("12");
    screen.tap("Croissant");
    screen.tap("Confirm");
    EXPECT_TRUE(lines().contains("Free Product"));
    // The free line offers no way to raise its quantity.
    EXPECT_FALSE(screen.offers("More"));
    screen.tap("Pay");
    screen.tap("Back");
    // Twelve coffees at 4.80. The free croissant adds nothing.
    EXPECT_EQ(total(), "$57.60");
    // Compared with a tolerance, because the progress is a fraction held as a double.
    EXPECT_NEAR(progress(), 0.2, 1e-9);

    selectLine("Long Black");
    screen.tap("Quantity");
    enterNumber("1");
    screen.tap("Void");
    screen.tap("Confirm");
    screen.tap("Sold out");
    EXPECT_NEAR(progress(), 0.1, 1e-9);
}

TEST_F(OrderingScreen, AForcedChoiceHoldsTheOptionsOpen)
{
    shop.backOffice().setPreference("MODIFIER_FORCE_SELECTION", true);
    startTakeAway();
    add("Breakfast", "Eggs on Toast");
    // These four ways out of the options must be blocked while no egg style is chosen. The message
    // is closed after each so that the next tap reaches the screen.
    for (const char* exit : {"Done", "Bakery", "Combos", "Back"}) {
        screen.tap(exit);
        EXPECT_TRUE(screen.shows("Please select atleast 1 from Eggs")) << exit;
        screen.tap("Close");
    }
    // Deleting the product remains possible, and the Breakfast products are then on offer again.
    screen.tap("Delete");
    EXPECT_TRUE(screen.offers("Big Breakfast"));
}

TEST_F(OrderingScreen, SentLinesAreRepricedAndTheTicketVoidedPastTheGate)
{
    openTill();
    reopenSentOrder();
    selectLine("Croissant");
    screen.tap("Change Price");
    enterNumber("4");
    screen.tap("Discount");
    screen.tapKeys("50");
    screen.tap("Save");
    // The croissant goes to 4.00 and half off makes it 2.00. With two juices at 13.00 that gives
    // 15.
    EXPECT_DOUBLE_EQ(tickets()[0].subtotal, 15);

    Pref::set(prefs::autoLogout, true);
    // The till now runs under the cashier's id, so Void asks for a PIN, and the manager's lets it
    // through.
    Pref::set(prefs::staffId, QString::number(sandbox::cafe::cashierId));
    selectLine("Orange Juice");
    screen.tap("Void");
    screen.tapKeys(sandbox::cafe::managerPin);
    // One line is selected, yet Void without a changed quantity applies to the whole ticket. That
    // is why the croissant is checked as voided too.
    EXPECT_TRUE(screen.shows("Sure you want to empty cart?"));
    screen.tap("Confirm");
    screen.tap("Took too long");
    EXPECT_FALSE(isOrdering());
    EXPECT_EQ(tickets()[0].ticketStatus, "VOID");
    EXPECT_EQ(tickets()[0].voidReason, "Took too long");
    EXPECT_THAT(lowered(nextKitchenPrint()), HasSubstr("orange juice"));
    EXPECT_TRUE(isPrintedAsVoid("Croissant"));
}

TEST_F(OrderingScreen, ThePracticeCafesCashierMayNotOpenTheSettingsDiscountOrVoid)
{
    openTill(sandbox::cafe::cashierPin);
    reopenSentOrder();
    // Pairs a name for the failure message with the taps that lead from the table screen to the
    // PIN question.
    const std::vector<std::pair<const char*, std::function<void()>>> gates{
        {"Settings",
         [&] {
             screen.tap("More");
             screen.tap("Settings");
         }},
        {"Discount",
         [&] {
             screen.tap("Table 1");
             selectLine("Croissant");
             screen.tap("Discount");
         }},
        {"Void",
         [&] {
             screen.tap("Table 1");
             selectLine("Croissant");
             screen.tap("Void");
         }},
    };
    for (const auto& [name, reach] : gates) {
        SCOPED_TRACE(name);
        // Drops whatever the previous gate left open, since the steps of each gate start from the
        // table screen.
        navigator().replaceAll(TableRoute{});
        reach();
        ASSERT_TRUE(screen.shows("Enter your PIN"));
        screen.tapKeys(sandbox::cafe::cashierPin);
        EXPECT_TRUE(screen.shows("Sorry you don't have enough permission for the option"));
    }
}

TEST_F(OrderingScreen, NothingIsVoidedAfterAPaymentOrAddedAfterSettlement)
{
    openTill();
    reopenSentOrder();
    const QString ticketId = tickets()[0].ticketId;
    // Written past the screen, as a payment from elsewhere would be. The screen follows by itself:
    // 18.00 less 5 leaves 13.00.
    db().tickets().updateTicketParams(ticketId, {.paid = 5});
    EXPECT_TRUE(screen.shows("$13.00"));
    screen.tap("Void");
    EXPECT_TRUE(screen.shows("Sorry Paid Orders cant be void"));
    screen.tap("Ok");

    add("Bakery", "Brownie");
    // The ticket is settled while the brownie waits unsent in the cart.
    db().tickets().updateTicketStatus(ticketId, ticketStatuses::paid);
    screen.tap("Send");
    EXPECT_TRUE(screen.shows("This ticket has been closed"));
    screen.tap("Close");
    // The refused brownie is still in the cart, and this second send opens a ticket of its own for
    // it: 6 there, while the closed ticket stays at 18.
    screen.tap("Send");
    ASSERT_EQ(tickets().size(), 2U);
    EXPECT_DOUBLE_EQ(tickets()[0].subtotal, 18);
    EXPECT_DOUBLE_EQ(tickets()[1].subtotal, 6);
}

TEST_F(OrderingScreen, WhatAnotherTerminalDoesDuringAQuestionIsKept)
{
    openTill();
    reopenSentOrder();
    const QString ticketId = tickets()[0].ticketId;

    screen.tap("Customer");
    screen.fill("Name", "Tom");
    screen.tap("Tom Fletcher");
    // Changes the ticket while the customer dialog is open. Proceed must then store the customer
    // without writing back the older subtotal and guest count.
    db().tickets().updateTicket({.ticketId = ticketId, .subtotal = 25, .guest = 5});
    screen.tap("Proceed");
    EXPECT_TRUE(screen.shows("Tom Fletcher"));
    EXPECT_DOUBLE_EQ(tickets()[0].subtotal, 25);
    EXPECT_EQ(tickets()[0].guest, 5);

    screen.tap("Void");
    screen.tap("Confirm");
    // Paid after the void was confirmed but before a reason was given, so the check for payments
    // has to be made again at the last step.
    db().tickets().updateTicketParams(ticketId, {.paid = 5});
    screen.tap("Sold out");
    EXPECT_TRUE(screen.shows("Sorry Paid Orders cant be void"));
    screen.tap("Ok");

    screen.tap("Order type");
    db().tickets().updateTicketStatus(ticketId, ticketStatuses::paid);
    screen.tap("Takeout");
    EXPECT_TRUE(screen.shows("This ticket has been closed"));
    // The type picked on a ticket that was settled meanwhile is not stored.
    EXPECT_EQ(tickets()[0].ticketType, "dining");
}

TEST_F(OrderingScreen, MovingToAnOccupiedTableOffersTheMergeAndLeavingDiningFreesIt)
{
    openTill();
    openTable("Table 3");
    add("Bakery", "Brownie");
    screen.tap("Hold");
    reopenSentOrder();
    screen.tap("Order type");
    screen.tap("Change Table");
    screen.tap("Table 3");
    screen.tap("Confirm");
    // The brownie's 6.00 on Table 3 joins the 18.00 of the moved order.
    EXPECT_EQ(total(), "$24.00");

    screen.tap("Order type");
    screen.tap("Takeout");
    EXPECT_EQ(tickets()[0].ticketType, "takeout");
    // Zero stands for no table, so leaving dining releases the one that was held.
    EXPECT_EQ(tickets()[0].tableId, 0);
    EXPECT_EQ(tickets()[1].ticketStatus, "MERGED");
}

TEST_F(OrderingScreen, AsksForThePriceTagAndThePagerAndFeedsTheDisplay)
{
    for (const char* key :
         {"AUTO_PRICE_TAG_POPUP", "PAGER_ON_POS", "takeoutPAGER_ON_POS", "CUSTOMER_DISPLAY"})
        shop.backOffice().setPreference(key, true);
    startTakeAway();
    // Declared before the listener so that it is destroyed after it. The connection ends with the
    // listener, and the lambda cannot write to a dead variable.
    Json display;
    const QObject listener;
    QObject::connect(&Registry::find<EventController>(), &EventController::emitted, &listener,
                     [&](const QString&, const Json& message) {
                         if (message.contains("orders"))
                             display = message["orders"];
                     });
    screen.picture("price-tag");
    screen.tap("Happy hour");
    // Text without a line break filters the products, unlike the codes above, which end in one.
    // The list must shrink to a single tile.
    screen.type("orange j");
    // The price under the chosen tag. Without it the juice costs 6.50.
    EXPECT_EQ(screen.text("Products").trimmed(), "Orange Juice\n$5.00");
    screen.tap("Orange Juice");
    ASSERT_EQ(display.size(), 1U);
    EXPECT_EQ(display[0]["price_tag_name"], "Happy hour");

    screen.tap("Send");
    screen.tap("Back");
    // Back does not quietly skip the pager: the till insists on a number, and the next Send asks
    // for it again.
    EXPECT_TRUE(screen.shows("Please enter the pager no"));
    clock.advance(3s);
    screen.tap("Send");
    screen.tapKeys("B12");
    screen.picture("pager");
    screen.tap("Continue");
    EXPECT_EQ(tickets().at(0).pagerNo, "B12");
}

TEST_F(OrderingScreen, ASyncBringsNewPricesAndKeepsThePlaceInTheMenu)
{
    startTakeAway();
    screen.tap("Espresso bar");
    // Carries just the id and the new price. The name stays as it was, as the tile below shows.
    shop.backOffice().put("product", {{"id", 102}, {"sale_price", 55.0}});
    emit Registry::find<EventController>().fullSyncRequested();
    EXPECT_TRUE(screen.shows("Long Black\n$55.00"));
    // A product outside the Espresso bar sub-category. It would reappear if the sync had reset the
    // menu to the whole category.
    EXPECT_FALSE(screen.has("Earl Grey"));
}

TEST_F(OrderingScreen, JunkInALayoutPreferenceGivesItsDefault)
{
    openTill();
    const auto look = [this] {
        screen.tap("Bar");
        const QImage image = navigator().grab().toImage();
        screen.tap("Back");
        return image;
    };
    // Number preferences are stored as text, so they can hold something that is no number or lies
    // out of range.
    const TextPref numbers[] = {prefs::productColumns,   prefs::productNameSize,
                                prefs::categoryNameSize, prefs::categoryButtonHeight,
                                prefs::modifierColumns,  prefs::subCategoryDoubleHeight};
    // These stay on for the reference picture and for the comparisons, so a difference can come
    // from the numbers alone.
    for (const BoolPref flag :
         {prefs::gridStyleCategory, prefs::subCategoryTwoLine, prefs::enlargedSubCategory,
          prefs::showPromoCheck, prefs::showLogoutButton, prefs::displayPosName})
        Pref::set(flag, true);
    for (const TextPref number : numbers)
        Pref::set(number, number.fallback);
    // The reference is drawn with each number set to its own default, which is what junk must
    // amount to.
    const QImage usual = look();
    for (const char* junk : {"", "wide", "-4", "1e9", "0"}) {
        for (const TextPref number : numbers)
            Pref::set(number, junk);
        EXPECT_TRUE(look() == usual) << junk;
    }
    screen.tap("Bar");
    screen.picture("ordering-grid-style");

    Pref::set(prefs::productColumns, "10");
    screen.resize(1024, 768);
    screen.picture("ordering-most-columns");
    // Even with ten columns in the narrow window the two tiles start at least 64 pixels apart.
    EXPECT_GE(screen.placeOf("Long Black").x() - screen.placeOf("Flat White").x(), 64);
}

TEST_F(OrderingScreen, ATileBreaksItsNameOnlyBetweenWordsInTheSizeOfItsGrid)
{
    openTill();
    const QRect narrow(0, 0, 66, 116);
    // Latte fits with ease, so its font size serves as the one for tiles of this shape.
    const TileName usual = tileName({.name = "Latte"}, narrow);
    for (const QString& name : {"Cappuccino", "Hot Chocolate", "Macchiato", "Americano",
                                "Turmeric Latte with Honey", "English Breakfast"}) {
        const TileName tile = tileName({.name = name}, narrow);
        // Joining the lines with spaces gives the name back, so no word was split, hyphenated or
        // dropped.
        EXPECT_EQ(tile.lines.join(' '), name);
        for (const QString& line : tile.lines)
            EXPECT_LE(ui::textWidth(line, tile.style), tile.area.width()) << line.toStdString();
        // The size follows the tile and not the name. A longer name takes more lines instead of
        // smaller letters.
        EXPECT_EQ(tile.style.size, usual.style.size) << name.toStdString();
    }
    const TileName wide = tileName({.name = "Cappuccino"}, QRect(0, 0, 200, 116));
    EXPECT_EQ(wide.style.size, 16);
    EXPECT_EQ(wide.lines, QStringList{"Cappuccino"});

    const TileName tooLong = tileName({.name = "Supercalifragilistic Tea"}, narrow);
    // A word wider than the tile is still kept in one piece.
    EXPECT_EQ(tooLong.lines.first(), "Supercalifragilistic");
}

TEST_F(OrderingScreen, RetailStartsAfreshAfterEverySale)
{
    openTill();
    Pref::set(prefs::selectedFlavor, "VANU_RETAIL");
    // The flavor is a global that outlives the test, so it is put back on every way out, failed
    // assertions included.
    const auto restore = qScopeGuard([] { Config::appFlavor = Config::defaultFlavor; });
    start();
    int shiftChecks = 0;
    const QObject listener;
    QObject::connect(&Registry::find<GlobalStateController>(),
                     &GlobalStateController::shiftCheckDue, &listener, [&] { ++shiftChecks; });
    // The listener is connected before this, because the shift check is signalled during the
    // unlock.
    unlock();
    EXPECT_EQ(shiftChecks, 1);
    EXPECT_FALSE(screen.offers("Back"));
    // Ordering is the first page here and has nothing to go back to. Escape must not close it, and
    // the codes typed next must still arrive.
    screen.press(Qt::Key_Escape);

    screen.type("0400000002019\n");
    screen.tap("Hold");
    EXPECT_EQ(total(), "$0.00");
    screen.type("0400000001012\n");
    screen.tap("Cash");
    screen.tap("Close");
    EXPECT_EQ(total(), "$0.00");
    EXPECT_EQ(navigator().stack().size(), 1U);
    // The second ticket is the cash sale. The first is the one put on hold before it.
    EXPECT_EQ(tickets().at(1).ticketStatus, "PAID");
    screen.tap("Side menu");
    screen.picture("ordering-side-menu");
}

} // namespace
} // namespace vanu::test
