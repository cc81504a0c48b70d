/*
 * Walks through setting up printers on the screens of a running till: adding, testing, saving,
 * editing and deleting. One burger waits on ticket 2001, so a test print or a kitchen request has
 * something to print. The shop's label printer plays the new Grill printer, which keeps its output
 * apart from that of the real kitchen printer. Checks read the printers' output and the stored
 * records, since the list on the screen may lag behind a save.
 */
#include "base/registry.h"
#include "screens/shared/routes.h"
#include "services/printing/print_controller.h"
#include "services/sync/sync.h"
#include "support/app_fixture.h"
#include "ui/navigator.h"

#include <QFile>

namespace vanu::test {
namespace {

class PrinterSetup : public AppFixture {
protected:
    void SetUp() override
    {
        openTill();
        // The line is stored but not sent to the kitchen, so it counts as unprinted until a test
        // changes that.
        const ProductObject burger = productNamed("Beef Burger");
        db().tickets().addTicket({.ticketId = "2001", .ticketType = "takeout"});
        db().lines().createOrders({{.count = 1, .menu = burger}}, {.ticketId = "2001"});
    }

    static ProductObject productNamed(const QString& name)
    {
        // The list is used to find the id, and the record is then loaded by it. An unknown name
        // throws, which fails the test where the cause is, and not later on an empty ticket.
        for (const auto& product : db().menu().loadAllProducts())
            if (product->name == name)
                return db().menu().getFoodById(product->id).value();
        throw std::runtime_error("No such product");
    }

    static std::vector<PrinterObject> printersNamed(const QString& name)
    {
        std::vector<PrinterObject> found;
        // A deleted printer may stay stored with isDelete set, so such records are passed over.
        // The name must match exactly: "Grill" does not find "Grill and fryer".
        for (const PrinterObject& printer : db().setUp().getAllPrinters())
            if (printer.printerName == name && !printer.isDelete)
                found.push_back(printer);
        return found;
    }

    /// The shop's label printer stands in for a grill printer on the network.
    void addGrillPrinter()
    {
        // Leaves the form filled in but not saved, so that the caller can choose Test or Save, or
        // change more first.
        screen.tap("Add printer");
        screen.fill("Name", "Grill");
        screen.fill("Printer IP", "127.0.0.1");
        screen.fill("Port", QString::number(shop.labelPrinter().port()));
        screen.tap("Select category");
        screen.tap("Burgers");
        screen.tap("OK");
    }

    Task<> listing;
};

TEST_F(PrinterSetup, ATestPrintsOnceOnThatPrinterAndASaveAfterItKeepsOneRecord)
{
    listing = navigator().push(PrinterListingRoute{.role = printerTypes::kitchen});
    ASSERT_TRUE(screen.shows("Kitchen"));
    screen.pictureAtEverySize("printer-listing");
    addGrillPrinter();
    screen.pictureAtEverySize("printer-setting");
    screen.tap("Test");
    ASSERT_TRUE(runUntil([&] { return shop.labelPrinter().printouts().size() == 1; }));
    EXPECT_TRUE(shop.labelPrinter().printouts()[0].contains("Beef Burger"));
    EXPECT_TRUE(shop.kitchenPrinter().jobs().empty()) << "Only the printer on trial";
    // A trial must not mark the line as printed, or the kitchen would miss the order when it is
    // really sent.
    EXPECT_EQ(db().lines().getOrdersByTicketId("2001").at(0).kotPrint, 0)
        << "The real kitchen printers still get the line";

    screen.tap("Save");
    ASSERT_TRUE(screen.shows("Grill"));
    const std::vector<PrinterObject> grill = printersNamed("Grill");
    // Test has already stored the printer, so Save must update that record; a second one would
    // print each order twice.
    ASSERT_EQ(grill.size(), 1);
    // The chosen category is stored as a JSON list of ids, here just 4. The font, width and margin
    // checked below were not entered and come from the form's defaults.
    EXPECT_EQ(grill[0].associatedCategory, "[4]");
    EXPECT_EQ(grill[0].printerMech, "IP");
    EXPECT_EQ(grill[0].font, "5");
    EXPECT_EQ(grill[0].itemWidth, "2");
    EXPECT_EQ(grill[0].marginbottom, "10");
    EXPECT_EQ(grill[0].isSync, 0);

    Registry::find<PrintController>().printToKitchen("2001");
    // The second printout is the real order after the trial. The kitchen printer gets its first
    // one from the same request.
    ASSERT_TRUE(runUntil([&] { return shop.labelPrinter().printouts().size() == 2; }));
    ASSERT_TRUE(runUntil([&] { return shop.kitchenPrinter().printouts().size() == 1; }));
    ASSERT_TRUE(runUntil([&] { return printersNamed("Grill").at(0).isSync == 1; }))
        << "The record goes up with the next printer up-sync";
    const Json sent = shop.backOffice().find("printer", "printerName", "Grill");
    EXPECT_EQ(sent.value("associatedCategory", ""), "[4]");
    // Taken after isSync has become 1, since an earlier copy would differ in that field. The
    // comparison then shows that no field is lost or changed on the way up and back.
    const Json before = toJson(printersNamed("Grill").at(0));
    finish(Registry::find<Sync>().downSync());
    EXPECT_EQ(toJson(printersNamed("Grill").at(0)), before) << "and comes back down unchanged";

    // Edited: the screen opens with the stored values, and a save updates that record.
    screen.tap("Grill");
    ASSERT_TRUE(screen.shows("Printer Setting"));
    screen.fill("Name", "Grill and fryer");
    screen.tap("Save");
    ASSERT_TRUE(runUntil([&] { return printersNamed("Grill and fryer").size() == 1; }));
    EXPECT_EQ(printersNamed("Grill and fryer")[0].id, grill[0].id);
    EXPECT_EQ(printersNamed("Grill and fryer")[0].associatedCategory, "[4]");
    EXPECT_TRUE(screen.shows("Grill")) << "The list shows the new name only when opened again";
    // The screen is closed and its task finished before the listing is opened again, because it
    // reads the new name on opening.
    navigator().pop();
    finish(std::move(listing));
    listing = navigator().push(PrinterListingRoute{.role = printerTypes::kitchen});
    ASSERT_TRUE(screen.shows("Grill and fryer"));

    screen.tap("Delete Grill and fryer");
    screen.tap("Confirm");
    EXPECT_TRUE(screen.shows("Kitchen"));
    EXPECT_FALSE(screen.has("Grill"));
    EXPECT_TRUE(printersNamed("Grill and fryer").empty());
}

TEST_F(PrinterSetup, TypingGoesOnWhileTheFormsAreBuiltAgain)
{
    listing = navigator().push(PrinterListingRoute{.role = printerTypes::kitchen});
    screen.resize(1366, 768);
    screen.tap("Add printer");
    screen.fill("Printer IP", "127.0.0.1");
    // Filled last, so the cursor is in this field, after "Gri", when the window changes size.
    screen.fill("Name", "Gri");
    screen.resize(1024, 768); // The two forms now stand one above the other.
    screen.type("ll");
    screen.tap("Save");
    ASSERT_TRUE(screen.shows("Kitchen"));
    EXPECT_EQ(printersNamed("Grill").size(), 1);
    // The name proves that the typing went on in the same field; the address proves that the
    // values of the other fields were carried over too.
    EXPECT_EQ(printersNamed("Grill").at(0).ipAddress, "127.0.0.1");
}

TEST_F(PrinterSetup, SizesStayWithinWhatTheKitchenLayoutsPrint)
{
    listing = navigator().push(PrinterListingRoute{.role = printerTypes::kitchen});
    addGrillPrinter();
    screen.tap("Font Size Settings");
    // The limit of 10 ends the loop if the button is offered without end, so a missing bound shows
    // as a wrong count and not as a test that hangs. The counter is declared outside the loops
    // because it is read after them.
    int presses = 0;
    for (; screen.offers("Lower FONT SIZE Product-W") && presses < 10; ++presses)
        screen.tap("Lower FONT SIZE Product-W");
    EXPECT_EQ(presses, 1) << "From 2 down to 1, and no further";
    for (presses = 0; screen.offers("Raise FONT SIZE S-H") && presses < 10; ++presses)
        screen.tap("Raise FONT SIZE S-H");
    EXPECT_EQ(presses, 6) << "From 2 up to 8";
    screen.pictureAtEverySize("printer-font-sizes");
    screen.tapOutside();
    screen.tap("Save");
    ASSERT_TRUE(screen.shows("Grill"));
    EXPECT_EQ(printersNamed("Grill").at(0).itemWidth, "1");
    // Sizes are stored as text: 2 raised six times is "8".
    EXPECT_EQ(printersNamed("Grill").at(0).subItemHeight, "8");
}

TEST_F(PrinterSetup, AnUnreadableLogoSaysSoAndKeepsTheScreen)
{
    const QString logo = folder.filePath("terminal/documents/logo.png");
    {
        QFile file(logo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not much of a picture");
    }
    listing = navigator().push(PrinterListingRoute{.role = printerTypes::kitchen});
    addGrillPrinter();
    screen.tap("UPLOAD TOP LOGO");
    screen.tap("logo.png");
    // The picture is gone between choosing and saving, so Save is the step that meets the failure.
    QFile::remove(logo);
    screen.tap("Save");
    EXPECT_TRUE(screen.shows("cannot be read"));
    screen.tapOutside();
    EXPECT_TRUE(screen.shows("Printer Setting"));
    // The logo is dealt with before the record is stored, so a failure leaves no half-finished
    // printer behind.
    EXPECT_TRUE(printersNamed("Grill").empty());
}

TEST_F(PrinterSetup, ANewPrinterNeedsANameAndATestThatPrintsNothingSaysWhy)
{
    listing = navigator().push(PrinterListingRoute{.role = printerTypes::kitchen});
    screen.tap("Add printer");
    screen.fill("Name", "   ");
    screen.fill("Printer IP", "127.0.0.1");
    screen.fill("Port", QString::number(shop.labelPrinter().port()));
    screen.tap("Save");
    EXPECT_TRUE(screen.shows("**Please enter required Fields")) << "A blank name is no name";
    EXPECT_TRUE(printersNamed("   ").empty());

    // The address and port are still in the form, since the refused save left the screen as it
    // was.
    screen.fill("Name", "Grill");
    // Marks the burger as printed, so the test print finds no line to use.
    db().lines().setOrderPrinted(db().tickets().getTicketLines("2001"));
    screen.tap("Test");
    EXPECT_TRUE(screen.shows("nothing was printed"));
    screen.pictureAtEverySize("printer-test-nothing-to-print");
    EXPECT_TRUE(shop.labelPrinter().jobs().empty());
    EXPECT_EQ(printersNamed("Grill").size(), 1) << "The test saved the printer";
    screen.tapOutside();

    // A task of its own, because listing still holds the kitchen screen that lies below this one.
    const Task<> pickup = navigator().push(PrinterListingRoute{.role = printerTypes::pickup});
    screen.tap("Add printer");
    screen.fill("Name", "Pass");
    screen.fill("Printer IP", "127.0.0.1");
    screen.tap("Test");
    EXPECT_TRUE(screen.shows("This kind of printer has no test print"));
    // As above, Test stores the printer first, so the record exists even though this role has
    // nothing to print.
    EXPECT_EQ(printersNamed("Pass").size(), 1);
}

} // namespace
} // namespace vanu::test
