/*
 * Drives the till's tool pages (customer display images, updates, ticket export and messages)
 * through a simulated screen against a sandbox shop. A test pushes a route, works the page by its
 * visible labels, then compares what the screen says with what the shop's second service kept or
 * received. Faults and odd replies are set up on that service before the tap that meets them, so
 * their order matters.
 */
#include "screens/shared/routes.h"
#include "support/app_fixture.h"
#include "support/log_capture.h"
#include "ui/navigator.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace vanu::test {
namespace {

class ToolPages : public AppFixture {
protected:
    void SetUp() override
    {
        // QImage::save creates no folders, so the till is opened before the picture is written
        // into its documents folder.
        openTill();
        // A picture of the day's special, in the colours of the menu.
        QImage picture(640, 360, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient shade(0, 0, 640, 360);
        shade.setColorAt(0, QColor(0xFE, 0xBF, 0x01));
        shade.setColorAt(1, QColor(0xFF, 0x81, 0x00));
        painter.fillRect(picture.rect(), shade);
        painter.end();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so an upload is not tried
        // without its picture.
        ASSERT_TRUE(picture.save(folder.filePath("terminal/documents/welcome.png")));
    }

    // Held by the fixture so that the page's task outlives the test body; as a member of the
    // derived class it is destroyed before the parts of AppFixture.
    Task<> page;
};

TEST_F(ToolPages, AnImageIsUploadedListedAndDeleted)
{
    page = navigator().push(CustomerDisplayImagesRoute{.displayId = "D1"});
    ASSERT_TRUE(screen.shows("No images yet"));
    screen.tap("Upload");
    screen.tap("welcome.png");
    ASSERT_TRUE(screen.shows("Delete image 1"));
    const Json& images = shop.secondService().displayImages();
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images[0].at("customer_display_id"), "D1");
    EXPECT_TRUE(QString::fromStdString(images[0].at("image")).endsWith("/uploads/welcome.png"));
    screen.pictureAtEverySize("display-images");

    // One DELETE is made to fail: the image must stay both on the service and on the page, so that
    // the second tap can still remove it.
    shop.secondService().inject({.method = "DELETE", .times = 1});
    screen.tap("Delete image 1");
    EXPECT_TRUE(screen.shows("something went wrong"));
    EXPECT_EQ(shop.secondService().displayImages().size(), 1);

    screen.tap("Delete image 1");
    EXPECT_TRUE(screen.shows("No images yet"));
    EXPECT_TRUE(shop.secondService().displayImages().empty());
}

TEST_F(ToolPages, AnImageReplyOfAnotherShapeSaysSoAndABadEntryHidesOnlyItself)
{
    // "status" as a number, a text and null: each is no success, and says so.
    const Task<> first = navigator().push(CustomerDisplayImagesRoute{.displayId = "D1"});
    for (const Json& status : {Json(1), Json("true"), Json(nullptr)}) {
        shop.secondService().inject({.method = "POST",
                                     .path = "customer/customerdisplayim",
                                     .times = 1,
                                     .reply = sandbox::Reply::json({{"status", status}})});
        screen.tap("Upload");
        screen.tap("welcome.png");
        EXPECT_TRUE(screen.shows("Unable to upload images")) << status.dump();
        // The message has to be gone before the next round, or that round would find this one's
        // text and pass without a refusal of its own.
        clock.advance(2s);
        ASSERT_TRUE(runUntil([&] { return !screen.has("Unable to upload images"); }));
    }

    shop.secondService().addCafePicture(1);
    shop.secondService().addCafePicture(2);
    Json entries = shop.secondService().displayImages();
    // The three entries test the reader apart: an id sent as text, an id with slashes and dots,
    // and an image that is a number. The first two are listed, the third is dropped.
    entries[0]["id"] = "41";
    entries[1]["id"] = "forty-two/../../everything";
    entries.push_back({{"id", 43}, {"image", 7}});
    // The entries are captured by value, so the route keeps its own copy of the altered list.
    shop.secondService().route("GET", "customer/getcustomerdisplayimage/*", [entries](auto&) {
        return sandbox::Reply::json({{"datas", {{"customerdisplayImages", entries}}}});
    });
    page = navigator().push(CustomerDisplayImagesRoute{.displayId = "D1"});
    ASSERT_TRUE(screen.shows("Delete image 2"));
    EXPECT_FALSE(screen.has("Delete image 3")) << "an image that is no address is left out";
    // Earlier requests are dropped so that the count below covers this one tap.
    shop.secondService().forgetRequests();
    screen.tap("Delete image 2");
    ASSERT_TRUE(screen.shows("something went wrong"));
    const auto deletes =
        shop.secondService().requests("DELETE", "customer/deletecustomerdisplayim/*");
    ASSERT_EQ(deletes.size(), 1);
    EXPECT_EQ(deletes[0].path, "customer/deletecustomerdisplayim/forty-two/../../everything")
        << "an id stays one piece of its address";
}

TEST_F(ToolPages, TheUpdatePageSaysThatThisBuildTakesNoPatches)
{
    page = navigator().push(CodePushRoute{});
    EXPECT_TRUE(screen.shows("Updates are not available on this build"));
    EXPECT_TRUE(screen.has("Patch No null"));
    EXPECT_FALSE(screen.offers("Download"));
    screen.pictureAtEverySize("code-push");
}

TEST_F(ToolPages, TheExportSaysWhenItsDaysHaveNoTickets)
{
    page = navigator().push(TicketExportRoute{});
    ASSERT_TRUE(screen.shows("Export"));
    screen.pictureAtEverySize("ticket-export");
    // The label tapped ends in a space, unlike the text waited for above.
    screen.tap("Export ");
    EXPECT_TRUE(screen.shows("No tickets found"));
    // With no tickets to export, not even an empty text file may be left behind.
    EXPECT_TRUE(QDir(folder.filePath("terminal/documents")).entryList({"*.txt"}).isEmpty());
}

TEST_F(ToolPages, MessagesGoToTheChosenCustomersAndTheLinkCodeIsShownNotLogged)
{
    // The capture starts before the page is pushed, so it also covers the linking.
    const LogCapture log;
    page = navigator().push(MessagingRoute{});
    ASSERT_TRUE(screen.shows("Whatsapp Integration"));
    screen.tap("Integrate");
    ASSERT_TRUE(screen.shows("Link code"));
    screen.pictureAtEverySize("messaging-link");
    EXPECT_FALSE(log.contains("iVBORw0KGgo")) << "The code that links the account is no log's";
    screen.tapOutside();

    // The loop works on copies, so each changed number is written back. A stored 0215550102
    // becomes +640215550102 and is expected below as 640215550102: the plus goes, the zero stays.
    for (CustomerObject customer : db().customers().getAllCustomer()) {
        customer.tel = "+64" + customer.tel;
        db().customers().updateCustomer(customer.customerId, customer);
    }
    // The & and # would end or split a value in an unescaped address or form, so they show whether
    // the text is encoded.
    screen.fill("Message", "Fish & chips #1 today");
    screen.tap("Send");
    screen.tap("Tom Fletcher");
    screen.tap("Mere Walker");
    screen.pictureAtEverySize("messaging-recipients");
    screen.tap("Done");
    ASSERT_TRUE(screen.shows("Message Send Successfull"));
    const auto& sent = shop.secondService().messages();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].at("sms"), "Fish & chips #1 today") << "The text arrives whole";
    EXPECT_EQ(sent[0].at("to"), "640215550102,640215550101");

    screen.tap("Send");
    screen.tapOutside();
    EXPECT_EQ(shop.secondService().messages().size(), 1) << "A dismissed picker sends nothing";
}

} // namespace
} // namespace vanu::test
