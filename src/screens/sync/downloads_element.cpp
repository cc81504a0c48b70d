/*
 * Shows two tiles side by side, each a picture over a caption, which open a configured address
 * when pressed.
 */
#include "screens/sync/downloads_element.h"

#include "config/config.h"
#include "config/deployment.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/picture.h"

#include <QDesktopServices>
#include <QUrl>

namespace vanu {

using namespace ui;

namespace {

constexpr int pictureSize = 50;

Button* downloadTile(const QString& caption, QWidget* picture, const QString& address)
{
    // The button gets a name but no text of its own, since the caption is drawn by the label laid
    // over it.
    Button* tile = button({.name = caption, .height = 200}, [address] {
        // With no address configured the tile is still shown, but pressing it does nothing.
        if (!address.isEmpty())
            QDesktopServices::openUrl(QUrl(address));
    });
    picture->setFixedSize(pictureSize, pictureSize);
    QWidget* face = group(column({stretch(), aligned(picture, Qt::AlignHCenter),
                                  label(caption, text::title, Qt::AlignHCenter), stretch()},
                                 {.between = padding}));
    // The face covers the button. Without this it would take the mouse events itself, and the tile
    // would not react to clicks.
    face->setAttribute(Qt::WA_TransparentForMouseEvents);
    tile->setLayout(column({face}, {.around = padding}));
    return tile;
}

} // namespace

DownloadsElement::DownloadsElement()
{
    Button* installer = downloadTile("Download System File", new Picture(Config::logosquare()),
                                     Config::fileDownload());
    Button* support = downloadTile("Download anydesk",
                                   new IconLabel(Icon::DesktopWindows, Tone::Danger, pictureSize),
                                   Deployment::current().remoteSupportDownload);
    compose("Downloads", row({grow(installer), grow(support)}, {.between = padding}));
}

} // namespace vanu
