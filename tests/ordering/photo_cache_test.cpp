/*
 * Serves product photos from a local HTTP service and checks that the till draws a photo and
 * downloads it once, even across a restart. Product 101 gets a real PNG and product 102 a body
 * that is no image, and photos are switched on before the till opens. The screen shows whether the
 * photo was drawn, and the request log shows how often it was fetched.
 */
#include "support/ordering_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QScreen>

namespace vanu::test {
namespace {

class ProductPhotos : public OrderingFixture {
protected:
    ProductPhotos()
    {
        QImage photo(900, 600, QImage::Format_RGB32);
        photo.fill(Qt::green);
        QBuffer png;
        photo.save(&png, "PNG");
        serve(101, "green.png", png.data());
        serve(102, "broken.png", "no picture");
        shop.backOffice().setPreference("SHOW_IMAGES", true);
    }

    void serve(int productId, const QString& name, const QByteArray& body)
    {
        // The body is captured by value, because the route is still used after the constructor's
        // buffer is gone.
        host.route("GET", name, [body](const sandbox::Request&) {
            return sandbox::Reply{.contentType = "image/png", .body = body};
        });
        shop.backOffice().put("product", {{"id", productId}, {"photo", host.url('/' + name)}});
    }

    [[nodiscard]] std::size_t downloads(const QString& name)
    {
        return host.requests("GET", name).size();
    }

    [[nodiscard]] static bool firstTileIsGreen()
    {
        // From the screen, because grabbing the widget would repaint it.
        const QPixmap window = navigator().screen()->grabWindow(navigator().winId());
        const QColor middle = window.toImage().pixelColor(250, 205);
        return middle.green() > middle.red() + 100;
    }

    // Declared before the service that is built from them, since members are initialised in this
    // order.
    sandbox::PortBook ports{folder.filePath("photo-ports.json")};
    sandbox::RequestLog log{folder.filePath("photo-requests.jsonl")};
    sandbox::HttpService host{"photos", ports, log};
};

TEST_F(ProductPhotos, AreFetchedOnceAndSurviveARestart)
{
    openTill();
    screen.tap("Bar");
    EXPECT_TRUE(waitUntil([this] { return firstTileIsGreen() && downloads("broken.png") > 0; }));
    screen.picture("ordering-photos");
    EXPECT_EQ(downloads("broken.png"), 1U);

    start();
    unlock();
    screen.tap("Bar");
    EXPECT_TRUE(waitUntil(firstTileIsGreen));
    // Still one in total, so the drawing after the restart needed no new request.
    EXPECT_EQ(downloads("green.png"), 1U);
}

} // namespace
} // namespace vanu::test
