/*
 * Checks which order lines reach which kitchen printer, and how often. The first test calls
 * linesForPrinter directly; the others install printer records, place an order, call
 * printToKitchen and drain the work before reading what the printers received. Printing is
 * asynchronous, so a step placed before drain() meets lines still on their way, and several tests
 * depend on that. The lines' printed marks and the preferences carry over from one request to the
 * next.
 */
#include "printing/printing_fixture.h"
#include "services/printing/kitchen_routing.h"

namespace vanu::test {
namespace {

using KitchenRouting = PrintingFixture;

TEST_F(KitchenRouting, ByCategoryAndSelectedProduct)
{
    order({burger, steak, beer, platformMeal, loose});
    // An empty or [] category list lets the whole order through, even beside selected_products.
    // With [10, 20], selecting product 2 drops Burger yet leaves Beer: the selection narrows
    // category 10 and not 20. A null in the list admits lines without a category, which is how
    // Loose joins Beer and Meal in the last case.
    const struct {
        const char* categories;
        const char* extras;
        const char* expected;
    } cases[] = {
        {"", "null", "Burger Steak Beer Meal Loose"},
        {"[]", R"({"selected_products": [1]})", "Burger Steak Beer Meal Loose"},
        {"[20]", "not JSON", "Beer Meal"},
        {"[10, 20]", R"({"selected_products": [2]})", "Steak Beer Meal"},
        {"[10]", R"({"selected_products": [2, 99]})", "Burger Steak Meal"},
        {"[20, null]", "{}", "Beer Meal Loose"},
    };
    for (const auto& [categories, extras, expected] : cases) {
        const PrinterObject printer{.associatedCategory = categories, .meta_data = extras};
        QStringList names;
        for (const OrderModel& line : linesForPrinter(db, printer, lines()))
            names << line.menu.name;
        EXPECT_EQ(names.join(' '), expected) << categories << extras;
    }
}

TEST_F(KitchenRouting, EachLineGoesOutOnceToItsOwnPrinter)
{
    kitchenRecord.associatedCategory = "[10]";
    kitchenRecord.copies = "2";
    install(kitchenRecord);
    PrinterObject bar = recordOf(counter, printerTypes::kitchen);
    bar.associatedCategory = "[20]";
    // A count of 0 still gives one copy: Beer is expected once here, while the kitchen's count of
    // 2 gives Burger twice.
    bar.copies = "0";
    install(bar);

    order({burger, beer});
    printing.printToKitchen(ticketId);
    printing.printToKitchen(ticketId); // While the first is still on its way.
    // Both lines count as unprinted until their jobs are through, so the second request must
    // recognise them as under way. Otherwise Burger would come out four times.
    EXPECT_EQ(unprinted(), 2);
    drain();
    EXPECT_EQ(unprinted(), 0);

    order({steak});
    printing.printToKitchen(ticketId);
    drain();
    EXPECT_EQ(productsOn(kitchen), QStringList({"Burger", "Burger", "Steak", "Steak"}));
    EXPECT_EQ(productsOn(counter), QStringList({"Beer"}));
}

TEST_F(KitchenRouting, AReprintHasEveryLineAndReopensTheTicket)
{
    install(kitchenRecord);
    // Not empty, so that the last check can show the reprint cleared it.
    ticket.writeKds = {"3"};
    db.tickets().addTicket(ticket);
    order({burger});
    printing.printToKitchen(ticketId);
    printing.printToKitchen(ticketId, {.reprintKot = true});
    drain();

    ASSERT_EQ(productsOn(kitchen), QStringList({"Burger", "Burger"}));
    EXPECT_TRUE(kitchen.printouts()[1].contains("***REPRINT KOT***"));
    EXPECT_EQ(db.tickets().getTicketById(ticketId)->writeKds, QStringList());
}

TEST_F(KitchenRouting, AVoidMadeWhileTheLineIsPrintingStillReachesTheKitchen)
{
    kitchenRecord.associatedCategory = "[]";
    install(kitchenRecord);
    order({burger});
    printing.printToKitchen(ticketId);
    db.lines().voidOrder(*lines()[0].id, "");
    printing.printToKitchen(ticketId); // Voids are not wanted yet.
    Pref::set(prefs::printVoidOrder, true);
    // This request must still find the void, so the one before it may not have marked it as dealt
    // with. The two jobs expected are the burger and then its void.
    printing.printToKitchen(ticketId);
    drain();

    ASSERT_EQ(kitchen.jobs().size(), 2);
    EXPECT_EQ(kitchen.jobs()[1].styleOf("Burger"), "reverse 1x1");
}

TEST_F(KitchenRouting, AVoidTicketPrintsOnlyWhenTheShopWantsIt)
{
    install(kitchenRecord);
    order({burger});
    db.tickets().voidTicket(ticketId, "");
    printing.printToKitchen(ticketId, {.reprintKot = true});
    Pref::set(prefs::printVoidOrder, true);
    printing.printToKitchen(ticketId, {.reprintKot = true});
    drain();

    ASSERT_EQ(kitchen.printouts().size(), 1);
    EXPECT_TRUE(kitchen.printouts()[0].contains("This Ticket is being Void"));
}

TEST_F(KitchenRouting, OnlineOrdersGoToTheOrderPrintersWithPrices)
{
    install(kitchenRecord);
    install(recordOf(counter, printerTypes::order));
    order({burger});
    printing.printToKitchen(ticketId, {.fromOnlineOrder = true});
    drain();
    EXPECT_EQ(unprinted(), 0);
    Pref::set(prefs::printOnlineOrderOnKitchenPrinter, true);
    printing.printToKitchen(ticketId, {.fromOnlineOrder = true});
    drain();

    // Index 0 is read on both printers below, so these two burgers are one on each. The second
    // request adds the kitchen without repeating the slip on the order printer.
    ASSERT_EQ(productsOn(counter) + productsOn(kitchen), QStringList({"Burger", "Burger"}));
    EXPECT_TRUE(counter.printouts()[0].contains("$10.00"));
    EXPECT_FALSE(kitchen.printouts()[0].contains("$"));
}

TEST_F(KitchenRouting, ReprintAfterAFailureServesOnlyThePrinterThatFailed)
{
    kitchenRecord.copies = "2";
    install(kitchenRecord);
    install(recordOf(counter, printerTypes::kitchen));
    kitchen.switchOff();
    order({burger});
    printing.printToKitchen(ticketId);
    drain();
    // Two copies were due, but the failure is reported once for the printer.
    EXPECT_EQ(dialogs.failures, QStringList({"Print Failed: PRINTER_KITCHEN"}));

    dialogs.reprint();
    drain();
    EXPECT_EQ(dialogs.failures.size(), 2);
    kitchen.switchOn();
    dialogs.reprint();
    drain();

    EXPECT_EQ(dialogs.failures.size(), 2);
    EXPECT_EQ(productsOn(kitchen), QStringList({"Burger", "Burger"}));
    EXPECT_EQ(productsOn(counter), QStringList({"Burger"}));
}

TEST_F(KitchenRouting, FailedLinesGoWithTheNextRequestOnceThePromptIsDismissed)
{
    install(kitchenRecord);
    kitchen.switchOff();
    order({burger});
    printing.printToKitchen(ticketId);
    drain();
    printing.printToKitchen(ticketId); // The 30-second timer must not pile prompts up.
    drain();
    EXPECT_EQ(dialogs.failures.size(), 1);
    EXPECT_EQ(unprinted(), 1);

    dialogs.dismiss();
    settle();
    kitchen.switchOn();
    order({beer});
    printing.printToKitchen(ticketId);
    drain();
    // One entry with both names means one printout: the failed Burger was kept and joined the new
    // Beer.
    EXPECT_EQ(productsOn(kitchen), QStringList({"Burger Beer"}));
}

} // namespace
} // namespace vanu::test
