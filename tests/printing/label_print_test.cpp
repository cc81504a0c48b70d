/*
 * Drives the label screen of a running till: printing shelf labels, editing a price, and switching
 * products, categories and modifiers on or off. Each test acts through the screen and then checks
 * the bytes at the label printer or the records in the database. A record's is_sync drops to 0
 * when a change is stored and returns to 1 once an up-sync has taken it, so the tests use it to
 * tell a stored change from a refused one.
 */
#include "base/registry.h"
#include "screens/shared/routes.h"
#include "services/printing/print_prefs.h"
#include "support/app_fixture.h"
#include "ui/list_view.h"
#include "ui/navigator.h"

#include <QApplication>

namespace vanu::test {
namespace {

class LabelPrinting : public AppFixture {
protected:
    void SetUp() override
    {
        // The till must be open before a route can be pushed. The check on Potato Salad stops a
        // test early if the product list did not appear.
        openTill();
        labels = navigator().push(LabelPrintRoute{});
        ASSERT_TRUE(screen.shows("Potato Salad"));
    }

    // Reads the record afresh on each call, so a check after a tap sees what was stored. An
    // unknown id fails at value().
    [[nodiscard]] static ProductObject product(qint64 id)
    {
        return db().menu().getFoodById(id).value();
    }

    /// Taps the switch of the first row of the visible list with that name.
    void tapSwitch(const QString& listName, const ui::SwitchRow& row, int which)
    {
        // The search goes by accessible name and visibility because lists of other screens may
        // exist at the same time. The switch has no widget of its own to look up here, so its
        // place is worked out from the row. Callers must therefore pass the row as it is drawn
        // before the tap, and bring the wanted record to the top first.
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* list = dynamic_cast<ui::ListView*>(widget);
            if (!list || !list->isVisible() || list->accessibleName() != listName)
                continue;
            const QRect area = list->itemArea(0);
            // switchAreas is given a rectangle that starts at 0,0, so its result is moved to where
            // the row lies in the viewport, and then mapped to the window, where tapAt expects it.
            const QRect target =
                ui::switchAreas(row, {{0, 0}, area.size()}).at(which).translated(area.topLeft());
            screen.tapAt(list->viewport()->mapTo(list->window(), target.center()));
            return;
        }
        // FAIL leaves this helper but not the calling test, which goes on to its own checks.
        FAIL() << "No list " << listName.toStdString();
    }

    Task<std::optional<ProductObject>> labels;
};

TEST_F(LabelPrinting, APricedWeighedProductGetsItsLabelWithAScannableBarcode)
{
    screen.fill("Search products ...", "potato");
    screen.tap("Potato Salad");
    screen.tap("00041");
    screen.tap("unit");
    screen.tap("Kg");
    screen.fill("No of copies", "2");
    screen.pictureAtEverySize("product-label");
    screen.tap("Print");
    ASSERT_TRUE(runUntil([&] { return shop.labelPrinter().jobs().size() == 2; }));

    const QByteArray bytes = shop.labelPrinter().jobs()[0].bytes;
    EXPECT_TRUE(bytes.contains("Potato Salad\n"));
    EXPECT_TRUE(bytes.contains("$24.00/Kg\n"));
    // Codabar needs its start and stop letters, and the printer shows the code below the bars.
    EXPECT_TRUE(bytes.contains(QByteArray("\x1d\x48\x02\x1d\x6b\x06"
                                          "A00041A",
                                          13)
                               + '\0'));
    EXPECT_TRUE(bytes.endsWith(QByteArray("\x1b\x64\x02\n\n\n\n\n\x1d\x56\x30", 11)))
        << "The shop's cut, after the four lines of feed: "
        << bytes.right(24).toHex(' ').toStdString();
    EXPECT_TRUE(shop.receiptPrinter().jobs().empty());
}

TEST_F(LabelPrinting, SaysWhyNothingWasPrinted)
{
    ProductObject lowerCase = product(701);
    lowerCase.code = "12a34";
    db().menu().setProduct(lowerCase);
    screen.fill("Search products ...", "potato");
    screen.tap("Potato Salad");
    screen.tap("12a34");
    screen.fill("No of copies", "3");
    screen.tap("Print");
    EXPECT_TRUE(screen.shows("Invalid barcode"));
    screen.tapOutside();

    // The bad code is still in place, so the next message also shows that a missing printer is
    // reported in spite of it.
    for (PrinterObject printer : db().setUp().loadPrinterByType(printerTypes::label))
        db().setUp().deletePrinter(printer.id);
    screen.tap("Print");
    EXPECT_TRUE(screen.shows("No printer available."));
    screen.tapOutside();
    EXPECT_FALSE(screen.has("No printer available.")) << "One message a press, not one a copy";
    EXPECT_TRUE(shop.labelPrinter().jobs().empty());
}

TEST_F(LabelPrinting, APriceIsStoredOnceAndOnlyWhenItIsOne)
{
    screen.fill("Search products ...", "smoked");
    screen.tap("Smoked Ham");
    screen.fill("Price", "");
    // While the field is empty the old price of 38 stands, so a product cannot be sold at 0
    // halfway through typing.
    EXPECT_EQ(product(702).salePrice, 38) << "Erasing the price sells nothing at 0";
    screen.fill("Price", "-4");
    screen.tapOutside();
    EXPECT_EQ(product(702).salePrice, 38);
    // Still 1: refused input queues nothing for the back office.
    EXPECT_EQ(product(702).is_sync, 1);

    screen.tap("Smoked Ham");
    screen.fill("Price", "39.5");
    screen.tapOutside();
    EXPECT_EQ(product(702).salePrice, 39.5);
    EXPECT_EQ(product(702).is_sync, 0);
}

TEST_F(LabelPrinting, SwitchesTakeAProductOffTheMenuAndTheBackOfficeHears)
{
    screen.fill("Search products ...", "kombucha");
    screen.pictureAtEverySize("label-products");
    tapSwitch("Products", {"Kombucha", {{"Visible", true}, {"Active", true}}}, 0);
    EXPECT_EQ(product(206).isHidden, 1);
    EXPECT_EQ(product(206).is_sync, 0);
    EXPECT_TRUE(db().menu().productSearch("kombucha").empty());
    EXPECT_TRUE(screen.shows("Kombucha")) << "The switch lists every product again";

    screen.tap("Inactive");
    // The search is typed again because the list was refilled, and tapSwitch works on the first
    // row.
    screen.fill("Search products ...", "kombucha");
    ASSERT_TRUE(screen.shows("Hidden"));
    tapSwitch("Products", {"Kombucha", {{"Hidden", false}, {"Active", true}}}, 1);
    EXPECT_EQ(product(206).is_inactive, 1);
    EXPECT_TRUE(screen.shows("Batch Brew")) << "Inactive as the back office writes it, with 2";
    screen.fill("Search products ...", "kombucha");
    tapSwitch("Products", {"Kombucha", {{"Hidden", false}, {"Inactive", false}}}, 0);
    EXPECT_EQ(product(206).isHidden, 0);
    // is_inactive was set to 1 above and no step here has set it back, so this search goes by
    // isHidden.
    EXPECT_EQ(db().menu().productSearch("kombucha").size(), 1);

    ASSERT_TRUE(runUntil([&] { return product(206).is_sync == 1; }))
        << "The next up-sync takes the switches to the back office";
}

TEST_F(LabelPrinting, CategoriesAndModifiersAreSwitchedOffForTheDayAndBackOn)
{
    screen.tap("Menu");
    screen.tap("Category");
    ASSERT_TRUE(screen.shows("Coffee"));
    screen.pictureAtEverySize("category-availability");
    tapSwitch("Categories", {"Coffee", {{"Visibile", false}, {"Active", false}}}, 0);
    EXPECT_EQ(db().menu().getCategoryByCategoryId(1)->hideFromMenu, 1);
    EXPECT_EQ(db().menu().getCategoryByCategoryId(1)->is_sync, 0);
    // Hiding the category takes its products out of the search as well.
    EXPECT_TRUE(db().menu().productSearch("flat white").empty()) << "Off the menu at once";
    screen.tap("Inactive");
    EXPECT_TRUE(screen.shows("active")) << "Hidden but active, in the tab's own spelling";
    tapSwitch("Categories", {"Coffee", {{"Hidden", true}, {"active", false}}}, 0);
    EXPECT_EQ(db().menu().getCategoryByCategoryId(1)->hideFromMenu, 0);
    EXPECT_EQ(db().menu().productSearch("flat white").size(), 1);
    // Back to the label screen, whose menu leads to the modifiers.
    navigator().pop();

    screen.tap("Menu");
    screen.tap("Modifiers");
    ASSERT_TRUE(screen.shows("Oat milk"));
    tapSwitch("Modifiers", {"Oat milk", {{"Visible", true}}}, 0);
    EXPECT_EQ(db().modifiers().loadModifiers().at(0).hideOnline, 1);
    screen.tap("Inactive");
    EXPECT_TRUE(screen.shows("Hidden"));
    screen.pictureAtEverySize("modifier-availability");
    tapSwitch("Modifiers", {"Oat milk", {{"Hidden", false}}}, 0);
    EXPECT_EQ(db().modifiers().loadModifiers().at(0).hideOnline, 0);
    EXPECT_TRUE(runUntil([&] { return db().modifiers().loadModifiers().at(0).is_sync == 1; }))
        << "The next up-sync sends the switches";
}

} // namespace
} // namespace vanu::test
