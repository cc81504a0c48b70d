#include "ordering/ordering_fixture.h"

#include <QBuffer>
#include <QImage>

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
        sandbox::HttpService& host = shop.places();
        host.route("GET", name, [body](const sandbox::Request&) {
            return sandbox::Reply{.contentType = "image/png", .body = body};
        });
        shop.backOffice().put("product", {{"id", productId}, {"photo", host.url('/' + name)}});
    }

    [[nodiscard]] std::size_t downloads(const QString& name)
    {
        return shop.places().requests("GET", name).size();
    }

    [[nodiscard]] static bool firstTileIsGreen()
    {
        const QColor middle = navigator().grab({250, 205, 1, 1}).toImage().pixelColor(0, 0);
        return middle.green() > middle.red() + 100;
    }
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
    EXPECT_EQ(downloads("green.png"), 1U);
}

} // namespace
} // namespace vanu::test
