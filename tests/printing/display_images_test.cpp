/*
 * Works the customer display's image page and the update page by tapping as a user would, and
 * compares what the screen shows with what the simulated service holds. The picture to upload is
 * written to the terminal's documents folder before each test.
 */
#include "screens/shared/routes.h"
#include "support/app_fixture.h"
#include "ui/navigator.h"

#include <QFile>

namespace vanu::test {
namespace {

class DisplayImages : public AppFixture {
protected:
    void SetUp() override
    {
        openTill();
        // Opening for writing makes the file but no folders, so terminal/documents must exist by
        // now.
        QFile picture(folder.filePath("terminal/documents/welcome.png"));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write("a picture of the day's special");
    }

    // Holds the pushed page's task while the test works on it.
    Task<> page;
};

TEST_F(DisplayImages, AnImageIsUploadedListedAndDeleted)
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

    // Only the next delete fails: the first tap must keep the image, and the second removes it.
    shop.secondService().inject({.method = "DELETE", .times = 1});
    screen.tap("Delete image 1");
    EXPECT_TRUE(screen.shows("something went wrong"));
    EXPECT_EQ(shop.secondService().displayImages().size(), 1);

    screen.tap("Delete image 1");
    EXPECT_TRUE(screen.shows("No images yet"));
    EXPECT_TRUE(shop.secondService().displayImages().empty());
}

TEST_F(DisplayImages, TheUpdatePageSaysThatThisBuildTakesNoPatches)
{
    page = navigator().push(CodePushRoute{});
    EXPECT_TRUE(screen.shows("Updates are not available on this build"));
    // With no patch installed the number is shown as the word null.
    EXPECT_TRUE(screen.has("Patch No null"));
    EXPECT_FALSE(screen.offers("Download"));
    screen.picture("code-push");
}

} // namespace
} // namespace vanu::test
