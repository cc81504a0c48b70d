/*
 * Manages the pictures of one customer display: it lists them in a grid, uploads new ones and
 * deletes old ones. Opening the page fetches the list, and a successful upload or deletion fetches
 * it again instead of editing it locally, so the grid follows the server's reply. Replies are read
 * leniently, and a failed change ends in a toast. The customer display is told to refresh through
 * the EventController.
 */
#include "screens/settings/display_images.h"

#include "base/log.h"
#include "base/registry.h"
#include "config/constants.h"
#include "platform/folders.h"
#include "screens/shared/photo_cache.h"
#include "services/backoffice/network_util.h"
#include "services/links/event_controller.h"
#include "store/identity.h"
#include "store/pref_keys.h"
#include "ui/alert_box.h"
#include "ui/app_bar.h"
#include "ui/file_picker.h"
#include "ui/label.h"
#include "ui/loading.h"
#include "ui/panel.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QPainter>
#include <QUrl>

namespace vanu::settings {

using namespace ui;

namespace {

// Sets the column stretches, the width of the empty message and the cell arithmetic alike, so the
// grid can be changed here alone.
constexpr int columns = 4;

/// One picture from the back office, filling its cell once it has been fetched.
class RemoteImage : public QWidget {
public:
    explicit RemoteImage(QString url) : m_url(std::move(url))
    {
        // The widget has no layout and gives no size hint, so without a minimum height its row
        // could collapse.
        setMinimumHeight(160);
        setAccessibleName(m_url);
    }

protected:
    // Asks the cache on each paint and draws nothing while the photo is null. The pixmap is
    // stretched to the widget's rectangle, whatever its own proportions.
    void paintEvent(QPaintEvent*) override
    {
        const QPixmap photo = Registry::find<PhotoCache>().photo(m_url, size(), this);
        if (!photo.isNull())
            QPainter(this).drawPixmap(rect(), photo);
    }

private:
    QString m_url;
};

/// The id as the delete address writes it: a number, or a text of one.
std::optional<QString> imageId(const Json& id)
{
    // The number 42 and the text " 42 " both give "42". A blank text gives no id, and imagesOf()
    // then leaves the entry out.
    if (const auto number = valueAs<qint64>(id))
        return QString::number(*number);
    if (const auto text = valueAs<QString>(id); text && !text->trimmed().isEmpty())
        return text->trimmed();
    return std::nullopt;
}

/// One entry that cannot be read is left out, and the others are shown.
std::vector<DisplayImage> imagesOf(const Json& reply)
{
    std::vector<DisplayImage> images;
    const Json& entries = member(member(reply, "datas"), "customerdisplayImages");
    // A reply without the expected list gives no images instead of an error.
    if (!entries.is_array())
        return images;
    for (const Json& entry : entries) {
        const std::optional<QString> id = imageId(member(entry, "id"));
        const std::optional<QString> image = valueAs<QString>(member(entry, "image"));
        // Both are needed: the image to show the picture and the id to delete it.
        if (id && image)
            images.push_back({*id, *image});
        else
            qCWarning(logNetwork) << "A display image cannot be read:" << entry.dump().c_str();
    }
    return images;
}

/// Only a true "status" is done; any other value, of any kind, is not.
bool isDone(const std::optional<Json>& reply)
{
    // The reply is tested first, so a request that gave none counts as not done.
    return reply && member(*reply, "status") == true;
}

} // namespace

ImageUploadingScreen::ImageUploadingScreen(const CustomerDisplayImagesRoute& route)
    : m_displayId(route.displayId)
{
    m_grid = new QGridLayout;
    m_grid->setSpacing(gap);
    // Equal stretches keep the columns the same width even when a row is not full.
    for (int column = 0; column < columns; ++column)
        m_grid->setColumnStretch(column, 1);
    Button* add = button({.text = "Upload", .icon = Icon::Add, .style = ButtonStyle::Primary},
                         [this] { return loadAssets(); });
    setLayout(column({new AppBar("Upload Images"),
                      grow(new ScrollArea(column({m_grid, stretch()}, {.around = 16}))),
                      row({stretch(), add}, {.around = 16})},
                     {.between = 0}));
}

void ImageUploadingScreen::opened()
{
    launch([this] { return getImagesList(); });
}

Task<> ImageUploadingScreen::getImagesList()
{
    // Cleared before the request, so a failed fetch ends with an empty list and not an outdated
    // one. The cells on screen stay until showImages() replaces them.
    m_images.clear();
    const std::optional<Json> reply = co_await NetworkUtil::get(
        Constants::GET_UPLOADED_MAGE.url() + "/" + QString::number(UiUtil::getUser()));
    if (reply)
        m_images = imagesOf(*reply);
    showImages();
}

void ImageUploadingScreen::showImages()
{
    clear(*m_grid);
    if (m_images.empty()) {
        // The message spans all the columns, so that it is centred across the grid and not in the
        // first cell.
        m_grid->addWidget(label("No images yet", text::body.in(Tone::Muted), Qt::AlignCenter), 0, 0,
                          1, columns);
        return;
    }
    for (std::size_t index = 0; index < m_images.size(); ++index) {
        const DisplayImage& image = m_images[index];
        // The handler captures its own copy of the image, because m_images is cleared on reload
        // while a deletion may still be running. The accessible name counts from 1.
        Button* remove = button({.icon = Icon::Delete,
                                 .style = ButtonStyle::Danger,
                                 .name = QString("Delete image %1").arg(index + 1)},
                                [this, image] { return deleteImage(image); });
        auto* cell =
            new Panel(column({new RemoteImage(image.image), aligned(remove, Qt::AlignRight)},
                             {.around = gap}),
                      Tone::Raised);
        const int position = static_cast<int>(index);
        // Fills row by row: with four columns, position 5 lands in row 1, column 1, both counted
        // from 0.
        m_grid->addWidget(cell, position / columns, position % columns);
    }
}

// Adds a picture in two steps: the file is uploaded, then the returned path is recorded for this
// display and user. Leaving the picker without a file ends quietly.
Task<> ImageUploadingScreen::loadAssets()
{
    const std::optional<PickedFile> picked =
        co_await pickAndReadFile("Image", Registry::find<Folders>().documents);
    if (!picked)
        co_return;
    // Stays empty if the upload gives no reply or no path, so those cases reach the same failure
    // toast as a refused record.
    std::optional<Json> recorded;
    {
        // Held for this block only, so the loading dialog's handle is gone before a toast is shown
        // or the list is fetched.
        const Waiting waiting = utils::showLoadingDialog();
        const std::optional<Json> uploaded =
            co_await NetworkUtil::uploadFile(Constants::IMAGE_UPLOAD.url(), "image",
                                             QFileInfo(picked->path).fileName(), picked->bytes);
        // No record without the path that the upload gave.
        if (const std::optional<QString> path =
                uploaded ? valueAs<QString>(member(*uploaded, "path")) : std::nullopt) {
            recorded =
                co_await NetworkUtil::post(Constants::ADD_UPLOAD_MAGE.url(),
                                           Json{{"file_path", path->toStdString()},
                                                {"customer_display_id", m_displayId.toStdString()},
                                                {"user_id", Pref::get(prefs::userId).toStdString()},
                                                {"text", ""}});
            Registry::find<EventController>().refreshCustomerDisplay();
        }
    }
    if (!isDone(recorded)) {
        Toast::show("Unable to upload images", 1s);
        co_return;
    }
    Toast::show("Upload successfully", 1s);
    co_await getImagesList();
}

// The image is taken by value, so the task owns it across its awaits and does not depend on
// m_images, which the reload clears.
Task<> ImageUploadingScreen::deleteImage(DisplayImage image)
{
    std::optional<Json> reply;
    try {
        // The id is percent-encoded to stay a single part of the address: "a/b" becomes "a%2Fb".
        // An exception from the request or the parsing leaves the reply empty, and the check below
        // then reports the failure.
        reply = parseJson(co_await NetworkUtil::deleteRequest(
            Constants::DElETE_UPLOADED_MAGE.url() + QUrl::toPercentEncoding(image.id),
            Json::object()));
    } catch (const std::exception& error) {
        qCWarning(logNetwork) << "An image cannot be deleted:" << error.what();
    }
    if (!isDone(reply)) {
        Toast::show("something went wrong", 1s);
        co_return;
    }
    // The grid is brought up to date first; the display's refresh and the success message follow
    // once the list has been fetched.
    co_await getImagesList();
    Registry::find<EventController>().refreshCustomerDisplay();
    Toast::show("Delete successfully", 1s);
}

} // namespace vanu::settings
