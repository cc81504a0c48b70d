/*
 * Checks the dialogs around printing in a running till: the prompt after a failed print, the typed
 * kitchen message and the payment alerts. The tests press what a user would press and then look at
 * the kitchen printer, at callbacks or at emitted events. Alerts return a task that stays pending
 * while the dialog is open, so a test keeps the task and finishes it after closing the dialog.
 */
#include "base/registry.h"
#include "data/database_controller.h"
#include "services/links/event_controller.h"
#include "services/printing/print_controller.h"
#include "support/app_fixture.h"
#include "ui/navigator.h"

namespace vanu::test {
namespace {

class PrintDialogs : public AppFixture {
protected:
    void SetUp() override { openTill(); }

    static PrintController& printing() { return Registry::find<PrintController>(); }
};

TEST_F(PrintDialogs, PrintFailedOutlastsTheScreenAndItsReprintWorks)
{
    const ProductObject product = db().box<ProductObject>().all().at(0);
    db().tickets().addTicket({.ticketId = "1001", .ticketType = "takeout"});
    db().lines().createOrders({{.count = 1, .menu = product}}, {.ticketId = "1001"});
    shop.kitchenPrinter().switchOff();
    printing().printToKitchen("1001");
    ASSERT_TRUE(screen.shows("Print Failed"));
    screen.picture("print-failed");

    // The prompt must survive the closing of the dialogs, as happens when a screen is left;
    // otherwise Reprint below would not be there to tap.
    navigator().closeDialogs();
    shop.kitchenPrinter().switchOn();
    screen.tap("Reprint");
    ASSERT_TRUE(runUntil([&] { return !shop.kitchenPrinter().printouts().isEmpty(); }));
    EXPECT_TRUE(shop.kitchenPrinter().printouts()[0].contains(product.name));
    EXPECT_FALSE(screen.has("Print Failed"));
    // The number is 0001 although this was the second attempt, so the failed one used none.
    EXPECT_TRUE(QFile::exists(folder.filePath("shop/prints/kitchen-0001.txt")));
}

TEST_F(PrintDialogs, AKitchenMessageIsTypedAndSent)
{
    screen.tap("More");
    screen.tap("Kitchen message");
    // No field is tapped first: the dialog opens ready for typing.
    screen.type("Hold the mains for table 4");
    screen.picture("kitchen-message");
    screen.tap("Send");
    ASSERT_TRUE(runUntil([&] { return !shop.kitchenPrinter().printouts().isEmpty(); }));
    EXPECT_EQ(shop.kitchenPrinter().printouts()[0], "Hold the mains for table 4\n[cut]\n");
    EXPECT_FALSE(screen.offers("Send"));
}

TEST_F(PrintDialogs, OnlyCloseClearsTheCustomerDisplay)
{
    int receipts = 0;
    int clearings = 0;
    // The connection ends with this object. It is declared after the counters and so destroyed
    // before them, which keeps later events from reaching counters that are gone.
    const QObject watching;
    QObject::connect(
        &Registry::find<EventController>(), &EventController::emitted, &watching,
        [&](const QString&, const Json& sent) { clearings += sent.contains("orders"); });

    Task<> error = printing().printAlert({.title = "Error", .content = "Something went wrong"});
    EXPECT_TRUE(screen.shows("Something went wrong"));
    // No click was given, so there is no receipt to offer.
    EXPECT_FALSE(screen.offers("Print Receipt"));
    screen.picture("payment-error");
    screen.tapOutside();
    finish(std::move(error));
    EXPECT_EQ(clearings, 0);

    Task<> change = printing().printAlert(
        {.title = "Change Due", .content = "$14.50", .cashOut = 20, .click = [&] { ++receipts; }});
    EXPECT_TRUE(screen.shows("Cash Out $20.00"));
    screen.picture("change-due");
    screen.tap("Print Receipt");
    // Print Receipt leaves the alert open, so Close is still needed, and it accounts for the
    // single clearing.
    screen.tap("Close");
    finish(std::move(change));
    EXPECT_EQ(receipts, 1);
    EXPECT_EQ(clearings, 1);
}

} // namespace
} // namespace vanu::test
