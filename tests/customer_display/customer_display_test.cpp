/*
 * Runs the whole customer display program beside a practice shop and checks what the screen shows
 * as messages arrive. A test builds cart lines as JSON, sends them through the shop's event server
 * to the display's id, then reads the result from the screen or from the display's controller. The
 * fixture starts the program and waits for its connection before a test body runs. Pictures are
 * taken at three window sizes, once the slides are loaded and still.
 */
#include "app/customer_display_application.h"
#include "base/registry.h"
#include "sandbox/practice_shop.h"
#include "screens/customer_display/product_screen_customer.h"
#include "screens/shared/photo_cache.h"
#include "support/base_fixture.h"
#include "support/screen_driver.h"
#include "ui/theme.h"

#include <QApplication>
#include <QImage>

namespace vanu::test {
namespace {

/// The display program alone, beside the practice shop, which stands in for its till.
class CustomerDisplayScreen : public BaseFixture {
protected:
    CustomerDisplayScreen()
    {
        for (int number = 0; number < 3; ++number)
            shop.secondService().addCafePicture(number);
        application.emplace(LaunchOptions{.folders = Folders::under(folder.filePath("display")),
                                          .deploymentFile = shop.deploymentFile(),
                                          .windowSize = QSize(1024, 768)});
        EXPECT_TRUE(runUntil([this] { return display().isConnected(); }));
    }

    CustomerDisplayController& display() { return application->display(); }

    void send(const Json& message) { shop.eventServer().send(display().id(), message); }

    static Json line(const char* name, double price, double count = 1)
    {
        // The price goes into both tempRate and the menu's sale_price, and user_id 207 is what the
        // display later reports as its shop's id. The other defaults describe a plain line, and
        // tests overwrite single fields.
        return {{"id", name},
                {"count", count},
                {"voidItem", 0},
                {"voidReason", nullptr},
                {"kitchenNote", nullptr},
                {"notePrice", 0},
                {"rateOfDiscount", nullptr},
                {"tempRate", price},
                {"size", nullptr},
                {"paidcount", 0},
                {"combo_name", ""},
                {"combo_batch_id", ""},
                {"combo_combined_price", ""},
                {"tag", ""},
                {"menu", {{"id", 101}, {"user_id", 207}, {"name", name}, {"sale_price", price}}},
                {"modifiers", Json::array()}};
    }

    static QWidget* displayView()
    {
        // The program makes its own window, so the view is found by its type among all widgets.
        // The result is null without one, and pixelsOf needs it to be there.
        for (QWidget* widget : QApplication::allWidgets())
            if (dynamic_cast<ProductScreenCustomer*>(widget) != nullptr)
                return widget;
        return nullptr;
    }

    /// How much of the screen is drawn in the colour of that tone.
    static int pixelsOf(ui::Tone tone)
    {
        const QImage image = displayView()->grab().toImage();
        const QRgb wanted = ui::colour(tone).rgb();
        int count = 0;
        // Counts exact matches, so pixels blended at the edge of a shape are left out. The count
        // serves as a threshold, not as an exact area.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == wanted ? 1 : 0;
        return count;
    }

    /// Lets the clock run until no slide is moving: two drawings 100 ms apart are the same.
    void waitForStillSlide()
    {
        QWidget* view = displayView();
        ASSERT_NE(view, nullptr);
        QImage before = view->grab().toImage();
        // Gives up after 40 steps of 100 ms, 4 s on the test's clock, so slides that never rest
        // fail the test instead of hanging it.
        for (int step = 0; step < 40; ++step) {
            clock.advance(100ms);
            QImage after = view->grab().toImage();
            if (after == before)
                return;
            before = std::move(after);
        }
        ADD_FAILURE() << "the slides never stood still";
    }

    void pictures(const QString& name)
    {
        for (const auto& [suffix, size] :
             {std::pair{"", QSize(1366, 768)}, std::pair{"-small", QSize(1024, 768)},
              std::pair{"-portrait", QSize(1080, 1920)}}) {
            screen.resize(size.width(), size.height());
            // Each size has its own copy of the slides; wait for them, then past any slide
            // that is moving.
            EXPECT_TRUE(runUntil([&] {
                // With no images yet, all_of is true at once, so a picture taken before the shop's
                // slides are known does not wait for them.
                return std::ranges::all_of(display().images(), [&](const QString& image) {
                    return !Registry::find<PhotoCache>().photo(image, size, nullptr).isNull();
                });
            }));
            waitForStillSlide();
            screen.picture(name + suffix);
        }
        screen.resize(1024, 768);
    }

    // Members are destroyed in reverse order, so the program is gone before the shop that serves
    // it.
    sandbox::PracticeShop shop{{.directory = folder.filePath("shop")}};
    std::optional<CustomerDisplayApplication> application;
    ScreenDriver screen;
};

// Follows one customer from greeting to greeting. The steps build on each other: the cart stays
// through the payment messages until an empty one clears it.
TEST_F(CustomerDisplayScreen, FollowsTheCartAndThePayment)
{
    EXPECT_TRUE(screen.shows("Welcome "));
    screen.longPress("Logo");
    EXPECT_TRUE(screen.shows(display().id()));
    screen.tap("Close");

    // Two at 5.50 make 11.00, and the note adds 0.50 once. The oat milk adds 2 × 0.80 = 1.60, not
    // 3.20, because a modifier's quantity is not multiplied by the line's count.
    Json flatWhite = line("Flat White", 5.5, 2);
    flatWhite["size"] = "Large";
    flatWhite["kitchenNote"] = "Extra hot";
    flatWhite["notePrice"] = 0.5;
    flatWhite["modifiers"] = {{{"id", 3}, {"quantity", 2}, {"name", "Oat milk"}, {"price", 0.8}}};
    Json croissant = line("Almond Croissant", 6.0);
    croissant["rateOfDiscount"] = 10;
    Json juice = line("Orange Juice", 6.5);
    juice["voidItem"] = 1;
    juice["voidReason"] = "Spilt";
    // The combo's lines carry its price between them, as the till sends them.
    Json burger = line("Beef Burger", 12.5, 1);
    burger["combo_name"] = "Burger Meal";
    burger["combo_batch_id"] = "M1";
    burger["combo_combined_price"] = 18.5;
    Json fries = line("Fries", 6.0, 1);
    // The fries join the meal by the batch id alone; its name and price stand on the burger's
    // line, and the sum takes 18.50 once for both.
    fries["combo_batch_id"] = "M1";
    send({{"orders", {flatWhite, croissant, juice, burger, fries}}});
    EXPECT_TRUE(screen.shows("Checkout"));
    EXPECT_TRUE(screen.shows("Oat milk\n$1.60"));
    EXPECT_TRUE(screen.shows("Burger Meal  $18.50"));
    EXPECT_TRUE(screen.shows("- $0.60"));
    EXPECT_TRUE(screen.shows("Spilt"));
    EXPECT_TRUE(screen.shows("Sub Total $37.00"))
        << "11.00 + 0.50 + 1.60 + 5.40 + 18.50, the void left out";
    EXPECT_TRUE(screen.shows("Total $37.00"));
    EXPECT_FALSE(screen.has("Discount -")) << "no ticket discount came";
    send({{"orders", {flatWhite, croissant, juice, burger, fries}}, {"discount", "2.00"}});
    EXPECT_TRUE(screen.shows("Discount -$2.00"));
    EXPECT_TRUE(screen.shows("Total $35.00"));
    // The tax is part of the total, not added to it. Both figures fit 15% contained in the price:
    // 35.00 × 15 / 115 = 4.565, shown as 4.57, and 40.70 × 15 / 115 = 5.309, shown as 5.31.
    EXPECT_TRUE(screen.shows("Tax $4.57")) << "the tax within what the till charges";
    // What a surcharge adds comes as a discount below 0.
    send({{"orders", {flatWhite, croissant, juice, burger, fries}}, {"discount", "-3.70"}});
    // Taking off -3.70 raises the total to 37.00 + 3.70 = 40.70, and the amount appears under
    // another label without its sign.
    EXPECT_TRUE(screen.shows("Surcharge $3.70"));
    EXPECT_TRUE(screen.shows("Total $40.70"));
    EXPECT_TRUE(screen.shows("Tax $5.31"));
    EXPECT_FALSE(screen.has("Discount -"));
    pictures("customer-display-surcharge");
    send({{"orders", {flatWhite, croissant, juice, burger, fries}}, {"discount", "2.00"}});
    // The shop is known from the cart, and its pictures follow.
    clock.advance(2s);
    ASSERT_TRUE(runUntil([this] { return display().images().size() == 3; }));
    EXPECT_EQ(display().shopName(), "Harbour Cafe");
    ASSERT_TRUE(runUntil([this] {
        return !Registry::find<PhotoCache>()
                    .photo(display().images().front(), {1024, 768}, nullptr)
                    .isNull();
    })) << "the first slide is drawn";
    pictures("customer-display-cart");

    send({{"status", "Payment failed"}, {"tittle", "Alert...."}, {"type", "EFTPOS"}});
    EXPECT_TRUE(screen.shows("Transaction Failed"));
    EXPECT_GT(pixelsOf(ui::Tone::Danger), 100) << "a declined card is marked as such";
    EXPECT_EQ(pixelsOf(ui::Tone::Success), 0) << "and has no tick";
    pictures("customer-display-declined");
    // This message has an alert but no status, and it must replace the failure before it, so the
    // danger colour has to be gone completely.
    send({{"alert", "Change Due 1.50"}, {"tittle", "Change Due"}, {"type", "Cash"}});
    EXPECT_TRUE(screen.shows("Transaction Successful\nChange Due 1.50"));
    EXPECT_GT(pixelsOf(ui::Tone::Success), 100);
    EXPECT_EQ(pixelsOf(ui::Tone::Danger), 0);
    pictures("customer-display-change");
    send({{"alert", "Accept or decline payment"},
          {"tittle", "Alert..Payment..."},
          {"type", "Card"}});
    EXPECT_TRUE(screen.shows("Accept or decline payment"));
    EXPECT_FALSE(screen.has("Transaction"));

    send({{"PAY_IT_NOW_QR", shop.deployment()["qrChartService"].get<std::string>() + "chart"}});
    EXPECT_TRUE(screen.shows("Pay with Crypto"));
    pictures("customer-display-qr");
    // Closing the QR code ends the payment view but not the sale: the cart is still there, so
    // Checkout returns and not the greeting.
    send({{"PAY_IT_NOW_QR_CLOSE", true}});
    EXPECT_TRUE(screen.shows("Checkout"));

    // An empty cart ends the sale: status and alert are cleared with it, while the shop's name
    // stays.
    send({{"orders", Json::array()}});
    EXPECT_TRUE(screen.shows("Welcome to Harbour Cafe"));
    EXPECT_EQ(display().status(), std::nullopt);
    EXPECT_EQ(display().alert(), "");
    pictures("customer-display-idle");
}

// Hours from 13 on lose 12, so 16:45 becomes 4:45. Noon stays 12:00 PM, but the hour after
// midnight is 0, as in 0:05 AM. Minutes keep their leading zero and hours have none.
TEST(CustomerDisplayClock, ShowsTwelveHoursAndTwoDigitsOfMinutes)
{
    const std::tuple<QTime, const char*, const char*> cases[] = {
        {QTime(4, 3), "4:03", "AM"},    {QTime(0, 5), "0:05", "AM"},
        {QTime(12, 0), "12:00", "PM"},  {QTime(16, 45), "4:45", "PM"},
        {QTime(23, 59), "11:59", "PM"}, {QTime(11, 9), "11:09", "AM"}};
    for (const auto& [time, shown, marker] : cases)
        EXPECT_EQ(displayClock(time), (std::pair<QString, QString>(shown, marker))) << shown;
}

TEST_F(CustomerDisplayScreen, KeepsItsIdAndItsShopAcrossRestarts)
{
    const QString id = display().id();
    EXPECT_LT(id.toLongLong(), 10'000'000);
    send({{"orders", {line("Latte", 5.5)}}});
    ASSERT_TRUE(runUntil([this] { return display().resId() == "207"; }));
    // A cart that cannot be read leaves the one shown.
    Json broken = line("Mocha", 6);
    broken["menu"].erase("sale_price");
    send({{"orders", {broken}}});
    send({{"status", "Payment success"}});
    EXPECT_TRUE(screen.shows("Latte"));
    EXPECT_FALSE(display().paymentMode()) << "a status without a type changes nothing";

    // The first program has to end before the second starts on the same folder, from which the id
    // and the shop carry over. The id was copied earlier because display() refers to the program
    // destroyed here.
    application.reset();
    application.emplace(LaunchOptions{.folders = Folders::under(folder.filePath("display")),
                                      .deploymentFile = shop.deploymentFile(),
                                      .windowSize = QSize(1024, 768)});
    ASSERT_TRUE(runUntil([this] { return display().isConnected(); }));
    EXPECT_EQ(display().id(), id);
    EXPECT_EQ(display().resId(), "207");
}

} // namespace
} // namespace vanu::test
